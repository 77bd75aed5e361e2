// What the tests use of Playwright's Page, for the engines not driven by
// Playwright: locators by CSS and by role, pauses, key chords. An engine's
// page class supplies goto, reload, title, evaluate, waitForFunction, mouse,
// keyboard (press of one key), screenshot and addInitScript.
'use strict';

// Runs in the page: the elements a chain of steps finds (CSS, role and name
// as Playwright's getByRole matches them on this page, or an index).
const resolverSource = `(function (steps) {
  const implicit = (el) => {
    const tag = el.localName, type = (el.getAttribute('type') || '').toLowerCase();
    if (tag === 'button' || (tag === 'input' && ['button', 'submit', 'reset', 'image'].includes(type))) return 'button';
    if ((tag === 'a' || tag === 'area') && el.hasAttribute('href')) return 'link';
    if (/^h[1-6]$/.test(tag)) return 'heading';
    if (tag === 'dialog') return 'dialog';
    if (tag === 'input' && type === 'checkbox') return 'checkbox';
    if (tag === 'ul' || tag === 'ol') return 'list';
    if (tag === 'li') return 'listitem';
    if (tag === 'img' && el.getAttribute('alt') !== '') return 'img';
    if (tag === 'main') return 'main';
    return '';
  };
  const role = (el) => (el.getAttribute('role') || '').trim().split(/\\s+/)[0] || implicit(el);
  const hidden = (el) => {
    for (let e = el; e && e.nodeType === 1; e = e.parentElement) {
      if (e.hidden || e.getAttribute('aria-hidden') === 'true') return true;
      const style = getComputedStyle(e);
      if (style.display === 'none' || style.visibility === 'hidden') return true;
    }
    return false;
  };
  const squash = (t) => t.replace(/\\s+/g, ' ').trim();
  const name = (el) => {
    const by = el.getAttribute('aria-labelledby');
    if (by) {
      return squash(by.split(/\\s+/).map((id) => document.getElementById(id)).map((e) => (e ? e.textContent : '')).join(' '));
    }
    if (el.hasAttribute('aria-label')) return squash(el.getAttribute('aria-label'));
    if (el.localName === 'img') return squash(el.getAttribute('alt') || '');
    if (['button', 'link', 'heading', 'listitem', 'checkbox', 'tab', 'menuitem', 'option'].includes(role(el))) {
      const text = squash(el.textContent);
      if (text) return text;
    }
    return squash(el.getAttribute('title') || '');
  };
  let found = [document];
  for (const step of steps) {
    if (step.css !== undefined) {
      found = found.flatMap((r) => Array.from(r.querySelectorAll(step.css)));
    } else if (step.role !== undefined) {
      found = found.flatMap((r) => Array.from(r.querySelectorAll('*')).filter((el) => {
        if (role(el) !== step.role || hidden(el)) return false;
        if (step.name === undefined) return true;
        const n = name(el);
        return step.exact ? n === step.name : n.toLowerCase().includes(String(step.name).toLowerCase());
      }));
    } else {
      const i = step.nth < 0 ? found.length + step.nth : step.nth;
      found = i >= 0 && i < found.length ? [found[i]] : [];
    }
    found = Array.from(new Set(found));
  }
  return found;
})`;

// Calls fnSource(element or elements, arg) in the page for the locator's steps.
function onElements(page, steps, fnSource, arg, all) {
  return page.evaluate(([resolver, steps, fnSource, arg, all]) => {
    const found = (0, eval)(resolver)(steps);
    if (fnSource === null) return found.length;
    if (!all && found.length !== 1) return { vantrelLocatorError: found.length };
    return { value: (0, eval)('(' + fnSource + ')')(all ? found : found[0], arg) };
  }, [resolverSource, steps, fnSource, arg, all]);
}

class Locator {
  constructor(page, steps) {
    this.page = page;
    this.steps = steps;
  }

  locator(css) { return new Locator(this.page, [...this.steps, { css }]); }
  getByRole(role, options = {}) {
    return new Locator(this.page, [...this.steps, { role, name: options.name, exact: !!options.exact }]);
  }
  first() { return new Locator(this.page, [...this.steps, { nth: 0 }]); }
  last() { return new Locator(this.page, [...this.steps, { nth: -1 }]); }
  nth(i) { return new Locator(this.page, [...this.steps, { nth: i }]); }

  async count() { return onElements(this.page, this.steps, null); }

