// The page's debug panel and console helpers: the active scene, frame times, the SDK log, the
// services record and the preference store, as the game wrote them into its data folder.
// In the developer console: glowcare.sdkLog(), glowcare.services(), glowcare.prefs(), glowcare.frames().
(function () {
    var frameTimes = [];  // milliseconds per drawn frame, the last 600
    Module.glowcareFrameTime = function (ms) {
        frameTimes.push(ms);
        if (frameTimes.length > 600) frameTimes.shift();
    };
    function ready() { return typeof Module._glowcare_scene === 'function' && Module.calledRun; }
    function read(name) { return ready() ? Module.glowcareReadData(name) : ''; }
    function tail(text, lines) { return text.split('\n').slice(-lines - 1).join('\n'); }
    var api = {
        scene: function () { return ready() ? Module.ccall('glowcare_scene', 'string', [], []) : ''; },
        button: function (name) {
            var at = ready() ? Module.ccall('glowcare_button', 'string', ['string'], [name]) : '';
            if (!at) return null;
            var xy = at.split(' ').map(Number);
            return { x: xy[0], y: xy[1] };
        },
        autoplay: function (level) { return Module.ccall('glowcare_autoplay', 'number', ['number'], [level]); },
        sdkLog: function () { return read('sdk.log'); },
        services: function () { return read('services.jsonl'); },
        prefs: function () { var t = read('prefs.json'); return t ? JSON.parse(t) : {}; },
        frames: function () { return frameTimes.slice(); },
        resetFrames: function () { frameTimes.length = 0; },
        storagePending: function () { return ready() && Module.glowcareStoragePending(); },
        storedCopies: function () { return Module.glowcareStoredCopies || 0; },
    };
    window.glowcare = api;

    var panel = document.getElementById('debug');
    function render() {
        if (panel.hidden) return;
        var times = frameTimes.slice(-120);
        var mean = times.length ? times.reduce(function (a, b) { return a + b; }, 0) / times.length : 0;
        var sections = [
            ['scene', api.scene() + '    frame ' + mean.toFixed(2) + ' ms (mean of the last ' + times.length + ')'],
            ['SDK log (sdk.log)', tail(api.sdkLog(), 40)],
            ['services record (services.jsonl)', tail(api.services(), 20)],
            ['preference store (prefs.json)', read('prefs.json')],
        ];
        panel.textContent = '';
        sections.forEach(function (s) {
            var title = document.createElement('b');
            title.textContent = s[0];
            var body = document.createElement('pre');
            body.textContent = s[1];
            panel.appendChild(title);
            panel.appendChild(body);
        });
    }
    document.getElementById('debug-toggle').addEventListener('click', function () {
        panel.hidden = !panel.hidden;
        render();
    });
    setInterval(render, 1000);
})();
