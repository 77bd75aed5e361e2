// The order of events in a real browser: clicks that arrive while the game
// is inside an event's pump wait in the C++ queue and run there, whole, in
// the order they came; nothing is lost and nothing runs twice.
'use strict';
const s = require('./support.js');
const { assert } = s;

s.run('order', async ({ context, url }) => {
  const page = await s.openGame(context, url);
  // Five clicks on keys 1..5 given in one task: the first runs at once and
  // reaches its pump; the four others arrive while it is there.
  await page.evaluate(() => {
    const canvas = document.getElementById('panel');
    const r = canvas.getBoundingClientRect();
    const z = r.width / canvas.width;
    for (let k = 1; k <= 5; k++) {
      const x = r.left + (window.Module._vantrel_box(k, 0) + 4) * z;
      const y = r.top + (window.Module._vantrel_box(k, 1) + 4) * z;
      const init = { bubbles: true, clientX: x, clientY: y, button: 0, detail: 1 };
      canvas.dispatchEvent(new MouseEvent('mousedown', init));
      canvas.dispatchEvent(new MouseEvent('mouseup', init));
    }
  });
  await s.idle(page);
  const v = await page.evaluate(() => ({ asked: window.vantrel.asked, held: window.vantrel.held || 0 }));
  assert.ok(v.held >= 8, `the later clicks arrived while the first was inside its pump (held ${v.held})`);
  const clicks = v.asked.filter((n) => n === 'QUORBE04').length;
  assert.equal(clicks, 5, 'every click pressed its key once');
  const state = await s.shown(page);
  assert.equal(state.timer, state.lock === 'Locked', 'the countdown runs unless the last check unlocked');

  assert.deepEqual(page.errors.filter((e) => !e.includes('404')), []);
});