  // As Playwright: waits up to the timeout for exactly one element, then
  // runs on it (strict: more than one is an error).
  async evaluate(fn, arg, options = {}) {
    const timeout = options.timeout ?? 30000, until = Date.now() + timeout;
    for (;;) {
      const r = await onElements(this.page, this.steps, fn.toString(), arg, false);
      if (!r.vantrelLocatorError) return r.value;
      if (r.vantrelLocatorError > 1) throw new Error(`locator ${JSON.stringify(this.steps)} matches ${r.vantrelLocatorError} elements`);
      if (Date.now() > until) throw new Error(`locator ${JSON.stringify(this.steps)}: no element within ${timeout} ms`);
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
  }
  async evaluateAll(fn, arg) { return (await onElements(this.page, this.steps, fn.toString(), arg, true)).value; }

  async waitFor(options = {}) {
    const state = options.state || 'visible';
    const timeout = options.timeout ?? 30000;
    await this.page.waitForFunction(([resolver, steps, state]) => {
      const found = (0, eval)(resolver)(steps);
      const shown = found.filter((el) => { const r = el.getBoundingClientRect(); return r.width > 0 && r.height > 0; });
      return { visible: shown.length > 0, hidden: shown.length === 0, attached: found.length > 0, detached: found.length === 0 }[state];
    }, [resolverSource, this.steps, state], { timeout });
  }

  textContent(options) { return this.evaluate((el) => el.textContent, undefined, options); }
  innerText(options) { return this.evaluate((el) => el.innerText, undefined, options); }
  getAttribute(name, options) { return this.evaluate((el, name) => el.getAttribute(name), name, options); }
  isVisible() {
    return onElements(this.page, this.steps, ((els) => els.some((el) => {
      const r = el.getBoundingClientRect();
      return r.width > 0 && r.height > 0 && getComputedStyle(el).visibility !== 'hidden';
    })).toString(), undefined, true).then((r) => r.value);
  }
  focus(options) { return this.evaluate((el) => el.focus(), undefined, options); }

  // A real click with the mouse on the element's middle, once it is shown.
  async click(options) {
    await this.waitFor(options);
    const box = await this.evaluate((el) => {
      el.scrollIntoView({ block: 'nearest', inline: 'nearest' });
      const r = el.getBoundingClientRect();
      return [r.left + r.width / 2, r.top + r.height / 2];
    }, undefined, options);
    await this.page.mouse.click(box[0], box[1]);
  }
}

// "Shift+Tab" as Playwright presses it: the modifiers down, the key, the modifiers up.
function chord(key) {
  if (key.length > 1 && key.includes('+') && !key.endsWith('++')) {
    const parts = key.split('+');
    return { modifiers: parts.slice(0, -1), key: parts[parts.length - 1] };
  }
  if (key.endsWith('++') && key.length > 2) return { modifiers: key.slice(0, -2).split('+'), key: '+' };
  return { modifiers: [], key };
}

class PageBase {
  constructor() {
    this.handlers = { pageerror: [], console: [] };
  }

  locator(css) { return new Locator(this, [{ css }]); }
  getByRole(role, options) { return new Locator(this, []).getByRole(role, options); }
  waitForTimeout(ms) { return new Promise((resolve) => setTimeout(resolve, ms)); }

  // 'pageerror' (an Error) and 'console' (a message with type() and text()).
  on(event, handler) {
    if (this.handlers[event]) this.handlers[event].push(handler);
    return this;
  }
  emit(event, value) {
    for (const handler of this.handlers[event] || []) handler(value);
  }

  // Playwright's mouse.click is always a single click (click count 1); these
  // browsers count clicks themselves, so a press near the last one within the
  // double-click time (GTK's 400 ms, 5 px) waits until it is a click of its own.
  async spaced(x, y) {
    const last = this.lastPress;
    if (last && Math.hypot(x - last.x, y - last.y) <= 8) {
      const wait = last.at + 500 - Date.now();
      if (wait > 0) await this.waitForTimeout(wait);
    }
  }
  pressed(x, y) { this.lastPress = { x, y, at: Date.now() }; }

  // keyboard.press with chords, over an engine's keyboard of single keys.
  withChords(keyboard) {
    return {
      down: (key) => keyboard.down(key),
      up: (key) => keyboard.up(key),
      press: async (key, options = {}) => {
        const { modifiers, key: main } = chord(key);
        for (const m of modifiers) await keyboard.down(m);
        if (options.delay) {
          await keyboard.down(main);
          await this.waitForTimeout(options.delay);
          await keyboard.up(main);
        } else {
          await keyboard.press(main);
        }
        for (const m of modifiers.reverse()) await keyboard.up(m);
      },
      type: async (text) => { for (const c of text) await keyboard.press(c); },
    };
  }
}

module.exports = { PageBase, Locator };
