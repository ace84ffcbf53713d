// Runs inside the game's module, before main: the data folder (/data: preference store, SDK log,
// services record) lives in the page's lasting storage, IndexedDB through emscripten's IDBFS.
// It is read once before main starts. After each complete file write the game asks for a copy back
// (eng::keepWrittenFiles); one copy runs at a time and requests made meanwhile fold into one more.
// Each copy is a single IndexedDB transaction, so a reload in the middle of one keeps the old
// record or the new one, never a part.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
    FS.mkdir('/data');
    FS.mount(IDBFS, {}, '/data');
    addRunDependency('glowcare-storage');
    FS.syncfs(true, function (error) {
        if (error) console.warn('glowcare: the saved data could not be read (' + error + '); starting fresh');
        removeRunDependency('glowcare-storage');
    });
});

(function () {
    var copying = false;
    var again = false;
    function copy() {
        copying = true;
        again = false;
        FS.syncfs(false, function (error) {
            copying = false;
            if (error) console.warn('glowcare: the saved data could not be stored (' + error + ')');
            else Module.glowcareStoredCopies = (Module.glowcareStoredCopies || 0) + 1;
            if (again) copy();
        });
    }
    Module.glowcareKeepFiles = function () {
        if (copying) again = true;
        else copy();
    };
    Module.glowcareStoragePending = function () { return copying || again; };
    // What the game wrote, for the debug panel and the console: text of a data-folder file, or ''.
    Module.glowcareReadData = function (name) {
        try {
            return FS.readFile('/data/' + name, { encoding: 'utf8' });
        } catch (e) {
            return '';
        }
    };
})();
