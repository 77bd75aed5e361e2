// The About box by keyboard, as a screen reader reads it: described by its
// text; Tab goes down its links as the screen shows them, top to bottom, then
// OK; Escape gives the focus back to the key it came from. In a window as low
// as a phone's on its side (640 x 360) the box keeps to the window, its title
// and OK in sight and its text scrolling between them; in a large one it is
// its text's own height, nothing scrolls.
'use strict';
const s = require('./support.js');
const { assert } = s;

const focused = (page) => page.evaluate(() => {
  const e = document.activeElement;
  return e && e !== document.body ? (e.getAttribute('aria-label') || e.textContent) : '';
});
async function key(page, name) {
  await page.keyboard.press(name);
  await s.idle(page);
}
// The box's parts, where they are.
const about = (page) => page.evaluate(() => {
  const box = document.querySelector('.overlay:not(.closed) [role=dialog]');
  const rect = (e) => { const r = e.getBoundingClientRect(); return { top: r.top, bottom: r.bottom, height: r.height }; };
  const body = box.querySelector('.body');
  return { box: rect(box), title: rect(box.querySelector('h2')), ok: rect(box.querySelector('button')),
           body: { scroll: body.scrollHeight, client: body.clientHeight },
           parts: Array.from(box.children, (e) => e.getBoundingClientRect().height).reduce((a, b) => a + b, 0),
           window: innerHeight, described: document.getElementById(box.getAttribute('aria-describedby')).textContent,
           named: document.getElementById(box.getAttribute('aria-labelledby')).textContent };
});

async function played(context, url, check) {
  const page = await s.openGame(context, url);
  await s.focusPage(page);
  await key(page, 'Tab');
  await key(page, 'ArrowDown');
  await key(page, 'ArrowRight');
  assert.equal(await focused(page), 'Key 7');
  await page.keyboard.press('End');
  await page.waitForFunction(() => document.querySelectorAll('.overlay').length === 1
                             && document.activeElement.textContent === 'OK'
                             && document.querySelector('.overlay').style.visibility === '');
  const seen = await about(page);
  assert.match(seen.described, /^Vantrel 1\.0/, 'described by its text, the version first');
  assert.match(seen.described, /Brennow Softworks/);
  assert.ok(seen.named.length > 0, 'named by its caption');
  await check(seen);

  // Tab goes down the box: each stop lower on the screen than the one before (within the text as it scrolls).
  const stops = [];
  for (let i = 0; i < 4; i++) {
    await page.keyboard.press('Tab');
    stops.push(await page.evaluate(() => {
      const e = document.activeElement, body = e.closest('[role=dialog]').querySelector('.body');
      return { name: e.textContent, top: e.getBoundingClientRect().top - body.getBoundingClientRect().top + body.scrollTop };
    }));
  }
  assert.deepEqual(stops.map((t) => t.name),
                   ['contato@brennow.example', 'www.brennow.example', 'jogos.brennow.example', 'OK']);
  for (let i = 1; i < 3; i++) assert.ok(stops[i].top > stops[i - 1].top, `${stops[i].name} is below ${stops[i - 1].name}`);
  // Escape: the focus is back on the key it came from.
  await page.keyboard.press('Escape');
  await page.waitForFunction(() => document.querySelectorAll('.overlay:not(.closed)').length === 0);
  assert.equal(await focused(page), 'Key 7', 'the focus is back on the key');
  await page.waitForFunction(() => document.querySelectorAll('.overlay').length === 0);
  assert.equal(await focused(page), 'Key 7', 'and stays there when the box has left the page');
  assert.deepEqual(page.errors, []);
}

s.run('about', async ({ url }) => {
  // A phone on its side: the box fits the window, its text scrolls.
  let context = await s.launch([], { viewport: { width: 640, height: 360 } });
  try {
    await played(context, url, (seen) => {
      assert.ok(seen.box.top >= 0 && seen.box.bottom <= seen.window, `the box within the window: ${JSON.stringify(seen)}`);
      assert.ok(seen.title.top >= 0, 'its title in sight');
      assert.ok(seen.ok.bottom <= seen.window, 'its OK in sight');
      assert.ok(seen.body.scroll > seen.body.client, `its text scrolls: ${JSON.stringify(seen.body)}`);
    });
  } finally {
    await context.close();
  }
  // A large window: the box is as tall as what it holds, and nothing scrolls.
  context = await s.launch([], { viewport: { width: 800, height: 800 } });
  try {
    await played(context, url, (seen) => {
      assert.equal(seen.body.scroll, seen.body.client, 'nothing scrolls');
      assert.ok(Math.abs(seen.box.height - seen.parts - 2) < 0.5, `as tall as its parts and border: ${JSON.stringify(seen)}`);
      assert.ok(seen.box.height < seen.window);
    });
  } finally {
    await context.close();
  }
}, { browser: false });
