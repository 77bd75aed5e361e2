// The page starts in an engine without what it uses first where it can: no
// Uint8Array.fromBase64 (the module is decoded with atob), no compiling on
// the page's thread, or no instantiating there (the module is then compiled
// or instantiated in the background). Each way the first panel is the dealt
// board, a press works and nothing fails.
'use strict';
const s = require('./support.js');
const { assert } = s;

// Runs before the page's scripts: takes away what the address's query names.
function withhold() {
  const what = new URLSearchParams(location.search).get('withhold');
  if (what === 'fromBase64') delete Uint8Array.fromBase64;
  if (what === 'Module' || what === 'Instance') {
    const original = WebAssembly[what];
    const refused = function () { throw new RangeError(`${what}: not on this thread`); };
    refused.prototype = original.prototype;  // instanceof still knows a compiled module
    WebAssembly[what] = refused;
  }
}

s.run('startup', async ({ context, url }) => {
  const page = await s.openGame(context, url, { beforeLoad: (p) => p.addInitScript(withhold) });
  const cases = [
    { withhold: 'fromBase64', background: false },
    { withhold: 'Module', background: true },
    { withhold: 'Instance', background: false },
  ];
  for (const c of cases) {
    await page.goto(`${url}?withhold=${c.withhold}`);
    await page.waitForFunction(() => window.vantrel && window.vantrelCompiling && window.vantrel.firstPaint >= 0);
    const took = await page.evaluate(() => ({ base64: typeof Uint8Array.fromBase64,
                                              background: window.vantrelCompiling instanceof Promise }));
    assert.equal(took.background, c.background, `${c.withhold}: compiled in the background`);
    if (c.withhold === 'fromBase64') assert.equal(took.base64, 'undefined');
    let state = await s.shown(page);
    assert.equal(state.level, 'Security level: 1', c.withhold);
    assert.deepEqual(await s.lightsOnCanvas(page), state.lit, `${c.withhold}: the canvas shows the dealt board`);
    const key = await s.darkKey(page);
    const [x, y] = await page.evaluate((k) => [0, 1].map((p) => window.Module._vantrel_box(window.vantrelIds.part.firstKey + k - 1, p)), key);
    await s.clickPanel(page, x + 3, y + 3);
    await s.idle(page);
    state = await s.shown(page);
    assert.equal(state.timer, true, `${c.withhold}: a press starts the countdown`);
    assert.deepEqual(await s.lightsOnCanvas(page), state.lit, c.withhold);
  }
  assert.deepEqual(page.errors, []);
});
