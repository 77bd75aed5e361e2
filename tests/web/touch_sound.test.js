// A tap presses the key under it; the cues play from the generated WAVE
// files through Web Audio once the player's first gesture allowed sound.
'use strict';
const s = require('./support.js');
const { assert } = s;

s.run('touch and sound', async ({ context, url, served }) => {
  // A page emulating a touch screen.
  const cdpPage = context.pages()[0] || await context.newPage();
  const cdp = await context.newCDPSession(cdpPage);
  await cdp.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 1 });
  await cdpPage.goto(url);
  await cdpPage.waitForFunction(() => window.vantrel && window.vantrel.firstPaint >= 0);
  const box = await cdpPage.evaluate(() => {
    const r = document.getElementById('panel').getBoundingClientRect();
    const z = r.width / document.getElementById('panel').width;
    return { x: r.left + (window.Module._vantrel_box(12, 0) + 5) * z, y: r.top + (window.Module._vantrel_box(12, 1) + 5) * z };
  });
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: box.x, y: box.y }] });
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await cdpPage.waitForFunction(() => (window.vantrel.asked || []).length >= 1, null, { timeout: 10000 })
    .catch(() => {});
  await s.idle(cdpPage);
  assert.deepEqual(await cdpPage.evaluate(() => window.vantrel.asked), ['QUORBE04']);
  assert.equal(await cdpPage.evaluate(() => window.Module._vantrel_flag(17)), 1, 'the tap started the countdown');
  // The click's sound was fetched, decoded and started.
  await cdpPage.waitForFunction(() => (window.vantrel.soundsStarted || 0) >= 1, null, { timeout: 5000 });
  assert.ok(served.some((f) => f.name === '/sounds/QUORBE04.wav'));
  // Only the sound that was asked for is fetched: nothing is loaded before it is needed.
  assert.ok(!served.some((f) => f.name === '/sounds/QUORBE03.wav'));
});
