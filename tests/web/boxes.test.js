// The boxes look alike in every engine: they are drawn in the faces bundled
// with the site (the desktop About window's), not the engine's own
// sans-serif, and the About box and the message box come out the same size
// in each engine, within a pixel or two of the sizes measured in Chromium.
'use strict';
const s = require('./support.js');
const { assert } = s;

// [width, height] in CSS pixels in a 500 x 700 window (the widest a box may be
// is 420 px and its border; its lines are 17 px).
const ABOUT = [422, 425];
const MESSAGE = [345.8, 125];

const near = (got, want, what) => {
  assert.ok(Math.abs(got[0] - want[0]) <= 2 && Math.abs(got[1] - want[1]) <= 2, `${what}: ${got} against ${want}`);
};
const boxSize = (page, selector) => page.evaluate((selector) => {
  const r = document.querySelector(selector).getBoundingClientRect();
  return [r.width, r.height];
}, selector);

s.run('boxes', async ({ context, url }) => {
  const page = await s.openGame(context, url);
  // The page loads the faces by itself after its first paint, before any box needs them.
  await page.waitForFunction(() => document.fonts.size === 3
    && Array.from(document.fonts).every((f) => f.status === 'loaded'), null, { timeout: 10000 });
  await page.keyboard.press('End');
  await page.waitForFunction(() => document.querySelectorAll('.overlay').length === 1);
  // Every bundled face the About box uses is there and no other is asked for.
  const faces = await page.evaluate(async () => {
    return Array.from(document.fonts).map((f) => `${f.family.replace(/"/g, '')} ${f.weight} ${f.status}`).sort();
  });
  assert.deepEqual(faces, ['DejaVu Sans 400 loaded', 'DejaVu Sans 700 loaded', 'Liberation Sans 700 loaded']);
  near(await boxSize(page, '.about'), ABOUT, 'About');
  await page.keyboard.press('Escape');
  await page.waitForFunction(() => document.querySelectorAll('.overlay').length === 0);
  await s.idle(page);

  for (let i = 0; i < 15; i++) await page.keyboard.press('NumpadAdd');
  await page.waitForFunction(() => document.querySelectorAll('.overlay [role=alertdialog]').length === 1);
  near(await boxSize(page, '.message'), MESSAGE, 'message');
  assert.deepEqual(page.errors, []);

  // A box opened before its faces are in (here they come 1.5 s late) shows
  // once they are, at its size, with the focus on OK: nothing in it moves.
  await s.part('faces held back', ['chromium'], 'holding a file back needs request interception, and only ' +
               'Chromium reports layout-shift entries', async () => {
    const slow = await s.launch([], { viewport: { width: 500, height: 700 }, serviceWorkers: 'block' });
    try {
      const late = await s.openGame(slow, url, {
        beforeLoad: async (p) => {
          await p.route('**/*.woff2', async (route) => { await new Promise((r) => setTimeout(r, 1500)); await route.continue(); });
          await p.addInitScript(() => {
            window.shifts = 0;
            new PerformanceObserver((list) => { for (const e of list.getEntries()) window.shifts += e.value; })
              .observe({ type: 'layout-shift', buffered: true });
          });
        },
      });
      await late.keyboard.press('End');
      await late.waitForFunction(() => {
        const layer = document.querySelector('.overlay');
        return layer && getComputedStyle(layer).visibility === 'visible';
      }, null, { timeout: 10000 });
      near(await boxSize(late, '.about'), ABOUT, 'About, shown');
      assert.equal(await late.evaluate(() => document.activeElement.textContent), 'OK');
      await late.waitForTimeout(1000);
      assert.equal(await late.evaluate(() => window.shifts), 0, 'layout shift');
      near(await boxSize(late, '.about'), ABOUT, 'About, a second on');
    } finally {
      await slow.close();
    }
  });
}, { browser: { viewport: { width: 500, height: 700 } } });
