// The page by the standard audits: axe-core finds nothing in four states
// (loaded, after a press, About open, a message box open); the page has one
// heading, a description, a favicon and the About box's language; nothing
// moves while it loads, and the module is fetched once.
'use strict';
const fs = require('node:fs');
const s = require('./support.js');
const { assert } = s;

const axeSource = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');

async function violations(page) {
  const found = await page.evaluate(async (source) => {
    if (!window.axe) (0, eval)(source);
    const result = await window.axe.run(document, { resultTypes: ['violations'] });
    return result.violations.map((v) => `${v.id} (${v.impact}): ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
  }, axeSource);
  return found;
}

s.run('audit', async ({ context, url, served }) => {
  const page = await s.openGame(context, url, {
    // Every layout shift from the first paint on, where the engine reports them.
    beforeLoad: (p) => p.addInitScript(() => {
      window.vantrelShifts = null;
      if (window.PerformanceObserver && (PerformanceObserver.supportedEntryTypes || []).includes('layout-shift')) {
        window.vantrelShifts = 0;
        new PerformanceObserver((list) => {
          for (const e of list.getEntries()) if (!e.hadRecentInput) window.vantrelShifts += e.value;
        }).observe({ type: 'layout-shift', buffered: true });
      }
    }),
  });
  assert.deepEqual(await violations(page), [], 'loaded');

  const head = await page.evaluate(() => ({
    h1: Array.from(document.querySelectorAll('h1')).map((h) => h.textContent),
    description: (document.querySelector('meta[name=description]') || {}).content || '',
    lang: document.documentElement.lang,
  }));
  assert.deepEqual(head.h1, ['Vantrel']);
  assert.ok(head.description.length > 20, head.description);
  assert.equal(head.lang, 'en');
  const favicon = await page.evaluate(async () => {
    const r = await fetch('favicon.ico');
    return { ok: r.ok, type: r.headers.get('content-type'), bytes: (await r.arrayBuffer()).byteLength };
  });
  assert.ok(favicon.ok && favicon.bytes > 0, JSON.stringify(favicon));

  const [x, y] = await page.evaluate((k) => [0, 1].map((p) => window.Module._vantrel_box(window.vantrelIds.part.firstKey + k - 1, p)), await s.darkKey(page));
  await s.clickPanel(page, x + 3, y + 3);
  await s.idle(page);
  assert.equal((await s.shown(page)).timer, true);
  assert.deepEqual(await violations(page), [], 'after a press');

  await page.keyboard.press('End');
  await page.waitForFunction(() => document.querySelectorAll('.overlay').length === 1);
  assert.deepEqual(await page.evaluate(() => Array.from(document.querySelectorAll('.overlay [role=dialog]'))
    .map((d) => d.lang)), ['pt-BR']);
  assert.deepEqual(await violations(page), [], 'About open');
  await page.keyboard.press('Escape');
  await page.waitForFunction(() => document.querySelectorAll('.overlay').length === 0);
  await s.idle(page);

  for (let i = 0; i < 15; i++) await page.keyboard.press('NumpadAdd');
  await page.waitForFunction(() => document.querySelectorAll('.overlay [role=alertdialog]').length === 1);
  // The message is the game's English text: no language of its own.
  assert.equal(await page.evaluate(() => document.querySelector('[role=alertdialog]').lang), '');
  assert.deepEqual(await violations(page), [], 'a message box open');

  // Nothing moved (where the engine measures it) and the script, with the module, came once.
  await s.part('layout shift', ['chromium'], 'only Chromium reports layout-shift entries',
               async () => assert.equal(await page.evaluate(() => window.vantrelShifts), 0, 'layout shift'));
  assert.deepEqual(await page.evaluate(() => performance.getEntriesByType('resource')
    .map((e) => new URL(e.name).pathname).filter((p) => /\.(js|wasm)$/.test(p) && p !== '/sw.js')), ['/vantrel.js']);
  await s.part('one download', ['chromium', 'firefox'], 'WebKit\'s service worker does not use the page\'s HTTP cache',
               async () => assert.equal(served.filter((f) => f.name === '/vantrel.js').length, 1));
  assert.deepEqual(page.errors, []);
});
