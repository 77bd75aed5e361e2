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
    const z = window.vantrelBoot.layout.zoom;
    for (let k = 1; k <= 5; k++) {
      const x = r.left + (window.Module._vantrel_box(window.vantrelIds.part.firstKey + k - 1, 0) + 4) * z;
      const y = r.top + (window.Module._vantrel_box(window.vantrelIds.part.firstKey + k - 1, 1) + 4) * z;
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


  // The page's main thread stalls while real input piles up in the browser:
  // a click on a key, plus, a click, minus, a click. Each runs once, in the
  // order it came: click, beep, click, beep, click.
  await s.part('input piling up while the thread stalls', ['chromium'],
               'needs input sent without waiting for the page (DevTools\' Input domain); over WebDriver, Firefox '
               + 'makes the events only once the stall is over, and WebKit refuses an action while one is underway', async () => {
    await page.evaluate(() => { window.vantrel.heard.length = 0; });
    const cdp = await context.newCDPSession(page);
    const at = async (k) => page.evaluate((k) => {
      const c = document.getElementById('panel');
      const r = c.getBoundingClientRect();
      const z = window.vantrelBoot.layout.zoom;
      return [r.left + (window.Module._vantrel_box(window.vantrelIds.part.firstKey + k - 1, 0) + 4) * z, r.top + (window.Module._vantrel_box(window.vantrelIds.part.firstKey + k - 1, 1) + 4) * z];
    }, k);
    const [k7, k9, k11] = [await at(7), await at(9), await at(11)];
    const click = ([x, y]) => [
      cdp.send('Input.dispatchMouseEvent', { type: 'mousePressed', x, y, button: 'left', clickCount: 1 }),
      cdp.send('Input.dispatchMouseEvent', { type: 'mouseReleased', x, y, button: 'left', clickCount: 1 }),
    ];
    const key = (key, code, vk) => [
      cdp.send('Input.dispatchKeyEvent', { type: 'keyDown', key, code, location: 3, windowsVirtualKeyCode: vk }),
      cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', key, code, location: 3, windowsVirtualKeyCode: vk }),
    ];
    await page.evaluate(() => {
      setTimeout(() => { const t = performance.now(); while (performance.now() - t < 1500) { /* stalled */ } }, 0);
    });
    await page.waitForTimeout(100);
    const sent = [...click(k7), ...key('+', 'NumpadAdd', 107), ...click(k9), ...key('-', 'NumpadSubtract', 109),
                  ...click(k11)];
    await Promise.all(sent);
    await s.idle(page);
    assert.deepEqual(await page.evaluate(() => window.vantrel.heard),
                     ['QUORBE04', 'beep', 'QUORBE04', 'beep', 'QUORBE04']);
    const after = await s.shown(page);
    assert.equal(after.level, 'Security level: 1');
    assert.equal(after.timer, after.lock === 'Locked', 'the last click started the countdown again');
  });
  assert.deepEqual(page.errors.filter((e) => !e.includes('404')), []);
});
