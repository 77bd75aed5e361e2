// Installable and offline: after one visit the service worker has the whole
// build, so with the site gone from the network the page loads, a level is
// played with its sounds and About opens. A changed build at the same address
// reaches the player on a later load, its script always with its own module.
'use strict';
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const s = require('./support.js');
const { assert, board } = s;

const controlled = (page) => page.waitForFunction(() => navigator.serviceWorker && !!navigator.serviceWorker.controller,
                                                  null, { timeout: 20000 });
// Which build the page runs, as its script and its module each say.
const builds = (page) => page.evaluate(async () => {
  const module = await window.vantrelCompiling;
  const mark = WebAssembly.Module.customSections(module, 'vantrel-test-build');
  return { script: window.vantrelTestBuild || 'first',
           module: mark.length ? new TextDecoder().decode(mark[0]) : 'first' };
});

// A copy of the site as a later build: a marker in the script and one in the
// module it carries (a custom section, which changes nothing it does), then
// the page and the service worker stamped anew as the build does.
function secondBuild() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'vantrel-site-'));
  fs.cpSync(s.site, dir, { recursive: true });
  const file = path.join(dir, 'vantrel.js'), script = fs.readFileSync(file, 'utf8');
  const carried = /^var vantrelModule = "([A-Za-z0-9+/=]+)";\n/.exec(script);
  assert.ok(carried, 'the script starts with its module');
  const name = Buffer.from('vantrel-test-build'), payload = Buffer.from('second');
  const body = Buffer.concat([Buffer.from([name.length]), name, payload]);
  const module = Buffer.concat([Buffer.from(carried[1], 'base64'), Buffer.from([0, body.length]), body]);
  fs.writeFileSync(file, `var vantrelModule = "${module.toString('base64')}";\n` + script.slice(carried[0].length) +
                         "\nwindow.vantrelTestBuild = 'second';\n");
  const root = path.join(__dirname, '..', '..');
  execFileSync(path.join(root, 'web', 'tools', 'stamp-site'), [path.join(root, 'web', 'site', 'sw.js'), dir]);
  return dir;
}

s.run('offline', async ({ context, url, stop }) => {
  const rules = s.oracle();
  const later = secondBuild();
  try {
    let page = await s.openGame(context, url);
    await controlled(page);
    // Installable: the browser finds nothing missing in the manifest, icons or worker.
    await s.part('installability', ['chromium'], 'only Chromium reports installability (DevTools protocol)', async () => {
      const cdp = await page.context().newCDPSession(page);
      const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
      await cdp.detach();
      assert.deepEqual(installabilityErrors, []);
    });
    const cached = await page.evaluate(async () => {
      const names = (await caches.keys()).filter((n) => n.startsWith('vantrel-'));
      const cache = await caches.open(names[0]);
      return { names, files: (await cache.keys()).map((r) => new URL(r.url).pathname) };
    });
    assert.equal(cached.names.length, 1);
    for (const f of ['/', '/vantrel.js', '/sounds/QUORBE01.wav', '/sounds/QUORBE02.wav',
                     '/sounds/QUORBE03.wav', '/sounds/QUORBE04.wav']) {
      assert.ok(cached.files.includes(f), `${f} is kept: ${cached.files.join(' ')}`);
    }

    // Off the network: the same page, a level played with sound, About.
    const port = Number(new URL(url).port);
    await stop();
    page = await s.openGame(context, url);
    const clickKey = async (k) => {
      const [x, y] = await page.evaluate((k) => [0, 1].map((p) => window.Module._vantrel_box(window.vantrelIds.part.firstKey + k - 1, p)), k);
      await s.clickPanel(page, x + 2, y + 2);
      await s.idle(page);
    };
    // The first press's sound comes from the kept copy (a later cue may cut off one still loading).
    await clickKey(Number(await rules.ask(`best 1 ${board((await s.shown(page)).lit)}`)));
    await page.waitForFunction(() => (window.vantrel.soundsStarted || 0) >= 1, null, { timeout: 10000 });
    for (let step = 0; step < 40 && (await s.shown(page)).lock === 'Locked'; step++) {
      await clickKey(Number(await rules.ask(`best 1 ${board((await s.shown(page)).lit)}`)));
    }
    assert.equal((await s.shown(page)).lock, 'Unlocked');
    await page.keyboard.press('End');
    await page.waitForFunction(() => document.querySelectorAll('.overlay [role=dialog]').length === 1);
    assert.deepEqual(page.errors, []);

    // A changed build at the same address: the next load is still the kept
    // one, whole; the one after it is the new one, whole.
    const next = await s.serve(port, later);
    try {
      page = await s.openGame(context, url);
      assert.deepEqual(await builds(page), { script: 'first', module: 'first' });
      // The new build is fetched in the background and takes over: one cache, the new one.
      const kept = () => page.evaluate(async () => {
        const names = (await caches.keys()).filter((n) => n.startsWith('vantrel-'));
        const script = names.length === 1 ? await (await caches.open(names[0])).match('vantrel.js', { ignoreSearch: true }) : null;
        return !!script && (await script.text()).includes('vantrelTestBuild');
      });
      for (let tries = 0; !(await kept()); tries++) {
        assert.ok(tries < 100, 'the new build took over within 20 s');
        await new Promise((resolve) => setTimeout(resolve, 200));
      }
      page = await s.openGame(context, url);
      assert.deepEqual(await builds(page), { script: 'second', module: 'second' });
      assert.deepEqual(page.errors, []);
    } finally {
      await next.stop();
    }
  } finally {
    rules.close();
    fs.rmSync(later, { recursive: true, force: true });
  }
});
