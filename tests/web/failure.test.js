// A module that fails tells the player: however the WebAssembly module stops
// -- Emscripten's abort, an error out of a call the page makes into it, an
// error as it wakes from a sleep inside a box -- the page says in words that
// the game stopped, as an alert dialog whose Reload button has the focus,
// takes no more input, and Reload brings back a page that plays.
'use strict';
const fs = require('node:fs');
const s = require('./support.js');
const { assert } = s;

const axeSource = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');

// Each way to stop the module, done in the page by the engine's own means.
const failures = [
  {
    name: 'Emscripten aborts (memory it cannot grow)',
    // The glue's own allocator, a global of the page's script in every
    // Emscripten (newer ones no longer put it on Module).
    stop: () => { try { window._malloc(1 << 30); } catch (e) { /* the abort's own error */ } },
    reload: 'Enter',
  },
  {
    name: 'a call the page makes into the module throws',
    stop: () => {
      window.Module._vantrel_run = () => { throw new WebAssembly.RuntimeError('unreachable'); };
      const canvas = document.getElementById('panel');
      const r = canvas.getBoundingClientRect(), z = window.vantrelBoot.layout.zoom;
      const init = { bubbles: true, button: 0, detail: 1, clientX: r.left + (window.Module._vantrel_box(window.vantrelIds.part.firstKey, 0) + 4) * z,
                     clientY: r.top + (window.Module._vantrel_box(window.vantrelIds.part.firstKey, 1) + 4) * z };
      canvas.dispatchEvent(new MouseEvent('mousedown', init));
    },
    reload: 'click',
  },
  {
    name: 'the module throws as it wakes inside the About box',
    about: true,
    stop: () => { window.vantrel.takeInput = () => { throw new Error('the page failed the module'); }; },
    reload: 'Space',
  },
];

async function settled(page, test) {
  for (const until = Date.now() + 30000; ;) {
    try {
      if (await page.evaluate(test)) return;
    } catch (e) { /* the page is between documents */ }
    if (Date.now() > until) throw new Error(`not within 30 s: ${test}`);
    await page.waitForTimeout(50);
  }
}

s.run('failure', async ({ context, url }) => {
  for (const f of failures) {
    const page = await s.openGame(context, url);
    if (f.about) {
      await page.keyboard.press('End');
      await page.getByRole('dialog').waitFor();
    }
    await page.evaluate(f.stop);

    const notice = page.getByRole('alertdialog');
    await notice.waitFor();
    assert.match(await notice.textContent(), /stopped because of an error/, f.name);
    const seen = await page.evaluate(() => {
      const dialog = document.querySelector('[role=alertdialog]');
      const title = document.getElementById(dialog.getAttribute('aria-labelledby'));
      return { title: title && title.textContent, focus: document.activeElement.textContent,
               inDialog: dialog.contains(document.activeElement), boxes: document.querySelectorAll('.overlay').length,
               panelInert: document.getElementById('game').inert };
    });
    assert.equal(seen.title, 'Vantrel', `${f.name}: the dialog's name`);
    assert.ok(seen.inDialog && seen.focus === 'Reload', `${f.name}: Reload has the focus (${seen.focus})`);
    assert.equal(seen.boxes, 0, `${f.name}: no box of the game left over the notice`);
    assert.ok(seen.panelInert, `${f.name}: the panel takes no input`);
    const errors = page.errors.length;
    assert.ok(errors > 0, `${f.name}: the failure is logged`);
    if (f === failures[0]) {
      assert.deepEqual(await page.evaluate(async (source) => {
        if (!window.axe) (0, eval)(source);
        const found = await window.axe.run(document, { resultTypes: ['violations'] });
        return found.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
      }, axeSource), [], 'axe-core on the notice');
      await s.part('the notice in the accessibility tree', ['chromium'],
                   'the tree is read through Chromium\'s DevTools protocol; the other engines\' drivers give none', async () => {
        const alert = s.findNode(await s.accessibilityTree(page), (n) => n.role === 'alertdialog');
        assert.ok(alert, 'an alert dialog');
        assert.equal(alert.name, 'Vantrel');
        assert.match(alert.description, /stopped because of an error/);
        assert.equal(alert.props.modal, true);
        assert.equal(s.findNode(alert, (n) => n.role === 'button' && n.name === 'Reload').props.focused, true);
      });
    }

    // Input now goes nowhere and fails nothing.
    await page.evaluate(() => { window.vantrel.asked.length = 0; window.__before = true; });
    await page.keyboard.press('NumpadAdd');
    await s.clickPanel(page, 20, 20);
    assert.deepEqual(await page.evaluate(() => window.vantrel.asked), []);
    assert.equal(await notice.count(), 1);

    // Reload, by the keyboard (Tab reaches it again after a click elsewhere)
    // or the mouse, brings back a page that plays.
    if (f.reload === 'click') {
      await page.getByRole('button', { name: 'Reload' }).click();
    } else {
      await page.keyboard.press('Tab');
      assert.equal(await page.evaluate(() => document.activeElement.id), 'reload', `${f.name}: Tab reaches Reload`);
      await page.keyboard.press(f.reload);
    }
    await settled(page, () => !window.__before && window.vantrel && window.vantrel.firstPaint >= 0);
    assert.equal(await page.evaluate(() => document.getElementById('failed').hidden), true, `${f.name}: a fresh page`);
    const k = await s.darkKey(page);
    const box = await page.evaluate((k) => [0, 1].map((p) => window.Module._vantrel_box(window.vantrelIds.part.firstKey + k - 1, p)), k);
    await s.clickPanel(page, box[0] + 3, box[1] + 3);
    await s.idle(page);
    assert.equal((await s.shown(page)).lit[k - 1], true, `${f.name}: after Reload, key ${k} lights its latch`);
    assert.deepEqual(page.errors.slice(errors).filter((e) => !e.includes('404')), [], `${f.name}: after Reload`);
    console.log(`# ${f.name}: told, reloaded, plays`);
  }
});
