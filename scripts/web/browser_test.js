// The browser build in headless Chromium: first frame, the privacy accept button tapped where it is
// on the canvas, the menu, level 1 started with a tap on its button and then played to its end by the
// autoplay player inside the page, a reload that must keep the progress record. Screenshots go to
// OUT; frame times of level 1 (performance.now() around each frame, measured in the page) go to
// OUT/frame_times.json. Any console error or uncaught page error fails the test.
//   node browser_test.js URL OUT   (NODE_PATH must reach playwright-core)
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { chromium } = require('playwright-core');

const [url, out] = process.argv.slice(2);
const REFERENCE = { width: 1080, height: 1920 };  // the game's reference screen
const problems = [];

function log(line) { console.log(`browser test: ${line}`); }

async function waitFor(page, what, predicate, arg, seconds) {
    try {
        return await page.waitForFunction(predicate, arg, { timeout: seconds * 1000, polling: 100 });
    } catch (e) {
        throw new Error(`timed out after ${seconds} s waiting for ${what}`);
    }
}

async function waitForFirstFrame(page) {
    const started = Date.now();
    await waitFor(page, 'the first frame', () => window.glowcare && window.glowcare.frames().length > 0, null, 60);
    return (Date.now() - started) / 1000;
}

/// Taps a button at its place on the canvas, from where the game says it is.
async function tapButton(page, name, seconds) {
    const handle = await waitFor(page, `button ${name}`, (n) => window.glowcare.button(n), name, seconds);
    const at = await handle.jsonValue();
    const box = await page.locator('#canvas').boundingBox();
    const x = box.x + (at.x / REFERENCE.width) * box.width;
    const y = box.y + (at.y / REFERENCE.height) * box.height;
    await page.mouse.move(x, y);
    await page.mouse.down();
    await page.waitForTimeout(80);
    await page.mouse.up();
    log(`tapped ${name} at (${x.toFixed(0)}, ${y.toFixed(0)})`);
}

async function waitForScene(page, name, seconds) {
    await waitFor(page, `scene ${name}`, (n) => window.glowcare.scene() === n, name, seconds);
}

async function main() {
    fs.mkdirSync(out, { recursive: true });
    const home = fs.mkdtempSync(path.join(os.tmpdir(), 'glowcare-chromium-'));
    const context = await chromium.launchPersistentContext(path.join(home, 'profile'), {
        executablePath: process.env.GLOWCARE_CHROMIUM || '/usr/bin/chromium',
        headless: true,
        viewport: { width: 540, height: 960 },
        env: { ...process.env, XDG_CONFIG_HOME: path.join(home, 'config'), HOME: home },
        args: ['--no-sandbox', '--autoplay-policy=no-user-gesture-required', '--disable-gpu-sandbox'],
    });
    try {
        const page = context.pages()[0] || (await context.newPage());
        page.on('console', (m) => {
            if (m.type() === 'error') problems.push(`console error: ${m.text()}`);
        });
        page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
        page.on('requestfailed', (r) => problems.push(`request failed: ${r.url()}`));

        await page.goto(url);
        log(`first frame after ${(await waitForFirstFrame(page)).toFixed(1)} s`);
        await page.screenshot({ path: path.join(out, 'first_frame.png') });

        await tapButton(page, 'PrivacyAcceptButton', 60);
        await waitForScene(page, 'Main', 60);
        await waitFor(page, 'the menu\'s play button', () => window.glowcare.button('PlayButton'), null, 30);
        await page.waitForTimeout(3000);  // the moment scripts/web/native_shots.txt pictures too
        await page.screenshot({ path: path.join(out, 'menu.png') });
        await tapButton(page, 'PlayButton', 30);
        await waitForScene(page, 'Game', 60);
        await page.waitForTimeout(5000);
        await page.screenshot({ path: path.join(out, 'level1.png') });
        // A few seconds of level 1 as a player sees it, timed frame by frame inside the page.
        await page.evaluate(() => window.glowcare.resetFrames());
        await page.waitForTimeout(5000);
        const times = await page.evaluate(() => window.glowcare.frames());
        const sorted = [...times].sort((a, b) => a - b);
        const mean = times.reduce((a, b) => a + b, 0) / Math.max(1, times.length);
        const summary = {
            frames: times.length,
            meanMs: +mean.toFixed(3),
            medianMs: +(sorted[Math.floor(sorted.length / 2)] || 0).toFixed(3),
            p95Ms: +(sorted[Math.floor(sorted.length * 0.95)] || 0).toFixed(3),
            maxMs: +(sorted[sorted.length - 1] || 0).toFixed(3),
        };
        fs.writeFileSync(path.join(out, 'frame_times.json'), JSON.stringify(summary, null, 2) + '\n');
        log(`level 1 frame time: mean ${summary.meanMs} ms, median ${summary.medianMs} ms, ` +
            `95th percentile ${summary.p95Ms} ms over ${summary.frames} frames`);
        if (times.length < 30) problems.push(`only ${times.length} frames drawn in 5 s of level 1`);

        const copiesBefore = await page.evaluate(() => window.glowcare.storedCopies());
        const code = await page.evaluate(() => window.glowcare.autoplay(0));
        if (code !== 0) problems.push(`the autoplay player did not win level 1 (exit code ${code})`);
        // The win screen follows its sparkles and confetti; its next-level button books the level.
        await waitFor(page, 'the win screen', () => window.glowcare.button('NextButton'), null, 30);
        await page.screenshot({ path: path.join(out, 'level1_won.png') });
        await tapButton(page, 'NextButton', 5);
        await waitFor(page, 'the progress record to be stored',
            (before) => window.glowcare.storedCopies() > before && !window.glowcare.storagePending(), copiesBefore, 30);
        const before = (await page.evaluate(() => window.glowcare.prefs())).values || {};
        const progress = before.GameData_PrefsKey ? JSON.parse(before.GameData_PrefsKey.s) : null;
        if (!progress) problems.push('no progress record (GameData_PrefsKey) in the preference store');
        else if (!(progress.UnlockedLevels >= 2)) problems.push(`level 1 not booked: ${before.GameData_PrefsKey.s}`);

        await page.reload();
        await waitForFirstFrame(page);
        const after = (await page.evaluate(() => window.glowcare.prefs())).values || {};
        for (const key of ['GameData_PrefsKey', 'OVPrefs_PrivacyPolicy']) {
            const was = JSON.stringify(before[key]);
            const is = JSON.stringify(after[key]);
            if (was !== is) problems.push(`preference ${key} was ${was} before the reload and ${is} after`);
        }
        await waitForScene(page, 'Main', 60);  // the policy was accepted: no panel this time
        await page.waitForTimeout(1500);
        await page.screenshot({ path: path.join(out, 'menu_after_reload.png') });
        log(`progress record kept across the reload (level 1 booked: ${progress ? progress.UnlockedLevels : 0} levels unlocked)`);
    } finally {
        await context.close();
        fs.rmSync(home, { recursive: true, force: true });
    }
}

main()
    .then(() => {
        if (problems.length) {
            for (const p of problems) console.error(`browser test: ${p}`);
            process.exit(1);
        }
        log('passed');
    })
    .catch((e) => {
        for (const p of problems) console.error(`browser test: ${p}`);
        console.error(`browser test: ${e.message}`);
        process.exit(1);
    });
