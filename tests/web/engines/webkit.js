// WebKitGTK: Debian's WebKitWebDriver (WebDriver classic) starts MiniBrowser
// --automation, which has no headless mode, on a private Xvfb server; driven
// by selenium-webdriver through the driver's address (selenium's own driver
// manager never runs). The device pixel ratio is GDK_SCALE's, so whole numbers
// only; MiniBrowser's window is at least 447 CSS pixels wide. Its warnings
// (no sound device, no session bus) are shown with VANTREL_WEBKIT_LOG=1.
'use strict';
const { spawn } = require('node:child_process');
const fs = require('node:fs');
const net = require('node:net');
const { Builder } = require('selenium-webdriver');
const { Origin } = require('selenium-webdriver/lib/input');
const { PageBase } = require('./page.js');

const driverPath = process.env.VANTREL_WEBKIT_DRIVER || '/usr/bin/WebKitWebDriver';
const browserPath = process.env.VANTREL_MINIBROWSER || '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
const MIN_WIDTH = 447;

// WebDriver classic has no script that runs before the page's own, so the
// test server puts one at the top of each page it serves (see support.js):
// it records the page's errors and runs the scripts of addInitScript.
const initScripts = [];
const recorder = `window.__vantrelErrors = [];
window.addEventListener('error', (e) => {
  if (e.error !== undefined || e.message) window.__vantrelErrors.push(['pageerror', String(e.error || e.message)]);
});
window.addEventListener('unhandledrejection', (e) => window.__vantrelErrors.push(['pageerror', String(e.reason)]));
{ const error = console.error.bind(console);
  console.error = (...a) => { window.__vantrelErrors.push(['console', a.map(String).join(' ')]); error(...a); }; }`;
function htmlPrelude() {
  return `<script>${recorder}\n${initScripts.join('\n')}</script>`;
}

// WebDriver's key values for the names Playwright presses.
const KEYS = {
  Enter: '\uE007', Escape: '\uE00C', Tab: '\uE004', Space: ' ', Backspace: '\uE003', Delete: '\uE017',
  ArrowLeft: '\uE012', ArrowUp: '\uE013', ArrowRight: '\uE014', ArrowDown: '\uE015',
  Home: '\uE011', End: '\uE010', PageUp: '\uE00E', PageDown: '\uE00F', Insert: '\uE016',
  Shift: '\uE008', Control: '\uE009', Alt: '\uE00A', Meta: '\uE03D',
  NumpadAdd: '\uE025', NumpadSubtract: '\uE027', NumpadMultiply: '\uE024', NumpadDivide: '\uE029',
  NumpadEnter: '\uE007', Equal: '=', Minus: '-', Comma: ',', Period: '.', Slash: '/',
  F1: '\uE031', F2: '\uE032', F3: '\uE033', F4: '\uE034', F5: '\uE035', F6: '\uE036',
};
function keyValue(name) {
  if (KEYS[name] !== undefined) return KEYS[name];
  if (/^Key[A-Z]$/.test(name)) return name.slice(3).toLowerCase();
  if (/^Digit\d$/.test(name)) return name.slice(5);
  if (/^Numpad\d$/.test(name)) return String.fromCharCode(0xE01A + Number(name.slice(6)));
  if ([...name].length === 1) return name;
  throw new Error(`webkit: no WebDriver key for "${name}"`);
}

function freePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.on('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

// A private X server; its display number comes back on a pipe.
function startXvfb() {
  return new Promise((resolve, reject) => {
    const x = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '2048x2560x24', '-nolisten', 'tcp', '-noreset'],
                    { stdio: ['ignore', 'ignore', 'pipe', 'pipe'] });
    let number = '', log = '';
    x.stderr.on('data', (d) => { log += d; });
    x.stdio[3].on('data', (d) => {
      number += d;
      if (number.includes('\n')) resolve({ process: x, display: `:${number.trim()}` });
    });
    x.on('exit', (code) => reject(new Error(`Xvfb exited (${code}): ${log}`)));
  });
}

function focusWindow(display) {
  return new Promise((resolve, reject) => {
    const tool = spawn('xdotool', ['search', '--sync', '--onlyvisible', '--class', 'MiniBrowser', 'windowfocus', '--sync', '%1'],
                       { env: { ...process.env, DISPLAY: display }, stdio: ['ignore', 'ignore', 'inherit'] });
    tool.on('error', reject);
    tool.on('exit', (code) => (code === 0 ? resolve() : reject(new Error(`xdotool windowfocus: exit ${code}`))));
  });
}

