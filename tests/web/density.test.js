// On screens of two and three device pixels to a CSS pixel, what the screen
// shows of the panel is the canvas's own picture enlarged by a whole number
// of device pixels: every panel pixel a crisp square block of its colour,
// never blended with its neighbours.
'use strict';
const s = require('./support.js');
const { assert } = s;

async function checkDensity(url, dpr) {
  const context = await s.launch([], { viewport: { width: 500, height: 700 }, deviceScaleFactor: dpr });
  try {
    const page = await s.openGame(context, url);
    const fit = await page.evaluate(() => {
      const c = document.getElementById('panel');
      const r = c.getBoundingClientRect();
      return { x: r.left, y: r.top, width: r.width, height: r.height, w: c.width, h: c.height };
    });
    // CSS lengths are kept to 1/64 px, so a zoom of 7/3 reads back a hair off.
    const block = Math.round((fit.width * dpr) / fit.w);
    for (const [css, panel] of [[fit.width, fit.w], [fit.height, fit.h]]) {
      assert.ok(Math.abs((css * dpr) / panel - block) < 0.01 && block >= dpr,
                `${dpr}x: ${(css * dpr) / panel} device pixels per panel pixel`);
    }
    // The panel starts on a whole device pixel; the screen is read whole, in device pixels.
    const left = Math.round(fit.x * dpr), top = Math.round(fit.y * dpr);
    assert.ok(Math.abs(fit.x * dpr - left) < 0.05 && Math.abs(fit.y * dpr - top) < 0.05, `${dpr}x: at ${fit.x},${fit.y}`);
    const screen = s.decodePng(await page.screenshot());
    const own = await s.pixels(page, [0, 0, fit.w, fit.h]);
    const shot = { width: fit.w * block, height: fit.h * block };
    let blurred = 0, first = null;
    for (let y = 0; y < shot.height; y++) {
      for (let x = 0; x < shot.width; x++) {
        const i = 4 * (Math.floor(y / block) * fit.w + Math.floor(x / block));
        const want = [own[i], own[i + 1], own[i + 2]];
        const got = screen.rows[top + y][left + x];
        if (String(got) !== String(want)) {
          blurred++;
          first = first || `device pixel ${x},${y} is ${got}, panel pixel is ${want}`;
        }
      }
    }
    assert.equal(blurred, 0, `${dpr}x: ${blurred} device pixels off their block's colour; first: ${first}`);
    console.log(`# ${dpr}x: ${shot.width} x ${shot.height} device pixels, blocks of ${block}`);
    assert.deepEqual(page.errors.filter((e) => !e.includes('404')), []);
  } finally {
    await context.close();
  }
}

s.run('density', async ({ url }) => {
  for (const dpr of [2, 3]) await checkDensity(url, dpr);
});
