// Every rule set through real clicks against the core's rule oracle
// (tests/app/rule_oracle.cpp): at each level from 1 to 15 (the plus key
// climbs there) presses give the boards the rule tables give, and from 15
// boards are solved through the page -- keys, then NEXT LEVEL -- up to the
// rule sets of the levels beyond, up to 20, where the random steps begin:
// there each press gives one of the boards the table allows with some draw.
'use strict';
const s = require('./support.js');
const { assert, board } = s;

const level = async (page) => Number((await s.shown(page)).level.replace('Security level: ', ''));

async function press(page, k) {
  const [x, y] = await page.evaluate((k) => [0, 1].map((p) => window.Module._vantrel_box(window.vantrelIds.part.firstKey + k - 1, p)), k);
  await s.clickPanel(page, x + 2, y + 2);
  await s.idle(page);
}

s.run('rules', async ({ context, url }) => {
  const rules = s.oracle();
  try {
    const page = await s.openGame(context, url);
    let checked = 0;
    const pressAndCheck = async (k) => {
      const before = board((await s.shown(page)).lit);
      const want = await rules.ask(`apply ${await level(page)} ${before} ${k}`);
      await press(page, k);
      if (!want.startsWith('error')) {
        assert.equal(board((await s.shown(page)).lit), want, `level ${await level(page)}, ${before}, key ${k}`);
        checked++;
      }
    };
    for (let l = 1; l <= 15; l++) {
      for (const k of [1 + (l % 15), 1 + ((l * 7) % 15), 1 + ((l * 11) % 15)]) await pressAndCheck(k);
      if (l < 15) {
        await page.keyboard.press('NumpadAdd');
        await s.idle(page);
      }
    }
    assert.equal(await level(page), 15);
    // Beyond 15 only by solving: the oracle's shortest way, through clicks.
    const reached = new Set();
    for (let presses = 0; presses < 300 && (await level(page)) < 25; presses++) {
      const state = await s.shown(page);
      if (state.lock === 'Unlocked') {
        const armed = await page.evaluate(() => [0, 1].map((p) => window.Module._vantrel_box(window.vantrelIds.part.nextLevel, p)));
        await s.clickPanel(page, armed[0] + 5, armed[1] + 5);
        await s.idle(page);
        continue;
      }
      const best = await rules.ask(`best ${await level(page)} ${board(state.lit)}`);
      if (best.startsWith('error')) break;  // a rule set with random steps
      reached.add(await level(page));
      await pressAndCheck(Number(best));
    }
    // Levels 16..19 solved through the page; at 20 the rule sets with random
    // steps begin, which the oracle does not answer.
    assert.ok(reached.has(16) && reached.has(19), `solved levels ${[...reached]}`);
    assert.equal(await level(page), 20);
    assert.ok(checked >= 60, `${checked} presses checked`);
    // At 20 each key's random steps may toggle any latch: every press must
    // give one of the boards the table allows with some draw.
    let random = 0;
    for (let k = 1; k <= 15 && (await s.shown(page)).lock === 'Locked'; k++) {
      const before = board((await s.shown(page)).lit);
      const allowed = (await rules.ask(`any 20 ${before} ${k}`)).split(' ');
      await press(page, k);
      const after = board((await s.shown(page)).lit);
      assert.ok(allowed.includes(after), `level 20, ${before}, key ${k}: ${after} is none of ${allowed}`);
      random++;
    }
    assert.ok(random >= 5, `${random} presses with random steps checked`);
    assert.deepEqual(page.errors.filter((e) => !e.includes('404')), []);
  } finally {
    rules.close();
  }
});