// Whether a socket listening on the port is one of the process's own: a port
// found free can be taken by another program before the driver binds it, and
// an answer on it would then come from that program.
function listensOn(pid, port) {
  const hex = port.toString(16).toUpperCase().padStart(4, '0');
  const inodes = new Set();
  for (const table of ['/proc/net/tcp', '/proc/net/tcp6']) {
    let text = '';
    try { text = fs.readFileSync(table, 'utf8'); } catch (e) { continue; }
    for (const line of text.split('\n').slice(1)) {
      const f = line.trim().split(/\s+/);
      if (f.length > 9 && f[1].endsWith(`:${hex}`) && f[3] === '0A') inodes.add(f[9]);
    }
  }
  let fds = [];
  try { fds = fs.readdirSync(`/proc/${pid}/fd`); } catch (e) { return false; }
  return fds.some((fd) => {
    try { return inodes.has(/^socket:\[(\d+)\]$/.exec(fs.readlinkSync(`/proc/${pid}/fd/${fd}`))?.[1]); } catch (e) { return false; }
  });
}

// Waits until the driver answers on its own port; false when it ended first
// (its port was taken meanwhile). A loaded machine may take a while.
async function waitForDriver(url, port, child) {
  const deadline = Date.now() + 60000;
  while (Date.now() < deadline) {
    if (child.exitCode !== null || child.signalCode !== null) return false;
    try {
      const r = await fetch(`${url}/status`);
      if (r.ok && listensOn(child.pid, port)) return true;
    } catch (e) { /* not listening yet */ }
    await new Promise((resolve) => setTimeout(resolve, 25));
  }
  throw new Error('WebKitWebDriver did not answer');
}

class WebKitPage extends PageBase {
  constructor(driver, context) {
    super();
    this.driver = driver;
    this.owner = context;
    this.at = [0, 0];
    const act = () => driver.actions({ async: true });
    const move = (x, y) => ({ x: Math.round(x), y: Math.round(y), duration: 0, origin: Origin.VIEWPORT });
    this.mouse = {
      move: async (x, y) => { this.at = [x, y]; await act().move(move(x, y)).perform(); },
      down: async (o = {}) => {
        await this.spaced(...this.at);
        await act().move(move(...this.at)).press(button(o)).perform();
        this.pressed(...this.at);
      },
      up: async (o = {}) => { await act().move(move(...this.at)).release(button(o)).perform(); },
      click: async (x, y, o = {}) => {
        this.at = [x, y];
        const count = o.clickCount || 1;
        if (count === 1) await this.spaced(x, y);
        let chain = act().move(move(x, y));
        for (let i = 0; i < count; i++) chain = chain.press(button(o)).release(button(o));
        await chain.perform();
        this.pressed(x, y);
      },
    };
    this.keyboard = this.withChords({
      down: (k) => act().keyDown(keyValue(k)).perform(),
      up: (k) => act().keyUp(keyValue(k)).perform(),
      press: (k) => act().keyDown(keyValue(k)).keyUp(keyValue(k)).perform(),
    });
  }

  context() { return this.owner; }

  // The errors the page recorded since the last look, as page events.
  report(errors) {
    for (const [kind, text] of errors || []) {
      if (kind === 'pageerror') this.emit('pageerror', new Error(text));
      else this.emit('console', { type: () => 'error', text: () => text });
    }
  }
  async collect() {
    this.report(await this.driver.executeScript('return (window.__vantrelErrors || []).splice(0);').catch(() => []));
  }

  async goto(url) {
    await this.collect();
    await this.driver.get(url);
  }
  async reload() {
    await this.collect();
    await this.driver.navigate().refresh();
  }
  title() { return this.driver.getTitle(); }
  // The only window of its X server, which has no window manager: nothing to raise.
  async bringToFront() {}

  // The function's source runs in the page; a promise is awaited there.
  async evaluate(fn, arg) {
    const r = await this.driver.executeAsyncScript(`
      const done = arguments[arguments.length - 1];
      const take = () => (window.__vantrelErrors || []).splice(0);
      Promise.resolve().then(() => (0, eval)('(' + arguments[0] + ')')(arguments[1])).then(
        (v) => done({ value: v === undefined ? null : v, e: take() }),
        (x) => done({ thrown: String((x && x.stack) || x), e: take() }));`, fn.toString(), arg === undefined ? null : arg);
    this.report(r.e);
    if (r.thrown !== undefined) throw new Error(`in the page: ${r.thrown}`);
    return r.value;
  }

  // Polled in the page every 16 ms, one WebDriver call in all.
  async waitForFunction(fn, arg, options = {}) {
    const timeout = options.timeout ?? 30000;
    const r = await this.driver.executeAsyncScript(`
      const done = arguments[arguments.length - 1];
      const take = () => (window.__vantrelErrors || []).splice(0);
      const test = (0, eval)('(' + arguments[0] + ')'), arg = arguments[1], end = performance.now() + arguments[2];
      const step = () => Promise.resolve().then(() => test(arg)).then((v) => {
        if (v) done({ e: take() });
        else if (performance.now() > end) done({ timedOut: true, e: take() });
        else setTimeout(step, 16);
      }, (x) => done({ thrown: String((x && x.stack) || x), e: take() }));
      step();`, fn.toString(), arg === undefined ? null : arg, timeout);
    this.report(r.e);
    if (r.thrown !== undefined) throw new Error(`in the page: ${r.thrown}`);
    if (r.timedOut) throw new Error(`waitForFunction: ${timeout} ms exceeded waiting for ${fn}`);
  }

