// What assistive technology finds on the page, read from Chromium's own
// accessibility tree, against the desktop's reading of its window: the
// level, the countdown (a timer described as the time left) and the lock
// status as plain texts that announce nothing themselves, what each event did
// in a polite log beside them; the keys "Key 1".."Key 15" as buttons in a
// grid of three rows of five, pressed while their latch is lit (as the
// pixels show it); NEXT LEVEL unavailable
// until the board is solved; "About Vantrel". A level solved through the
// buttons alone ends as a click would end it; the About window and the
// messages are dialogs with their titles and texts.
'use strict';
const s = require('./support.js');
const { assert } = s;

// The panel's parts as the tree gives them, in their order.
async function parts(page) {
  const tree = await s.accessibilityTree(page);
  const panel = s.findNode(tree, (n) => n.role === 'group' && n.name === 'Vantrel');
  assert.ok(panel, 'the panel is a group named after the game');
  // The keys' grid: three rows of five cells, each holding its key, read here in its place as its keys.
  const flat = panel.children.flatMap((n) => {
    if (n.role !== 'grid') return [n];
    assert.deepEqual(n.children.map((row) => [row.role, row.children.map((cell) => cell.role)]),
                     Array(3).fill(['row', Array(5).fill('gridcell')]), 'the keys are a grid of three rows of five');
    return n.children.flatMap((row) => row.children.flatMap((cell) => cell.children));
  });
  return flat.map((n) => ({ role: n.role, name: n.name, description: n.description, text: s.textOf(n), props: n.props }));
}
// What each event said, last first.
async function said(page) {
  const log = s.findNode(await s.accessibilityTree(page), (n) => n.role === 'log');
  assert.ok(log, 'a log');
  assert.equal(log.props.live, 'polite', 'the log is read politely');
  return log.children.map(s.textOf).reverse();
}

const keysOf = (read) => read.filter((p) => /^Key \d+$/.test(p.name));
const pressedOf = (read) => keysOf(read).map((p) => p.props.pressed === 'true');
const named = (read, name) => read.find((p) => p.name === name);

async function pressButton(page, name, options = { idle: true }) {
  await page.getByRole('button', { name, exact: true }).evaluate((b) => b.click());  // no pointer: detail 0
  if (options.idle) await s.idle(page);
}

