// A tap presses the key under it; the cues play from the generated WAVE
// files through Web Audio once the player's first gesture allowed sound.
'use strict';
const s = require('./support.js');
const { assert } = s;

// Touch input: Chromium's and Firefox's emulated touch screen.
const touch = ['chromium', 'firefox'];

s.run('touch and sound', async ({ context, url, served }) => {
  // A page emulating a touch screen where the engine can.
  const page = await s.openGame(context, url);
  const box = await page.evaluate((k) => {
    const r = document.getElementById('panel').getBoundingClientRect();
    const z = window.vantrelBoot.layout.zoom;
    return { x: r.left + (window.Module._vantrel_box(window.vantrelIds.part.firstKey + k - 1, 0) + 5) * z, y: r.top + (window.Module._vantrel_box(window.vantrelIds.part.firstKey + k - 1, 1) + 5) * z };
  }, await s.darkKey(page));
  const tapped = await s.part('a tap', touch,
                              'WebKitGTK\'s WebDriver makes touch actions mouse events: there the first gesture is a click',
                              async () => { await page.touchscreen.tap(box.x, box.y); return true; });
  if (!tapped) await page.mouse.click(box.x, box.y);
  await page.waitForFunction(() => (window.vantrel.asked || []).length >= 1, null, { timeout: 10000 })
    .catch(() => {});
  await s.idle(page);
  assert.deepEqual(await page.evaluate(() => window.vantrel.asked), ['QUORBE04']);
  assert.equal(await page.evaluate(() => window.Module._vantrel_flag(window.vantrelIds.flag.timerRunning)), 1, 'the gesture started the countdown');
  // The click's sound was fetched, decoded and started.
  await page.waitForFunction(() => (window.vantrel.soundsStarted || 0) >= 1, null, { timeout: 5000 });
  assert.ok(served.some((f) => f.name === '/sounds/QUORBE04.wav'));
  // The page itself fetches only the sound that was asked for (the service
  // worker keeps all four for offline play, in the background).
  const fetched = await page.evaluate(() => performance.getEntriesByType('resource').map((e) => new URL(e.name).pathname));
  assert.ok(fetched.includes('/sounds/QUORBE04.wav'), fetched.join(' '));
  assert.ok(!fetched.includes('/sounds/QUORBE03.wav'), fetched.join(' '));
}, { browser: { hasTouch: touch.includes(s.engine) } });