  async addInitScript(fn, arg) {
    initScripts.push(typeof fn === 'function' ? `(${fn})(${JSON.stringify(arg === undefined ? null : arg)});` : String(fn));
  }
  // After two frames, so that the page's last drawing is on the screen.
  async screenshot() {
    await this.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
    return Buffer.from(await this.driver.takeScreenshot(), 'base64');
  }
}
const button = (o) => ({ left: 0, middle: 1, right: 2 }[o.button || 'left']);

// What each open window stops (its driver, its X server) if the test ends early.
const running = new Set();
process.on('exit', () => { for (const stop of running) stop(); });
for (const [signal, code] of [['SIGINT', 130], ['SIGTERM', 143], ['SIGHUP', 129]]) process.on(signal, () => process.exit(code));

// One MiniBrowser window: viewport in CSS pixels (at least 447 wide; the
// default 400 x 600 becomes 447 x 600), device pixel ratio a whole number.
async function launch(options = {}) {
  const scale = options.deviceScaleFactor || 1;
  if (!Number.isInteger(scale)) throw new Error(`webkit: device pixel ratio ${scale} is not a whole number (GDK_SCALE)`);
  if (options.hasTouch || options.isMobile) throw new Error('webkit: WebKitGTK\'s WebDriver has no touch or mobile emulation');
  const wanted = options.viewport || { width: MIN_WIDTH, height: 600 };
  if (wanted.width < MIN_WIDTH) throw new Error(`webkit: MiniBrowser's viewport is at least ${MIN_WIDTH} CSS pixels wide`);

  const children = [];
  const stop = () => { for (const c of children.reverse()) if (c.exitCode === null) c.kill(); };
  running.add(stop);
  const x = await startXvfb();
  children.push(x.process);
  let port, server, url;
  for (let attempt = 1; ; attempt++) {
    port = await freePort();
    server = spawn(driverPath, [`--port=${port}`], {
      env: { ...process.env, DISPLAY: x.display, GDK_SCALE: String(scale), GDK_DPI_SCALE: '1' },
      stdio: ['ignore', 'ignore', process.env.VANTREL_WEBKIT_LOG ? 'inherit' : 'ignore'],
    });
    children.push(server);
    url = `http://127.0.0.1:${port}`;
    try {
      if (await waitForDriver(url, port, server)) break;
    } catch (e) {
      stop();
      running.delete(stop);
      throw e;
    }
    if (attempt === 5) {
      stop();
      running.delete(stop);
      throw new Error(`WebKitWebDriver ended before it answered, ${attempt} times (exit ${server.exitCode})`);
    }
  }
  let driver;
  try {
    driver = await new Builder().usingServer(url).withCapabilities({
      browserName: 'MiniBrowser',
      'webkitgtk:browserOptions': { binary: browserPath, args: ['--automation'] },
    }).build();
    await driver.manage().setTimeouts({ script: 300000, pageLoad: 60000 });
    // The viewport is the window less its toolbar; the X server resizes the
    // window a moment after setRect returns, so its size is read once steady.
    const win = driver.manage().window();
    const viewport = async () => {
      let size = [];
      for (let i = 0; i < 100; i++) {
        const seen = await driver.executeScript('return [innerWidth, innerHeight];');
        if (String(seen) === String(size)) return seen;
        size = seen;
        await new Promise((resolve) => setTimeout(resolve, 50));
      }
      return size;
    };
    await win.setRect({ width: wanted.width, height: wanted.height });
    const [iw, ih] = await viewport();
    if (iw !== wanted.width || ih !== wanted.height) {
      const rect = await win.getRect();
      await win.setRect({ width: rect.width + wanted.width - iw, height: rect.height + wanted.height - ih });
      for (let i = 0; i < 100 && String(await viewport()) !== String([wanted.width, wanted.height]); i++) {
        await new Promise((resolve) => setTimeout(resolve, 50));
      }
    }
    // With no window manager the X server's focus follows the pointer, which
    // rests in the middle of the screen: give the window the focus outright,
    // as a player's click on it would (else nothing in the page matches :focus).
    await focusWindow(x.display);
    const got = await viewport();
    if (options.viewport && String(got) !== String([wanted.width, wanted.height])) {
      throw new Error(`webkit: a viewport of ${got.join(' x ')} where ${wanted.width} x ${wanted.height} was asked for`);
    }
  } catch (e) {
    if (driver) await driver.quit().catch(() => {});
    stop();
    throw e;
  }
  const context = {
    engine: 'webkit',
    pages: () => [page],
    newPage: async () => page,
    close: async () => {
      await driver.quit().catch(() => {});
      stop();
      running.delete(stop);
      initScripts.length = 0;
    },
  };
  const page = new WebKitPage(driver, context);
  return context;
}

module.exports = { name: 'webkit', launch, htmlPrelude };
