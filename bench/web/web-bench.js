// The web edition's bench: first-load bytes, time to the first painted panel
// against a page with one canvas drawn from one image, the generated panel
// picture (the floor), and a page with one canvas and one putImageData that
// fetches nothing (bare), and the
// renderer's main-thread CPU (CDP Performance TaskDuration) while idle and
// while the countdown runs, against a page that puts a 56 x 18 box on a
// canvas once a second (the ticker), both once their page has settled.
// Usage: NODE_PATH=build/test/tests/web/npm/node_modules node bench/web/web-bench.js SITE [runs] [seconds]
// The floor's picture is SITE/../assets/images/generated/panel.png (the build's), or $VANTREL_PANEL_PNG.
// The engine is the tests' (VANTREL_ENGINE: chromium or firefox); the task
// time is a DevTools figure, read in Chromium only.
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const support = require('../../tests/web/support.js');

const site = process.argv[2];
const runs = Number(process.argv[3] || 7);
const seconds = Number(process.argv[4] || 20);
const median = (a) => { const b = [...a].sort((x, y) => x - y); return b[Math.floor(b.length / 2)]; };

async function taskSeconds(page) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Performance.enable');
  return async () => {
    const { metrics } = await cdp.send('Performance.getMetrics');
    return metrics.find((m) => m.name === 'TaskDuration').value;
  };
}

if (support.engine === 'webkit') {
  // The tests' WebKit launch has no way to turn service workers off, so the
  // game would be served from its offline copy beside yardsticks fetched from
  // the server.
  console.error('web-bench: Chromium or Firefox (the WebKit launch cannot block service workers)');
  process.exit(2);
}

(async () => {
  // The bench pages are served from the site's folder for the same origin rules.
  const pages = ['floor.html', 'bare.html', 'ticker.html'];
  for (const f of pages) fs.copyFileSync(path.join(__dirname, f), path.join(site, f));
  const picture = process.env.VANTREL_PANEL_PNG || path.join(site, '..', 'assets', 'images', 'generated', 'panel.png');
  fs.copyFileSync(picture, path.join(site, 'floor-panel.png'));
  process.env.VANTREL_WEB_SITE = site;
  const { server, served, url } = await support.serve();
  const servedBytes = () => `${served.reduce((n, f) => n + f.bytes, 0)} bytes (${served.map((f) => `${f.name} ${f.bytes}`).join(', ')})`;
  // The first load as a new player gets it: the page, then what the service
  // worker keeps for offline play (every file of the site), fonts included.
  {
    const fresh = await support.launch();
    const page = fresh.pages()[0] || await fresh.newPage();
    served.length = 0;
    await page.goto(url);
    await page.waitForFunction(() => navigator.serviceWorker && !!navigator.serviceWorker.controller, null, { timeout: 30000 });
    await page.waitForTimeout(500);
    console.log(`first load with the offline copy: ${servedBytes()}`);
    await fresh.close();
  }
  // The timings without service workers: a page served from the offline copy
  // would start sooner than the floor pages beside it.
  const context = await support.launch([], { serviceWorkers: 'block' });
  const page = context.pages()[0] || await context.newPage();
  const first = { game: [], floor: [], bare: [] };
  for (let i = 0; i < runs; i++) {
    for (const [name, file] of [['floor', 'floor.html'], ['bare', 'bare.html'], ['game', '']]) {
      served.length = 0;
      await page.goto(url + file);
      await page.waitForFunction(() => (window.vantrel ? window.vantrel.firstPaint : window.firstPaint) >= 0);
      first[name].push(await page.evaluate(() => (window.vantrel ? window.vantrel.firstPaint : window.firstPaint)));
      if (name === 'game' && i === 0) {
        console.log(`first load of the page alone: ${servedBytes()}`);
      }
    }
  }
  const g = median(first.game), f = median(first.floor), b = median(first.bare);
  console.log(`first painted panel: ${g.toFixed(1)} ms after navigation start; floor ${f.toFixed(1)} ms: ${(g / f).toFixed(2)} x; ` +
              `bare ${b.toFixed(1)} ms: ${(g / b).toFixed(2)} x (medians of ${runs})`);

  if (support.engine === 'chromium') {
    const measure = async (what) => {
      const read = await taskSeconds(page);
      const a = await read();
      await page.waitForTimeout(seconds * 1000);
      const b = await read();
      console.log(`${what}: ${((b - a) * 1000).toFixed(1)} ms main-thread task time in ${seconds} s`);
      return b - a;
    };
    // V8's memory reducer collects a page's start-up garbage some 30 s after it
    // loaded (a major collection or two, 3-8 ms each on the bench's machine):
    // not a cost of the ticks, so the countdown's window and the ticker's both
    // start this long after their page loaded.
    const settled = 40000;
    const settle = (loaded) => page.waitForTimeout(Math.max(1500, settled - (Date.now() - loaded)));
    await page.goto(url);
    await page.waitForFunction(() => window.vantrel.firstPaint >= 0);
    const loaded = Date.now();
    await page.waitForTimeout(2000);
    await measure('game idle');
    // A click on a key over a dark latch starts the countdown and never opens the safe.
    const [kx, ky] = await page.evaluate((k) => [0, 1].map((p) => window.Module._vantrel_box(k, p)), await support.darkKey(page));
    await support.clickPanel(page, kx + 4, ky + 4);
    await settle(loaded);
    const game = await measure('game, countdown running');
    const running = await page.evaluate(() => window.Module._vantrel_flag(window.vantrelIds.flag.timerRunning) === 1);
    if (!running) throw new Error('the countdown stopped during the window');
    await page.goto(url + 'ticker.html');
    await settle(Date.now());
    const ticker = await measure('ticker (56 x 18 box a second)');
    console.log(`countdown / ticker: ${(game / ticker).toFixed(2)} x`);
    await page.goto(url + 'floor.html');
    await page.waitForTimeout(1500);
    await measure('floor idle');
  } else {
    console.log(`${support.engine}: no main-thread task time (a DevTools figure)`);
  }
  await context.close();
  await support.shutdown();
  server.close();
  for (const f of [...pages, 'floor-panel.png']) fs.rmSync(path.join(site, f));
})();
