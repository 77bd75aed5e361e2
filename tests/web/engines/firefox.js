// Debian's Firefox ESR, headless, driven over WebDriver BiDi by puppeteer-core
// (no browser download, no geckodriver). Sound plays only with a sound
// server: CTest runs these tests under tests/support/with-sound-server.
'use strict';
const puppeteer = require('puppeteer-core');
const { PageBase } = require('./page.js');

const executablePath = process.env.VANTREL_FIREFOX || '/usr/bin/firefox-esr';

class FirefoxPage extends PageBase {
  constructor(raw, context) {
    super();
    this.raw = raw;
    this.owner = context;
    let at = [0, 0];
    this.mouse = {
      move: async (x, y, o) => { at = [x, y]; await raw.mouse.move(x, y, o); },
      down: async (o) => { await this.spaced(...at); await raw.mouse.down(o); this.pressed(...at); },
      up: (o) => raw.mouse.up(o),
      click: async (x, y, o = {}) => {
        at = [x, y];
        if (!o.clickCount || o.clickCount === 1) await this.spaced(x, y);
        await raw.mouse.click(x, y, o);
        this.pressed(x, y);
      },
    };
    this.touchscreen = raw.touchscreen;
    // Puppeteer's names over BiDi, less the space bar's name.
    const name = (k) => (k === 'Space' ? ' ' : k);
    this.keyboard = this.withChords({
      down: (k) => raw.keyboard.down(name(k)),
      up: (k) => raw.keyboard.up(name(k)),
      press: (k) => raw.keyboard.press(name(k)),
    });
    raw.on('pageerror', (e) => this.emit('pageerror', e));
    raw.on('console', (m) => this.emit('console', { type: () => m.type(), text: () => m.text() }));
  }

  context() { return this.owner; }

  // Headless Firefox gives the window focus only on window.focus() (with
  // dom.disable_window_flip off); without it nothing matches :focus.
  async focusWindow() { await this.raw.evaluate(() => window.focus()); }
  async goto(url) {
    await this.raw.goto(url, { waitUntil: 'load' });
    await this.focusWindow();
  }
  async reload() {
    await this.raw.reload({ waitUntil: 'load' });
    await this.focusWindow();
  }
  title() { return this.raw.title(); }
  bringToFront() { return this.raw.bringToFront(); }
  evaluate(fn, arg) { return this.raw.evaluate(fn, arg); }
  // Playwright's order of arguments: (fn, arg, options); polled each frame.
  async waitForFunction(fn, arg, options = {}) {
    await this.raw.waitForFunction(fn, { timeout: options.timeout ?? 30000, polling: options.polling || 'raf' }, arg);
  }
  async addInitScript(fn, arg) { await this.raw.evaluateOnNewDocument(fn, arg); }
  async screenshot() { return Buffer.from(await this.raw.screenshot({ type: 'png' })); }
}

// One Firefox per test process; each launch is a new user context of it (its
// own cookies, storage, caches and service workers, as a new profile would
// have), which saves Firefox's start-up, seconds each time.
// Service workers can be turned off only for the whole browser (a
// preference), so a launch that blocks them gets a Firefox of its own.
const shared = new Map();  // blocks service workers -> browser
function firefox(blockWorkers) {
  if (!shared.has(blockWorkers)) {
    shared.set(blockWorkers, puppeteer.launch({
      browser: 'firefox',
      executablePath,
      headless: true,
      defaultViewport: null,
      extraPrefsFirefox: {
        'dom.disable_window_flip': false,
        'app.update.disabledForTesting': true,
        'browser.safebrowsing.malware.enabled': false,
        'browser.safebrowsing.phishing.enabled': false,
        'network.captive-portal-service.enabled': false,
        'network.connectivity-service.enabled': false,
        'datareporting.policy.dataSubmissionEnabled': false,
        ...(blockWorkers ? { 'dom.serviceWorkers.enabled': false } : {}),
      },
    }));
  }
  return shared.get(blockWorkers);
}

// Ends the shared Firefoxes at the end of a test.
async function shutdown() {
  const running = [...shared.values()];
  shared.clear();
  for (const launched of running) {
    const browser = await launched.catch(() => null);
    if (browser) await browser.close().catch(() => {});
  }
}

// A page with the given viewport, device pixel ratio and touch; service
// workers blocked with Playwright's option serviceWorkers: 'block'.
async function launch(options = {}) {
  const viewport = options.viewport || { width: 400, height: 600 };
  const browser = await firefox(options.serviceWorkers === 'block');
  const user = await browser.createBrowserContext();
  const raw = await user.newPage();
  await raw.setViewport({ width: viewport.width, height: viewport.height, deviceScaleFactor: options.deviceScaleFactor || 1,
                          hasTouch: !!options.hasTouch, isMobile: !!options.isMobile });
  const context = {
    engine: 'firefox',
    pages: () => [page],
    newPage: async () => page,
    close: () => user.close(),
    version: () => browser.version(),
  };
  const page = new FirefoxPage(raw, context);
  return context;
}

module.exports = { name: 'firefox', launch, shutdown };
