// The message box and the About box are modal: the panel takes no input
// while one is up, the countdown goes on behind About, Enter or Esc or OK
// closes them, and only then does the event that opened them go on.
'use strict';
const s = require('./support.js');
const { assert } = s;

s.run('dialogs', async ({ context, url }) => {
  const page = await s.openGame(context, url);
  // Up to level 15 silently, then the cheater's message.
  for (let i = 0; i < 14; i++) await page.keyboard.press('NumpadAdd');
  await s.idle(page);
  assert.equal((await s.shown(page)).level, 'Security level: 15');
  await page.keyboard.press('NumpadAdd');
  const box = page.getByRole('alertdialog');
  await box.waitFor();
  assert.equal(await box.locator('h2').textContent(), 'Vantrel');
  assert.equal(await box.locator('.text').textContent(),
               'This is the maximum level for cheaters.\nFor go beyond this level you need to play.');
  // The panel takes nothing while the box is up: a click on a key, a level key.
  const before = await s.shown(page);
  await s.clickPanel(page, 30, 70);
  await page.keyboard.press('NumpadSubtract');
  await page.waitForTimeout(150);
  const during = await s.shown(page);
  assert.deepEqual(during.lit, before.lit);
  assert.equal(during.timer, false);
  assert.equal(await page.evaluate(() => window.vantrel.beeps || 0), 14, 'the beep comes after the box');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.querySelectorAll('.overlay').length === 0);
  await s.idle(page);
  assert.equal((await s.shown(page)).level, 'Security level: 15');
  assert.equal(await page.evaluate(() => window.vantrel.beeps), 15);

  // About: End opens it; the countdown goes on ticking behind it.
  await s.clickPanel(page, 30, 70);  // a key: the countdown starts
  await s.idle(page);
  assert.equal((await s.shown(page)).timer, true);
  await page.keyboard.press('End');
  const about = page.getByRole('dialog');
  await about.waitFor();
  const texts = await about.textContent();
  assert.match(texts, /Vantrel 1\.0/);
  assert.equal(await about.getByRole('link').count(), 3);
  assert.equal(await about.getByRole('link').first().getAttribute('href'), 'mailto:contato@brennow.example');
  await page.waitForFunction(() => document.querySelectorAll('#access .sr')[1].textContent === '03:19',
                             null, { timeout: 3000 });
  assert.equal(await page.locator('.overlay').count(), 1, 'About is still up');
  await page.keyboard.press('Escape');
  await page.waitForFunction(() => document.querySelectorAll('.overlay').length === 0);
  // The icon opens it too; its OK button closes it.
  const icon = await page.evaluate(() => [0, 1].map((p) => window.Module._vantrel_box(window.vantrelIds.part.aboutIcon, p)));
  await s.clickPanel(page, icon[0] + 5, icon[1] + 5);
  await about.waitFor();
  await about.getByRole('button', { name: 'OK' }).click();
  await page.waitForFunction(() => document.querySelectorAll('.overlay').length === 0);
  assert.deepEqual(page.errors.filter((e) => !e.includes('404')), []);
});
