// Thousands of clicks queued at once, as the desktop takes them (its
// app_program_stress_test): 5,001 clicks given to the canvas in one task all
// wait for the first one's pump, and the page runs them in the desktop's
// order -- each starts in arrival order, no pump nested deeper than the
// limit takes input, the deeper ones leave it waiting for a shallower pump --
// then plays on by the rules: the board is the rule oracle's, the countdown
// ticks, a box opens and closes, a click presses its key.
'use strict';
const s = require('./support.js');
const { assert } = s;

// How deep pumps nest and still take input (panel/PumpNesting.h).
const MAX_DEPTH = 16;
const CLICKS = 5001;

// Gives the clicks to the canvas in one task: the first runs at once and
// reaches its pump, the others arrive while it is there.
function clickAll(keys) {
  const canvas = document.getElementById('panel');
  const r = canvas.getBoundingClientRect();
  const z = window.vantrelBoot.layout.zoom;
  for (const k of keys) {
    const x = r.left + (window.Module._vantrel_box(window.vantrelIds.part.firstKey + k - 1, 0) + 4) * z;
    const y = r.top + (window.Module._vantrel_box(window.vantrelIds.part.firstKey + k - 1, 1) + 4) * z;
    const init = { bubbles: true, clientX: x, clientY: y, button: 0, detail: 1 };
    canvas.dispatchEvent(new MouseEvent('mousedown', init));
    canvas.dispatchEvent(new MouseEvent('mouseup', init));
  }
}

// The sounds the desktop's order gives, '4' a key click, '2' an unlock: a
// press whose own pump is too deep for input finishes, its check seeing its
// own board, before the next starts; the first MAX_DEPTH finish last,
// each check seeing the final board.
function desktopOrder(darkAfter) {
  let heard = '';
  darkAfter.forEach((dark, i) => { heard += i + 1 > MAX_DEPTH && dark ? '42' : '4'; });
  const last = darkAfter[darkAfter.length - 1];
  for (let i = 0; i < Math.min(darkAfter.length, MAX_DEPTH); i++) heard += last ? '2' : '';
  return heard;
}

const tune = (heard) => heard.map((n) => ({ QUORBE04: '4', QUORBE02: '2' }[n] || `(${n})`)).join('');
function firstDifference(got, want) {
  for (let i = 0; i < Math.max(got.length, want.length); i++) {
    if (got[i] !== want[i]) return `at ${i} of ${want.length}: ${got.slice(i, i + 12) || 'nothing'}, want ${want.slice(i, i + 12) || 'nothing'}`;
  }
  return '';
}

s.run('queued', async ({ context, url }) => {
  const rules = s.oracle();
  try {
    const page = await s.openGame(context, url);
    // The keys: a shortest way to a dark board, then 5 and 8 in turn (each
    // toggles its own latch alone at level 1: dark again after every fourth,
    // so where the unlock sounds fall shows which checks ran when), then 12.
    let board = s.board((await s.shown(page)).lit);
    const keys = [];
    const boards = [];
    const press = async (k) => {
      board = await rules.ask(`apply 1 ${board} ${k}`);
      assert.ok(!board.startsWith('error'), board);
      keys.push(k);
      boards.push(board);
    };
    while (!/^[./]+$/.test(board)) await press(Number(await rules.ask(`best 1 ${board}`)));
    while (keys.length < CLICKS - 1) await press(keys.length % 2 ? 5 : 8);
    await press(12);
    const want = desktopOrder(boards.map((b) => /^[./]+$/.test(b)));

    await page.evaluate(() => { window.vantrel.heard.length = 0; });
    const started = Date.now();
    await page.evaluate(clickAll, keys);
    // Until all ran, the game stopped, or no click has run for 10 s; waited
    // for in the page, one call of the driver.
    await page.waitForFunction(() => {
      const v = window.vantrel, now = performance.now();
      if (!v.busy && v.pending.length === 0) return true;
      const notice = document.getElementById('failed');
      if (notice && !notice.hidden) return true;
      if (!window.progress || window.progress.heard !== v.heard.length) window.progress = { heard: v.heard.length, at: now };
      return now - window.progress.at > 10000;
    }, undefined, { timeout: 240000 });
    const ms = Date.now() - started;
    const v = await page.evaluate(() => ({ heard: window.vantrel.heard, held: window.vantrel.held }));
    assert.ok(v.held >= 2 * (CLICKS - 1), `the later clicks arrived while the first was inside its pump (held ${v.held})`);
    assert.equal(firstDifference(tune(v.heard), want), '', 'the presses and checks in the desktop\'s order');
    const after = await s.shown(page);
    assert.equal(s.board(after.lit), board, 'the board the rules give');
    assert.deepEqual(await s.lightsOnCanvas(page), after.lit, 'the canvas shows it');
    assert.equal(after.lock, 'Unlocked', 'unlocked in the storm; a press after an unlock leaves it shown');
    console.log(`# ${CLICKS} queued clicks ran in ${ms} ms`);

    // The countdown still ticks.
    assert.ok(after.timer, 'the last press started the countdown');
    await page.waitForFunction((was) => document.querySelectorAll('#access .sr')[1].textContent !== was,
                               after.countdown, { timeout: 5000 });

    // A box still opens and closes.
    await page.keyboard.press('End');
    await page.getByRole('dialog').waitFor();
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => document.querySelectorAll('.overlay').length === 0);
    await s.idle(page);

    // And a click presses its key, once.
    await page.evaluate(() => { window.vantrel.heard.length = 0; });
    const box = await page.evaluate(() => [0, 1].map((p) => window.Module._vantrel_box(window.vantrelIds.part.firstKey + 6, p)));
    await s.clickPanel(page, box[0] + 3, box[1] + 3);
    await s.idle(page);
    board = await rules.ask(`apply 1 ${board} 7`);
    assert.equal(s.board((await s.shown(page)).lit), board);
    assert.equal(tune(await page.evaluate(() => window.vantrel.heard)), /^[./]+$/.test(board) ? '42' : '4');
    assert.deepEqual(page.errors.filter((e) => !e.includes('404')), []);
  } finally {
    rules.close();
  }
});