s.run('access', async ({ context, url }) => {
  const rules = s.oracle();
  try {
    const page = await s.openGame(context, url);
    assert.equal(await page.title(), 'Vantrel');

    // After the deal.
    let read = await parts(page);
    const reading = read.map((p) => [p.role, p.name, p.description, p.text]);
    const expected = [['generic', '', '', 'Security level: 1'], ['timer', '', 'Time left', '3:20'], ['generic', '', '', 'Locked']];
    for (let k = 1; k <= 15; k++) expected.push(['button', `Key ${k}`, '', '']);
    expected.push(['button', 'NEXT LEVEL', '', ''], ['button', 'About Vantrel', '', ''], ['generic', '', '', '']);  // the banner, empty
    assert.deepEqual(reading, expected);
    for (const p of read) assert.equal(p.props.live, undefined, `${p.name || p.text} announces nothing itself`);
    assert.equal((await said(page))[0], `Security level: 1. Lit: ${pressedOf(read).flatMap((l, k) => (l ? [k + 1] : [])).join(', ')}`,
                 'the first deal is said');
    assert.equal(named(read, 'NEXT LEVEL').props.disabled, true, 'NEXT LEVEL is unavailable');
    assert.notEqual(named(read, 'Key 1').props.disabled, true);
    assert.notEqual(named(read, 'About Vantrel').props.disabled, true);
    assert.deepEqual(pressedOf(read), await s.lightsOnCanvas(page), 'pressed while lit, as the pixels show');
    assert.ok(pressedOf(read).some((l) => l), 'a dealt board is never solved');

    // A press through a button is a click: the countdown starts, the key
    // sounds, and the board follows the rule table.
    let before = s.board(pressedOf(read));
    let want = await rules.ask(`apply 1 ${before} 3`);
    await pressButton(page, 'Key 3');
    read = await parts(page);
    assert.equal(s.board(pressedOf(read)), want);
    assert.deepEqual(pressedOf(read), await s.lightsOnCanvas(page));
    const lit = pressedOf(read).flatMap((l, k) => (l ? [k + 1] : []));
    assert.equal((await said(page))[0], lit.length ? `Lit: ${lit.join(', ')}` : 'Unlocked. ACCESS AUTORIZED');
    assert.equal((await s.shown(page)).timer, true);
    assert.deepEqual(await page.evaluate(() => window.vantrel.asked), ['QUORBE04']);

    // Level 1 solved through the buttons alone, each press against the table.
    for (let presses = 0; read.find((p) => p.text === 'Locked'); presses++) {
      assert.ok(presses < 40, 'solved within 40 presses');
      before = s.board(pressedOf(read));
      const key = await rules.ask(`best 1 ${before}`);
      want = await rules.ask(`apply 1 ${before} ${key}`);
      await pressButton(page, `Key ${key}`);
      read = await parts(page);
      assert.equal(s.board(pressedOf(read)), want, `key ${key} on ${before}`);
    }
    assert.deepEqual(read.slice(0, 3).map((p) => p.text), ['Security level: 1', (await s.shown(page)).countdown, 'Unlocked']);
    assert.equal(read[read.length - 1].text, 'ACCESS AUTORIZED', 'the banner, last');
    assert.equal((await said(page))[0], 'Unlocked. ACCESS AUTORIZED');
    assert.notEqual(named(read, 'NEXT LEVEL').props.disabled, true, 'NEXT LEVEL is available once solved');
    assert.equal((await s.shown(page)).timer, false, 'the unlock stops the countdown');
    await pressButton(page, 'NEXT LEVEL');
    read = await parts(page);
    assert.equal(read[0].text, 'Security level: 2');
    assert.match((await said(page))[0], /^Security level: 2\. Lit: \d+(, \d+)*$/);
    assert.equal(read[2].text, 'Locked');
    assert.equal(named(read, 'NEXT LEVEL').props.disabled, true);
    assert.deepEqual(pressedOf(read), await s.lightsOnCanvas(page));

    // The About button opens the About window, a modal dialog named by its caption.
    await pressButton(page, 'About Vantrel', { idle: false });  // the game waits for the window to close
    await page.getByRole('dialog').waitFor();
    let tree = await s.accessibilityTree(page);
    const about = s.findNode(tree, (n) => n.role === 'dialog');
    assert.equal(about.name, await page.evaluate(() => window.Module.UTF8ToString(window.Module._vantrel_text(2)).trim()));
    assert.equal(about.props.modal, true);
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => document.querySelectorAll('.overlay').length === 0);

    // The cheater's message: an alert dialog titled with the game's name,
    // described by its text.
    for (let i = 0; i < 15; i++) await page.keyboard.press('NumpadAdd');
    await page.getByRole('alertdialog').waitFor();
    tree = await s.accessibilityTree(page);
    const alert = s.findNode(tree, (n) => n.role === 'alertdialog');
    assert.equal(alert.name, 'Vantrel');
    // The accessible description is the text with its line breaks as spaces.
    assert.equal(alert.description, (await page.locator('.message .text').textContent()).replace(/\s+/g, ' '));
    assert.ok(alert.description.length > 10, `described: ${alert.description}`);
    assert.equal(alert.props.modal, true);
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => document.querySelectorAll('.overlay').length === 0);
    assert.deepEqual(page.errors.filter((e) => !e.includes('404')), []);
  } finally {
    rules.close();
  }
}, { engines: ['chromium'],
     why: 'reads the accessibility tree through Chromium\'s DevTools protocol; WebDriver gives no tree, '
          + 'only an element\'s computed role and name' });
