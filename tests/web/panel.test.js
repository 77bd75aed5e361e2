// The page plays the same game: the first picture is the dealt board, a
// click on a key presses it, the countdown ticks once a second, the level
// keys step the level, and every pixel of the canvas is the panel's.
'use strict';
const s = require('./support.js');
const { assert } = s;

const RED = [255, 0, 0], GREEN = [128, 255, 128];

// The middle of key k's field, from the page's own boxes (design/ via C++).
async function keyBox(page, k) {
  return page.evaluate((k) => [0, 1, 2, 3].map((p) => window.Module._vantrel_box(window.vantrelIds.part.firstKey + k - 1, p)), k);
}

s.run('panel', async ({ context, url, served }) => {
  const page = await s.openGame(context, url);
  let state = await s.shown(page);
  assert.equal(state.level, 'Security level: 1');
  assert.equal(state.countdown, '3:20');
  assert.equal(state.lock, 'Locked');
  assert.equal(state.banner, '');
  assert.equal(state.timer, false);
  assert.deepEqual(await s.lightsOnCanvas(page), state.lit, 'the canvas shows the dealt board');
  // Every pixel outside the live elements is the generated picture's (the
  // desktop's), black beyond it; the lit fields are pure red, the dark blue.
  const picture = s.readPng(process.env.VANTREL_PANEL_PNG);
  const [W, H] = await page.evaluate(() => [window.Module._vantrel_box(window.vantrelIds.part.client, 2),
    window.Module._vantrel_box(window.vantrelIds.part.client, 3)]);
  const canvas = await s.pixels(page, [0, 0, W, H]);
  // Keys 1..15, NEXT LEVEL, the icon, and the countdown, banner, status and level.
  const live = await page.evaluate(() => [...Array(window.vantrelIds.part.client).keys()]
    .map((k) => [0, 1, 2, 3].map((p) => window.Module._vantrel_box(k, p))));
  let compared = 0;
  for (let y = 0; y < H; y++) {
    for (let x = 0; x < W; x++) {
      if (live.some(([bx, by, bw, bh]) => x >= bx && x < bx + bw && y >= by && y < by + bh)) continue;
      const want = x < picture.width && y < picture.height ? picture.rows[y][x] : [0, 0, 0];
      const i = 4 * (y * W + x);
      assert.deepEqual([canvas[i], canvas[i + 1], canvas[i + 2]], want, `pixel ${x},${y}`);
      compared++;
    }
  }
  assert.ok(compared > 40000, `${compared} pixels compared`);
  assert.ok(state.lit.some((l) => l), 'a deal lights at least one latch');
  // The status box: "Locked" on red inside a black border.
  assert.deepEqual(await s.pixel(page, 107, 204), RED);
  assert.deepEqual(await s.pixel(page, 106, 203), [0, 0, 0]);
  // The countdown's last inked column is the box's last one (x 174).
  const band = await s.pixels(page, [119, 11, 57, 18]);
  let last = -1;
  for (let i = 0; i < band.length; i += 4) {
    if (band[i] === GREEN[0] && band[i + 1] === GREEN[1] && band[i + 2] === GREEN[2]) last = Math.max(last, 119 + (i / 4) % 57);
  }
  assert.equal(last, 174);

  // A click on a key presses it: the countdown starts, the lights change
  // as the canvas and the accessible buttons both show.
  const [x, y] = await keyBox(page, await s.darkKey(page));
  await s.clickPanel(page, x + 3, y + 3);
  await s.idle(page);
  state = await s.shown(page);
  assert.equal(state.timer, true);
  assert.deepEqual(await s.lightsOnCanvas(page), state.lit);
  assert.deepEqual(await page.evaluate(() => window.vantrel.asked), ['QUORBE04']);

  // The countdown ticks once a second.
  await page.waitForFunction(() => document.querySelectorAll('#access .sr')[1].textContent === '03:19',
                             null, { timeout: 3000 });
  // The texts that change while playing (level, countdown, lock) have no box
  // on the page, so a tick lays nothing out (Firefox gives a canvas's
  // fallback content boxes all the same).
  if (s.engine !== 'firefox') {
    assert.deepEqual(await page.evaluate(() => Array.from(document.querySelectorAll('#access .sr'))
      .slice(0, 3).map((e) => e.getClientRects().length)), [0, 0, 0]);
  }

  // The level keys: plus and minus step the level, beep and deal; others do nothing.
  await page.keyboard.press('Equal');
  await s.idle(page);
  state = await s.shown(page);
  assert.equal(state.level, 'Security level: 2');
  assert.equal(state.timer, false, 'a level key stops the countdown');
  assert.equal(state.countdown, '3:20');
  await page.keyboard.press('NumpadSubtract');
  await page.keyboard.press('a');
  await page.keyboard.press('Enter');
  await s.idle(page);
  state = await s.shown(page);
  assert.equal(state.level, 'Security level: 1');
  assert.equal(await page.evaluate(() => window.vantrel.beeps), 2);
  assert.deepEqual(await s.lightsOnCanvas(page), state.lit);
  assert.deepEqual(page.errors.filter((e) => !e.includes('favicon') && !e.includes('404')), []);
  // A page has no window place: nothing is stored.
  assert.deepEqual(await page.evaluate(async () => [localStorage.length, sessionStorage.length, document.cookie,
                                                    (await indexedDB.databases()).length]), [0, 0, '', 0]);
  // The script carries the module: the page asks for it once and for no module file.
  assert.deepEqual(await page.evaluate(() => performance.getEntriesByType('resource')
    .map((e) => new URL(e.name).pathname).filter((p) => /\.(js|wasm)$/.test(p) && p !== '/sw.js')), ['/vantrel.js']);
  // The offline copy's download finds it in the HTTP cache where the engine's
  // service worker shares it (WebKit's downloads it again, once, on a first visit).
  await s.part('one download', ['chromium', 'firefox'], 'WebKit\'s service worker does not use the page\'s HTTP cache',
               async () => assert.equal(served.filter((f) => f.name.endsWith('/vantrel.js')).length, 1));
  assert.equal(served.filter((f) => f.name.endsWith('.wasm')).length, 0);
  const bytes = served.reduce((n, f) => n + f.bytes, 0);
  console.log(`# first load: ${served.map((f) => `${f.name} ${f.bytes}`).join(', ')}; ${bytes} bytes`);
});
