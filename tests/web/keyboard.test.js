// A player with a keyboard alone: Tab reaches the keys (one stop, arrows
// within the three rows of five), NEXT LEVEL once it is armed and the About
// icon; Space and Enter press what has the focus, with the rule tables'
// result; a ring shows around the focused key on the page, never in the
// canvas; =, - and End work wherever the focus is; a box keeps the focus
// inside it and gives it back when it closes.
'use strict';
const s = require('./support.js');
const { assert, board } = s;

// What has the focus, by its accessible name ('' for the page itself).
const focused = (page) => page.evaluate(() => {
  const e = document.activeElement;
  return e && e !== document.body ? (e.getAttribute('aria-label') || e.textContent) : '';
});
const level = async (page) => Number((await s.shown(page)).level.replace('Security level: ', ''));
async function key(page, name) {
  await page.keyboard.press(name);
  await s.idle(page);
}
// The focused element's ring as the page draws it.
const ring = (page) => page.evaluate(() => {
  const st = getComputedStyle(document.activeElement);
  return st.outlineStyle !== 'none' && parseFloat(st.outlineWidth) > 0;
});

s.run('keyboard', async ({ context, url }) => {
  const rules = s.oracle();
  try {
    const page = await s.openGame(context, url);
    await s.focusPage(page);
    const canvasBefore = await s.pixels(page, [0, 0, 197, 286]);
    // The canvas is no tab stop; the tab order is the grid, then About (NEXT LEVEL is not armed).
    assert.equal(await page.evaluate(() => document.getElementById('panel').tabIndex), -1);
    await key(page, 'Tab');
    assert.equal(await focused(page), 'Key 1');
    await key(page, 'Tab');
    assert.equal(await focused(page), 'About Vantrel');
    await key(page, 'Shift+Tab');
    assert.equal(await focused(page), 'Key 1');

    // Arrows move within the grid and stop at its edges.
    const moves = [['ArrowLeft', 'Key 1'], ['ArrowUp', 'Key 1'], ['ArrowRight', 'Key 2'], ['ArrowDown', 'Key 7'],
                   ['ArrowDown', 'Key 12'], ['ArrowDown', 'Key 12'], ['ArrowRight', 'Key 13'], ['ArrowRight', 'Key 14'],
                   ['ArrowRight', 'Key 15'], ['ArrowRight', 'Key 15'], ['ArrowUp', 'Key 10']];
    for (const [arrow, want] of moves) {
      await key(page, arrow);
      assert.equal(await focused(page), want, `after ${arrow}`);
    }
    // The grid keeps its place as its one tab stop.
    await key(page, 'Tab');
    await key(page, 'Shift+Tab');
    assert.equal(await focused(page), 'Key 10');
    assert.equal((await s.shown(page)).timer, false, 'moving the focus pressed nothing');

    // The ring is drawn around the key on the page; the canvas's pixels stay the panel's.
    assert.ok(await ring(page), 'a keyboard focus shows its ring');
    const shot = s.decodePng(await page.screenshot());
    const around = await page.evaluate(() => {
      const r = document.activeElement.getBoundingClientRect();
      return { x: Math.floor(r.left - 2), y: Math.floor(r.top + r.height / 2), ratio: devicePixelRatio };
    });
    const drawn = shot.rows[Math.round(around.y * around.ratio)][Math.round(around.x * around.ratio)];
    assert.ok(drawn.every((c) => c === 255) || drawn.every((c) => c === 0), `ring pixel ${drawn}`);
    assert.deepEqual(await s.pixels(page, [0, 0, 197, 286]), canvasBefore);

    // Level 1 solved by keys alone: arrows to the oracle's key, Space or Enter to press it.
    let pressed = 0;
    for (let step = 0; step < 40 && (await s.shown(page)).lock === 'Locked'; step++) {
      const lit = board((await s.shown(page)).lit);
      const best = Number(await rules.ask(`best 1 ${lit}`));
      const want = await rules.ask(`apply 1 ${lit} ${best}`);
      let at = Number((await focused(page)).replace('Key ', ''));
      while (at !== best) {
        const [r, c] = [Math.floor((at - 1) / 5), (at - 1) % 5];
        const [br, bc] = [Math.floor((best - 1) / 5), (best - 1) % 5];
        await key(page, r < br ? 'ArrowDown' : r > br ? 'ArrowUp' : c < bc ? 'ArrowRight' : 'ArrowLeft');
        at = Number((await focused(page)).replace('Key ', ''));
      }
      await key(page, pressed % 2 ? 'Enter' : 'Space');
      pressed++;
      assert.equal(board((await s.shown(page)).lit), want, `key ${best} pressed from ${lit}`);
    }
    assert.ok(pressed > 0);
    let state = await s.shown(page);
    assert.equal(state.lock, 'Unlocked');
    assert.equal(state.armed, true);
    // NEXT LEVEL is now a tab stop, after the grid; Enter takes it, and the focus goes back to the keys.
    await key(page, 'Tab');
    assert.equal(await focused(page), 'NEXT LEVEL');
    await key(page, 'Enter');
    assert.equal(await level(page), 2);
    assert.match(await focused(page), /^Key \d+$/);
    assert.equal((await s.shown(page)).armed, false);

    // =, - and End with a key focused.
    await key(page, '=');
    assert.equal(await level(page), 3);
    await key(page, '-');
    assert.equal(await level(page), 2);
    const from = await focused(page);
    await page.keyboard.press('End');
    await page.waitForFunction(() => document.querySelectorAll('.overlay').length === 1);
    assert.equal(await focused(page), 'OK');
    assert.ok(await ring(page), 'OK shows its ring');
    // Tab goes round the box: its three links and OK, never the panel behind it.
    const round = [];
    for (let i = 0; i < 4; i++) {
      await page.keyboard.press('Tab');
      round.push(await page.evaluate(() => !!document.activeElement.closest('.overlay')));
    }
    assert.deepEqual(round, [true, true, true, true]);
    assert.equal(await focused(page), 'OK', 'four stops: three links and OK');
    await page.keyboard.press('Shift+Tab');
    assert.notEqual(await focused(page), 'OK');
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => document.querySelectorAll('.overlay').length === 0);
    assert.equal(await focused(page), from, 'the focus is back where it was');

    // A pointer takes the ring away.
    await s.clickPanel(page, 2, 2);
    await s.idle(page);
    await page.evaluate((name) => {
      Array.from(document.querySelectorAll('#access button')).find((b) => b.getAttribute('aria-label') === name).focus();
    }, from);
    assert.equal(await ring(page), false, 'no ring after a pointer');
    assert.deepEqual(page.errors, []);
  } finally {
    rules.close();
  }
});
