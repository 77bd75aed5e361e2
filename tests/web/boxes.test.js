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
}, { browser: { viewport: { width: 500, height: 700 } } });
