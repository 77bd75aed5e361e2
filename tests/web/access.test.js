// What assistive technology finds on the page: the 15 keys as buttons
// "Key 1".."Key 15", pressed while their latch is lit, NEXT LEVEL (disabled
// until a board is solved), "About Vantrel", the level, the countdown and
// the lock status as text; a button's press does what a click does; the
// message box is an alert dialog.
'use strict';
const s = require('./support.js');
const { assert } = s;

s.run('access', async ({ context, url }) => {
  const page = await s.openGame(context, url);
  for (let k = 1; k <= 15; k++) assert.equal(await page.getByRole('button', { name: `Key ${k}`, exact: true }).count(), 1);
  assert.equal(await page.getByRole('button', { name: 'NEXT LEVEL' }).getAttribute('aria-disabled'), 'true');
  assert.equal(await page.getByRole('button', { name: 'About Vantrel' }).count(), 1);
  assert.equal(await page.getByRole('status').first().textContent(), 'Security level: 1');
  assert.equal(await page.getByRole('timer').textContent(), '3:20');
  assert.equal(await page.getByRole('timer').getAttribute('aria-label'), 'Time left');
  const before = (await s.shown(page)).lit;
  for (let k = 1; k <= 15; k++) {
    const pressed = await page.getByRole('button', { name: `Key ${k}`, exact: true }).getAttribute('aria-pressed');
    assert.equal(pressed, String(before[k - 1]));
  }
  // A press through the accessible button (no pointer: detail 0) presses the key.
  await page.getByRole('button', { name: 'Key 3', exact: true }).evaluate((b) => b.click());
  await s.idle(page);
  assert.equal((await s.shown(page)).timer, true);
  assert.deepEqual(await page.evaluate(() => window.vantrel.asked), ['QUORBE04']);
  // The About button opens the About dialog.
  await page.getByRole('button', { name: 'About Vantrel' }).evaluate((b) => b.click());
  await page.getByRole('dialog').waitFor();
  await page.keyboard.press('Escape');
  await page.waitForFunction(() => document.querySelectorAll('.overlay').length === 0);
  // The cheater's message reads as an alert dialog with its text.
  for (let i = 0; i < 15; i++) await page.keyboard.press('NumpadAdd');
  const alert = page.getByRole('alertdialog', { name: 'Vantrel' });
  await alert.waitFor();
  assert.match(await alert.getAttribute('aria-describedby'), /^text\d+$/);
  await page.keyboard.press('Escape');
  await page.waitForFunction(() => document.querySelectorAll('.overlay').length === 0);
  assert.deepEqual(page.errors.filter((e) => !e.includes('404')), []);
});
