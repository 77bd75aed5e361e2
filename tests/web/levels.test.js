// The upper levels as the page plays them, random steps included. The page's
// clock is fixed, so a twin of its game (tests/support/session_twin.cpp: the same
// core, seeded by the same clock reading, fed the same events) knows every
// board the page must show. The plus key climbs to 15; from there every level
// is solved through clicks on the keys the twin plans, then NEXT LEVEL, up to
// 25, whose unlock brings the congratulation; NEXT LEVEL then deals level 21.
'use strict';
const s = require('./support.js');
const { assert, board } = s;

const CLOCK = 1700000000000;  // ms, what Date.now() gives the page

async function state(page) {
  const shown = await s.shown(page);
  return `${shown.level.replace(/^\D*/, '')} ${board(shown.lit)} ${shown.lock === 'Locked' ? 1 : 0}`;
}
const boardAndLock = (st) => st.split(' ').slice(1).join(' ');

// A key by its number, or a part of the panel by its name.
async function clickBox(page, k) {
  const [x, y] = await page.evaluate((k) => {
    const part = typeof k === 'string' ? window.vantrelIds.part[k] : window.vantrelIds.part.firstKey + k - 1;
    return [0, 1].map((p) => window.Module._vantrel_box(part, p));
  }, k);
  await s.clickPanel(page, x + 3, y + 3);
}

s.run('levels', async ({ context, url }) => {
  const game = s.twin();
  try {
    const page = await s.openGame(context, url, {
      beforeLoad: (p) => p.addInitScript((ms) => { Date.now = () => ms; }, CLOCK),
    });
    assert.equal(await state(page), await game.ask(`start ${CLOCK}`), 'the same deal from the same clock');
    for (let l = 1; l < 15; l++) {
      await page.keyboard.press('NumpadAdd');
      await s.idle(page);
      assert.equal(await state(page), await game.ask('up'), `plus key to ${l + 1}`);
    }
    const solved = [];
    let last = 0, presses = 0;
    for (;;) {
      const before = await state(page);
      const level = Number(before.split(' ')[0]);
      const plan = await game.ask('plan');
      assert.ok(!plan.startsWith('error'), `${plan}: level ${before}`);
      for (const key of plan.split(' ').map(Number)) {
        if (key === last) await page.waitForTimeout(700);  // two clicks, not a double click
        const want = await game.ask(`press ${key}`);
        await clickBox(page, key);
        last = key;
        presses++;
        if (level === 25 && want.endsWith(' 0')) {
          // The last unlock: the congratulation, a message box in the page.
          const box = page.getByRole('alertdialog');
          await box.waitFor();
          assert.match(await box.textContent(), /\w{10}/);
          await page.keyboard.press('Enter');
          await s.idle(page);
          assert.equal(boardAndLock(await state(page)), boardAndLock(want));
        } else {
          await s.idle(page);
          assert.equal(await state(page), want, `level ${level}, key ${key}`);
        }
      }
      solved.push(level);
      await clickBox(page, 'nextLevel');
      await s.idle(page);
      last = 0;
      assert.equal(await state(page), await game.ask('next'), `NEXT LEVEL after ${level}`);
      if (level === 25) break;
    }
    assert.deepEqual(solved, [15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25]);
    assert.equal((await state(page)).split(' ')[0], '21', 'after the finale: level 20, then NEXT LEVEL');
    console.log(`# ${presses} presses on levels 15 to 25, every board as the twin's`);
    assert.deepEqual(page.errors.filter((e) => !e.includes('404')), []);
  } finally {
    game.close();
  }
});
