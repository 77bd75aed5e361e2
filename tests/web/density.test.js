// At 1, 1.25, 1.5, 2 and 3 device pixels to a CSS pixel, in windows that
// give odd and even blocks, what the screen shows of the panel is the panel
// enlarged by the most whole device pixels the window allows: the canvas
// holds exactly the device pixels it covers, and every panel pixel is a crisp
// square block of its colour, never blended with its neighbours.
'use strict';
const s = require('./support.js');
const { assert } = s;

async function checkDensity(url, dpr, width, height, wantBlock) {
  const context = await s.launch([], { viewport: { width, height }, deviceScaleFactor: dpr });
  const where = `${dpr}x in ${width} x ${height}`;
  try {
    const page = await s.openGame(context, url);
    const fit = await page.evaluate(() => {
      const c = document.getElementById('panel');
      const r = c.getBoundingClientRect();
      return { x: r.left, y: r.top, width: r.width, height: r.height, backing: [c.width, c.height],
               block: window.vantrelBoot.layout.block, ratio: devicePixelRatio,
               w: window.Module._vantrel_box(window.vantrelIds.part.client, 2),
               h: window.Module._vantrel_box(window.vantrelIds.part.client, 3) };
    });
    assert.equal(fit.ratio, dpr);
    // The most whole device pixels per panel pixel that fit with exact edges.
    const block = fit.block;
    assert.equal(block, wantBlock, where);
    assert.ok(fit.w * block <= width * dpr && fit.h * block <= height * dpr, `${where}: the panel fits`);
    // The canvas holds the device pixels its CSS box covers: the panel's, and
    // at most a few more where the panel's own size is no exact CSS length.
    for (const [css, device, panel] of [[fit.width, fit.backing[0], fit.w], [fit.height, fit.backing[1], fit.h]]) {
      assert.ok(Math.abs(css * dpr - device) < 0.01, `${where}: ${css} CSS px for ${device} device pixels`);
      assert.ok(device >= panel * block && device < panel * block + 8, `${where}: ${device} device pixels`);
    }
    const left = Math.round(fit.x * dpr), top = Math.round(fit.y * dpr);
    assert.ok(Math.abs(fit.x * dpr - left) < 0.05 && Math.abs(fit.y * dpr - top) < 0.05, `${where}: at ${fit.x},${fit.y}`);
    const screen = s.decodePng(await page.screenshot());
    const own = await s.pixels(page, [0, 0, fit.w, fit.h]);
    let blurred = 0, first = null;
    for (let y = 0; y < fit.h * block; y++) {
      for (let x = 0; x < fit.w * block; x++) {
        const i = 4 * (Math.floor(y / block) * fit.w + Math.floor(x / block));
        const want = [own[i], own[i + 1], own[i + 2]];
        const got = screen.rows[top + y][left + x];
        if (got[0] !== want[0] || got[1] !== want[1] || got[2] !== want[2]) {
          blurred++;
          first = first || `device pixel ${x},${y} is ${got}, panel pixel is ${want}`;
        }
      }
    }
    assert.equal(blurred, 0, `${where}: ${blurred} device pixels off their block's colour; first: ${first}`);
    console.log(`# ${where}: a canvas of ${fit.backing.join(' x ')} device pixels, blocks of ${block}`);
    assert.deepEqual(page.errors.filter((e) => !e.includes('404')), []);
  } finally {
    await context.close();
  }
}

// [devicePixelRatio, window width, height, device pixels per panel pixel]
const screens = [[1, 500, 700, 2], [1, 700, 900, 3], [1.25, 500, 700, 3], [1.5, 500, 700, 3], [1.5, 600, 800, 4],
                 [2, 1024, 768, 5], [2, 500, 700, 4], [3, 500, 700, 7], [3, 360, 640, 5]];

// WebKitGTK's ratio is GDK_SCALE's, a whole number, and MiniBrowser's window
// is at least 447 CSS pixels wide.
const engines = (dpr, width) => (Number.isInteger(dpr) && width >= 447 ? ['chromium', 'firefox', 'webkit'] : ['chromium', 'firefox']);

s.run('density', async ({ url }) => {
  for (const screen of screens) {
    const [dpr, width, height] = screen;
    await s.part(`${dpr}x in ${width} x ${height}`, engines(dpr, width),
                 'WebKitGTK takes whole device pixel ratios only (GDK_SCALE) and a viewport at least 447 CSS pixels wide',
                 () => checkDensity(url, ...screen));
  }
}, { browser: false });
