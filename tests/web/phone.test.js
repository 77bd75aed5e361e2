// On a 360 x 640 phone (three device pixels to a CSS pixel, touch) the panel
// fits without sideways scrolling at a whole number of device pixels per
// panel pixel, a tap presses a key and a double tap presses it once.
'use strict';
const s = require('./support.js');
const { assert } = s;

s.run('phone', async ({ url }) => {
  const context = await s.launch([], { viewport: { width: 360, height: 640 }, deviceScaleFactor: 3, isMobile: true,
                                        hasTouch: true });
  try {
    const page = await s.openGame(context, url);
    const fit = await page.evaluate(() => {
      const c = document.getElementById('panel');
      const r = c.getBoundingClientRect();
      return { width: r.width, height: r.height, canvas: c.width, panel: window.Module._vantrel_box(window.vantrelIds.part.client, 2),
               block: window.vantrelBoot.layout.block, dpr: devicePixelRatio,
               scroll: document.documentElement.scrollWidth, inner: innerWidth };
    });
    assert.equal(fit.panel, 197);
    assert.ok(fit.width <= 360 && fit.scroll <= fit.inner, `no sideways scrolling: ${JSON.stringify(fit)}`);
    // The canvas holds the device pixels it covers: whole blocks per panel pixel.
    const device = fit.block;
    assert.ok(Number.isInteger(device) && fit.canvas >= fit.panel * device, `whole device pixels per panel pixel: ${device}`);
    assert.ok(Math.abs(fit.width * fit.dpr - fit.canvas) < 0.05, `${fit.width} CSS px for ${fit.canvas} device pixels`);
    assert.ok(device >= 3, 'the panel grows where the phone has room');
    const box = await page.evaluate((k) => {
      const c = document.getElementById('panel');
      const r = c.getBoundingClientRect();
      const z = window.vantrelBoot.layout.zoom;
      return [r.left + (window.Module._vantrel_box(window.vantrelIds.part.firstKey + k - 1, 0) + 5) * z, r.top + (window.Module._vantrel_box(window.vantrelIds.part.firstKey + k - 1, 1) + 5) * z];
    }, await s.darkKey(page));
    await page.touchscreen.tap(box[0], box[1]);
    await page.waitForFunction(() => (window.vantrel.asked || []).length >= 1, null, { timeout: 5000 });
    await page.waitForTimeout(600);  // past the double-tap time
    await page.touchscreen.tap(box[0], box[1]);
    await page.touchscreen.tap(box[0], box[1]);  // a double tap: the second is no press
    await page.waitForTimeout(300);
    await s.idle(page);
    assert.deepEqual(await page.evaluate(() => window.vantrel.asked), ['QUORBE04', 'QUORBE04']);
    assert.deepEqual(page.errors.filter((e) => !e.includes('404')), []);
  } finally {
    await context.close();
  }
}, { engines: ['chromium', 'firefox'], browser: false,
     why: 'WebKitGTK\'s WebDriver makes touch actions mouse events, and MiniBrowser\'s viewport is at least 447 CSS pixels wide' });
