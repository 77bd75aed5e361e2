// The thin JavaScript layer of the web edition (after Simon Tatham's
// Puzzles' Emscripten front end): it hands the page's input to the C++ host
// and carries out what the host asks -- pixels onto the canvas, the timer,
// sounds, boxes, the pointer. No game rule, layout or text lives here; they
// come from the C++ module (design/, core/, about/).
// scripts/build-web puts this file in front of Emscripten's glue in the one
// script the page loads (vantrel.js); strict mode is kept to the function
// below so that it does not reach the glue.

// The module, which scripts/build-web puts in front of this file as base64
// text (vantrelModule), compiled before anything else here runs: at once
// where the engine compiles a module of this size on the page's thread (a
// promise would wait for the thread's next turn), else in the background.
var vantrelCompiling = (function (text) {
  let bytes;
  if (Uint8Array.fromBase64) {
    bytes = Uint8Array.fromBase64(text);
  } else {
    const raw = atob(text);
    bytes = new Uint8Array(raw.length);
    for (let i = 0; i < raw.length; i++) bytes[i] = raw.charCodeAt(i);
  }
  try {
    return new WebAssembly.Module(bytes);
  } catch (e) {
    return WebAssembly.compile(bytes);
  }
})(vantrelModule);
// The numbers that cross to the module, by name (web/PageIds.h; the build
// writes them here).
var vantrelIds = @PAGE_IDS@;

var Module = {
  vantrel: null,
  onRuntimeInitialized: function () { Module.vantrel.guard(Module.vantrel.start); },
  // A module that fails cannot go on: Emscripten's abort, and an error out
  // of the module's own callbacks (a sleep that wakes), which the glue
  // hands to quit.
  onAbort: function (what) { Module.vantrel.fail(what); },
  quit: function (status, error) { Module.vantrel.fail(error); },
  // Emscripten's glue takes the exports as instantiateWasm returns them, or
  // later through receive. A compiled module is instantiated at once where
  // the engine allows, else in the background as one still compiling.
  instantiateWasm: function (imports, receive) {
    let instance = null;
    if (vantrelCompiling instanceof WebAssembly.Module) {
      try {
        instance = new WebAssembly.Instance(vantrelCompiling, imports);
      } catch (e) {
        instance = null;
      }
    }
    if (instance) return receive(instance) || {};
    Promise.resolve(vantrelCompiling).then(function (module) { return WebAssembly.instantiate(module, imports); })
      .then(function (instance) { receive(instance); })
      .catch(function (e) { Module.vantrel.fail(e); });
    return {};
  },
};

(function () {
  'use strict';
  const canvas = document.getElementById('panel');
  // Backed by memory, not by the GPU: the panel is written with putImageData
  // box by box, thousands of times in a burst of queued clicks, which
  // WebKitGTK's accelerated canvas was seen to crash its web process under.
  const context = canvas.getContext('2d', { willReadFrequently: true });
  const access = document.getElementById('access');
  const boxes = document.getElementById('boxes');
  let timer = 0;
  let audio = null;
  const sounds = {};
  let playing = null;
  const open = new Map();  // box number -> overlay element

  const ids = vantrelIds;
  const v = {
    busy: false,
    pending: [],
    image: null,
    firstPaint: -1,
  };
  Module.vantrel = v;
  window.vantrel = v;  // for the tests and the curious

  // A module that failed (it aborted, trapped, or an error came out of a
  // call into it) is in no state to go on: the page stops taking input,
  // closes its boxes and says so, with a button that reloads the page.
  let failed = false;
  v.fail = function (error) {
    if (failed) return;
    failed = true;
    v.pending = [];
    if (timer) { clearInterval(timer); timer = 0; }
    for (const layer of open.values()) layer.remove();
    open.clear();
    document.getElementById('game').inert = true;
    const notice = document.getElementById('failed');
    notice.hidden = false;
    const reload = document.getElementById('reload');
    reload.addEventListener('click', function () { location.reload(); });
    reload.focus();
    console.error('The game stopped: ' + ((error && error.stack) || error));
  };
  // Emscripten 3.1.69's glue lets an error out of a callback that wakes the
  // module (a sleep's end) reach the page uncaught instead of handing it to
  // quit; one that comes while the module is inside a call of its own is
  // the module's.
  window.addEventListener('error', function (e) {
    if (v.busy) v.fail(e.error || e.message);
  });
  // Every call into the module from the page's own tasks goes through here.
  v.guard = function (call) {
    if (failed) return undefined;
    try {
      return call();
    } catch (e) {
      v.fail(e);
      return undefined;
    }
  };

  // Input: posted in arrival order. While the C++ side runs (inside a pump
  // or a box it gives the page its turn) input is kept here and handed over
  // when the host asks for it (takeInput); otherwise it is posted and run.
  function post(deliver) {
    if (failed) return;
    if (v.busy) {
      v.pending.push(deliver);
      return;
    }
    v.guard(function () {
      deliver();
      Module._vantrel_run();
    });
  }
  v.takeInput = function () {
    const pending = v.pending;
    v.pending = [];
    for (const deliver of pending) deliver();
  };
  v.setBusy = function (busy) {
    v.busy = busy;
    if (!busy && v.pending.length) setTimeout(function () { post(function () { v.takeInput(); }); }, 0);
  };

  // --- what the host asks -------------------------------------------------
  // The panel's pixels, each a block of layout.block device pixels (the
  // canvas is as large as what it shows, so the browser never scales it).
  // The whole panel goes through a canvas of the panel's own size, enlarged
  // by drawImage without smoothing: at a whole factor that copies each pixel
  // into its block, many times sooner than script does it for the whole panel.
  // A changed box (the countdown, each second) is blocked here instead, in a
  // buffer kept for the next box of its size: for a small box that costs
  // less than drawImage.
  const layout = vantrelBoot.layout;
  let whole = null;
  let blocks = null;
  function paintWhole(image, b) {
    if (!whole) {
      // Off the document where the engine has it: no element to create.
      whole = window.OffscreenCanvas ? new OffscreenCanvas(image.width, image.height) : document.createElement('canvas');
      whole.width = image.width;
      whole.height = image.height;
    }
    whole.getContext('2d').putImageData(image, 0, 0);
    context.imageSmoothingEnabled = false;
    context.drawImage(whole, 0, 0, image.width, image.height, 0, 0, image.width * b, image.height * b);
  }
  function paint(image, x, y, w, h) {
    const b = layout.block;
    if (b === 1) {
      context.putImageData(image, 0, 0, x, y, w, h);
      return;
    }
    if (x === 0 && y === 0 && w === image.width && h === image.height) {
      paintWhole(image, b);
      return;
    }
    // Pixels as signed words: an opaque pixel is then a small integer to the
    // script engine, whereas as an unsigned word each one read would be a new
    // heap number (some 12 KB of garbage a tick, and a major collection
    // every half minute).
    const source = new Int32Array(image.data.buffer, image.data.byteOffset, image.width * image.height);
    if (!blocks || blocks.width !== w * b || blocks.height !== h * b) blocks = new ImageData(w * b, h * b);
    const target = new Int32Array(blocks.data.buffer);
    const line = w * b;
    for (let row = 0; row < h; row++) {
      const from = (y + row) * image.width + x, to = row * b * line;
      for (let col = 0; col < w; col++) target.fill(source[from + col], to + col * b, to + col * b + b);
      for (let k = 1; k < b; k++) target.copyWithin(to + k * line, to, to + line);
    }
    context.putImageData(blocks, x * b, y * b);
  }
  v.present = function (image, x, y, w, h) {
    v.image = image;
    paint(image, x, y, w, h);
    if (v.firstPaint < 0) {
      v.firstPaint = performance.now();
      // The boxes' faces, once the panel is there: loaded before any box can
      // open, without holding up the first paint.
      if (document.fonts) setTimeout(function () { document.fonts.forEach(function (face) { face.load().catch(function () {}); }); }, 0);
    }
  };
  v.setTimer = function (running) {
    if (running && !timer) timer = setInterval(function () { post(function () { Module._vantrel_tick(); }); }, ids.timer.intervalMs);
    if (!running && timer) { clearInterval(timer); timer = 0; }
  };
  function audioContext() {
    if (!audio && window.AudioContext) audio = new AudioContext();
    return audio;
  }
  function loadSound(name) {
    if (!sounds[name]) {
      sounds[name] = fetch('sounds/' + name + '.wav')
        .then(function (r) { return r.arrayBuffer(); })
        .then(function (bytes) { return audioContext().decodeAudioData(bytes); })
        .catch(function () { return null; });
    }
    return sounds[name];
  }
  // One sound at a time: a new one cuts off the one that plays.
  function play(start) {
    if (playing) { try { playing.stop(); } catch (e) { /* ended */ } }
    playing = start;
  }
  v.playSound = function (name) {
    const ac = audioContext();
    if (!ac) return;
    const token = {};
    play(token);
    loadSound(name).then(function (buffer) {
      if (!buffer || playing !== token) return;
      const source = ac.createBufferSource();
      source.buffer = buffer;
      source.connect(ac.destination);
      source.start();
      playing = source;
    });
  };
  v.beep = function () {
    const ac = audioContext();
    if (!ac) return;
    const osc = ac.createOscillator();
    const gain = ac.createGain();
    osc.type = 'square';
    osc.frequency.value = 880;
    gain.gain.value = 0.1;
    osc.connect(gain).connect(ac.destination);
    osc.start();
    osc.stop(ac.currentTime + 0.1);
    play(osc);
  };
  function text(n) { return Module.UTF8ToString ? Module.UTF8ToString(Module._vantrel_text(n)) : ''; }
  function element(tag, attributes, content) {
    const e = document.createElement(tag);
    for (const k in attributes) e.setAttribute(k, attributes[k]);
    if (content !== undefined) e.textContent = content;
    return e;
  }
  // The faces of a box's text, loaded: they are asked for after the first
  // paint, but a box may open sooner, or the network be slow. At most the 3 s
  // a browser itself hides text while its face is on the way.
  function facesOf(layer) {
    if (!document.fonts || !document.fonts.load) return Promise.resolve();
    const fonts = new Set();
    for (const e of layer.querySelectorAll('*')) {
      const c = getComputedStyle(e);
      fonts.add(c.fontStyle + ' ' + c.fontWeight + ' ' + c.fontSize + ' ' + c.fontFamily);
    }
    const loads = Array.from(fonts, function (font) { return document.fonts.load(font).catch(function () {}); });
    return Promise.race([Promise.all(loads), new Promise(function (done) { setTimeout(done, 3000); })]);
  }
  // A box is shown once its faces are in (text that changed face on screen
  // would move the box), within the same frame when they already are. It
  // takes the focus (its OK) and gives it back, when it closes, to where it
  // was when the box opened.
  function overlay(box, dialog, okText) {
    const layer = element('div', { class: 'overlay' });
    layer.appendChild(dialog);
    const buttons = element('div', { class: 'buttons' });
    const ok = element('button', { type: 'button' }, okText);
    ok.addEventListener('click', function () { v.closeRequest(box); });
    buttons.appendChild(ok);
    dialog.appendChild(buttons);
    layer.returnFocus = document.activeElement;
    layer.style.visibility = 'hidden';
    boxes.appendChild(layer);
    open.set(box, layer);
    facesOf(layer).then(function () {
      if (open.get(box) !== layer) return;
      layer.style.visibility = '';
      if (Array.from(open.values()).pop() === layer) ok.focus();
    });
  }
  // Tab and Shift+Tab go round the box on top: its links and its OK.
  function keepFocusIn(layer, e) {
    const stops = Array.from(layer.querySelectorAll('a[href], button'));
    const at = stops.indexOf(document.activeElement);
    const next = at < 0 ? 0 : (at + (e.shiftKey ? stops.length - 1 : 1)) % stops.length;
    e.preventDefault();
    stops[next].focus();
  }
  v.closeRequest = function (box) {
    post(function () { Module._vantrel_close_box(box); });
  };
  v.openMessage = function (box, message, icon, title) {
    const dialog = element('div', { class: 'box message', role: 'alertdialog', 'aria-modal': 'true',
                                    'aria-labelledby': 'title' + box, 'aria-describedby': 'text' + box });
    dialog.appendChild(element('h2', { id: 'title' + box }, title));
    const body = element('div', { class: 'body' });
    body.appendChild(element('div', { class: 'icon i' + icon, 'aria-hidden': 'true' }, icon === ids.icon.exclamation ? '!' : 'i'));
    body.appendChild(element('div', { id: 'text' + box, class: 'text' }, message));
    dialog.appendChild(body);
    overlay(box, dialog, text(ids.text.ok));
  };
  v.openAbout = function (box) {
    // The About box's words are Portuguese: read with a Portuguese voice.
    // Named by its caption, described by all its text, which a screen reader
    // then reads when the box opens.
    const dialog = element('div', { class: 'box about', role: 'dialog', 'aria-modal': 'true',
                                    'aria-labelledby': 'title' + box, 'aria-describedby': 'text' + box, lang: 'pt-BR' });
    const t = ids.text;
    dialog.appendChild(element('h2', { id: 'title' + box }, text(t.aboutCaption).trim()));
    const body = element('div', { id: 'text' + box, class: 'body' });
    body.appendChild(element('p', { class: 'app' }, text(t.version)));
    body.appendChild(element('p', {}, text(t.leadIn)));
    body.appendChild(element('p', { class: 'maker' }, text(t.maker)));
    body.appendChild(element('p', {}, text(t.edition)));
    const contact = element('p', {}, text(t.contact) + ' ');
    contact.appendChild(element('a', { href: text(t.mailTarget) }, text(t.mail)));
    body.appendChild(contact);
    body.appendChild(element('p', {}, text(t.rights)));
    body.appendChild(element('p', {}, text(t.notice)));
    // The sites as the desktop's About window lays them out: www above jogos.
    for (const [site, target] of [[t.webSite, t.webSiteTarget], [t.gamesSite, t.gamesSiteTarget]]) {
      const p = element('p', {});
      p.appendChild(element('a', { href: text(target), target: '_blank', rel: 'noopener' }, text(site)));
      body.appendChild(p);
    }
    body.appendChild(element('p', {}, text(t.more)));
    dialog.appendChild(body);
    overlay(box, dialog, text(t.ok));
  };
  const closedBoxStaysMs = 1000;
  v.closeBox = function (box) {
    const layer = open.get(box);
    open.delete(box);
    if (!layer) return;
    // The focus goes back while the box is still there, and the box leaves
    // the page a moment later: a screen reader that finds the control it was
    // on already gone takes the focus's return silently (Orca does), where it
    // should say the element the focus came back to. Until then the closed
    // box is out of sight, out of the pointer's way and no longer modal.
    const back = layer.returnFocus;
    layer.classList.add('closed');
    layer.firstElementChild.removeAttribute('aria-modal');
    if (back && back !== document.body && document.contains(back)) back.focus({ preventScroll: true });
    setTimeout(function () { layer.remove(); }, closedBoxStaysMs);
  };
  v.setHand = function (hand) { canvas.classList.toggle('hand', !!hand); };

  // --- accessibility: buttons over the panel, read and pressed by AT ------
  // They are also the keyboard's way in: the 15 keys are one tab stop (the
  // arrow keys move within their three rows of five), then NEXT LEVEL while
  // it is armed, then the About icon. Space and Enter click the one that has
  // the focus, which the page passes on as that element's activation.
  // named[part]: the button over a key, NEXT LEVEL or the About icon.
  const part = ids.part, grid = ids.grid;
  const isKey = (k) => k >= part.firstKey && k <= part.lastKey;
  const buttons = [];
  for (let k = part.firstKey; k <= part.lastKey; k++) buttons.push(k);
  buttons.push(part.nextLevel, part.aboutIcon);
  const named = [];
  let readouts = null;
  let gridStop = part.firstKey;  // the key that takes the grid's tab stop
  // The panel's texts are read from a canvas's fallback content: it is in the
  // accessibility tree but has no box (Chromium, WebKit), so the countdown's
  // text, changed every second, costs the page no layout, paint or hover hit test.
  // They are plain texts, read when the player reads them and never announced
  // on their own: what an event did is said once through the log (v.say), and
  // the running countdown would talk every second. The keys are a grid of
  // three rows of five, so that a screen reader's browse mode hands the arrow
  // keys and the game's own keys to the page while a key has the focus.
  function buildAccess() {
    const readout = element('canvas', { id: 'readout', role: 'none', width: '0', height: '0' });
    const level = element('div', { class: 'sr' });
    // Described, not named, as the time left: a name would stand in for the
    // time itself where a screen reader reads the page.
    const countdown = element('div', { class: 'sr', 'aria-description': name(part.countdown), role: 'timer' });
    const lock = element('div', { class: 'sr' });
    readout.append(level, countdown, lock);
    access.appendChild(readout);
    const keys = element('div', { role: 'grid' });
    let row = null;
    for (const k of buttons) {
      const b = element('button', { type: 'button', tabindex: k === gridStop || k === part.aboutIcon ? '0' : '-1',
                                    'aria-label': name(k) });
      b.addEventListener('click', function (e) {
        if (e.detail === 0) post(function () { Module._vantrel_activate(k); });
      });
      if (isKey(k)) {
        b.addEventListener('focus', function () { moveGridStop(k); });
        if ((k - part.firstKey) % grid.perRow === 0) row = keys.appendChild(element('div', { role: 'row' }));
        row.appendChild(element('div', { role: 'gridcell' })).appendChild(b);
        if (k === part.lastKey) access.appendChild(keys);
      } else {
        access.appendChild(b);
      }
      named[k] = b;
    }
    const banner = element('div', { id: 'banner', class: 'sr' });
    access.append(banner);
    readouts = { level: level, countdown: countdown, lock: lock, banner: banner };
  }
  function moveGridStop(k) {
    named[gridStop].tabIndex = -1;
    gridStop = k;
    named[k].tabIndex = 0;
  }
  // Arrow keys within the grid, stopping at its edges.
  const steps = { ArrowLeft: [0, -1], ArrowRight: [0, 1], ArrowUp: [-1, 0], ArrowDown: [1, 0] };
  function gridKey(e) {
    const k = named.indexOf(document.activeElement);
    const step = steps[e.key];
    if (!step || !isKey(k) || e.altKey || e.ctrlKey || e.metaKey) return false;
    const at = k - part.firstKey;
    const row = Math.floor(at / grid.perRow) + step[0], col = at % grid.perRow + step[1];
    e.preventDefault();
    if (row >= 0 && row < grid.rows && col >= 0 && col < grid.perRow) {
      moveGridStop(part.firstKey + row * grid.perRow + col);
      named[gridStop].focus();
    }
    return true;
  }
  // The overlay follows the panel's place and size.
  function placeAccess() {
    const z = layout.zoom;
    for (const k of buttons) {
      const at = (side) => Module._vantrel_box(k, ids.side[side]) * z + 'px';
      const b = named[k];
      [b.style.left, b.style.top, b.style.width, b.style.height] = [at('x'), at('y'), at('width'), at('height')];
    }
  }
  function shown(n) { return Module.UTF8ToString(Module._vantrel_shown(n)); }
  function name(n) { return Module.UTF8ToString(Module._vantrel_name(n)); }
  // Only what changed is read and set (ids.change, PanelChange's bits): a
  // tick touches the countdown's text alone.
  // What an event did, said once: each text a new line of the log, made
  // whole before it goes in (one addition for a screen reader to read, and a
  // new one for the same text said again), of which only the last few are kept.
  v.say = function (text) {
    const said = document.getElementById('said');
    said.appendChild(element('div', {}, text));
    while (said.childElementCount > 4) said.firstElementChild.remove();
  };
  v.panelChanged = function (changes) {
    if (!readouts) return;
    // A text node's data is changed in place where there is one: cheaper for
    // the browser than a new node each second.
    const set = function (e, t) {
      if (e.textContent === t) return;
      if (e.firstChild && e.firstChild === e.lastChild && e.firstChild.nodeType === Node.TEXT_NODE) e.firstChild.data = t;
      else e.textContent = t;
    };
    const change = ids.change, what = ids.shown;
    if (changes & change.level) set(readouts.level, name(part.level) + shown(what.level));
    if (changes & change.countdown) set(readouts.countdown, shown(what.countdown));
    if (changes & change.lockStatus) set(readouts.lock, shown(what.lockStatus));
    if (changes & change.banner) set(readouts.banner, shown(what.banner));
    if (changes & change.lights) {
      for (let k = part.firstKey; k <= part.lastKey; k++) {
        named[k].setAttribute('aria-pressed', Module._vantrel_flag(k) ? 'true' : 'false');
      }
    }
    if (changes & change.nextLevelArmed) {
      const cover = named[part.nextLevel];
      const armed = !!Module._vantrel_flag(ids.flag.nextLevelArmed);
      cover.setAttribute('aria-disabled', armed ? 'false' : 'true');
      cover.tabIndex = armed ? 0 : -1;
      // Pressed from the keyboard, NEXT LEVEL hands the focus back to the keys.
      if (!armed && document.activeElement === cover) named[gridStop].focus();
    }
  };

  // --- input ----------------------------------------------------------------
  function panelPoint(e) {
    const r = canvas.getBoundingClientRect();
    return [(e.clientX - r.left) / layout.zoom, (e.clientY - r.top) / layout.zoom];
  }
  // Focus rings show on the panel's keys when the focus came from the
  // keyboard, in every engine (some do not match :focus-visible after a
  // script moved the focus); a pointer takes them away again.
  function keyboardFocus(on) { document.documentElement.classList.toggle('keys', on); }
  function boxKey(e) {
    const layer = Array.from(open.values()).pop();
    if (e.key === 'Tab') {
      keepFocusIn(layer, e);
    } else if (e.key === 'Escape' || (e.key === 'Enter' && !(document.activeElement instanceof HTMLAnchorElement))) {
      // The box on top takes Enter and Esc as its OK; Enter on a link follows it.
      e.preventDefault();
      v.closeRequest(Array.from(open.keys()).pop());
    }
  }
  // Offline play and the installed app: the service worker keeps this build.
  // It is registered once this page has its script (the module inside), and
  // a newer build it has fetched is told to take over only then, so that the
  // page and its script always come from one build; the player gets the new
  // one on a later load.
  function keepForOffline() {
    if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
    navigator.serviceWorker.register('sw.js').then(function (registration) {
      const takeOver = function (worker) { if (worker) worker.postMessage('take-over'); };
      takeOver(registration.waiting);
      registration.addEventListener('updatefound', function () {
        const worker = registration.installing;
        worker.addEventListener('statechange', function () { if (worker.state === 'installed') takeOver(worker); });
      });
    }).catch(function (e) { console.warn('No offline copy: ' + e); });
  }
  v.start = function () {
    v.image = null;
    // The panel's size is the module's; the page was laid out with the same
    // numbers from the same source before the module came.
    layout.width = Module._vantrel_box(part.client, ids.side.width);
    layout.height = Module._vantrel_box(part.client, ids.side.height);
    buildAccess();  // before the first deal, which is said
    Module._vantrel_start();
    vantrelBoot.onFit(function (_, cleared) {
      v.guard(function () {
        placeAccess();
        if (cleared && v.image) paint(v.image, 0, 0, layout.width, layout.height);
      });
    });
    vantrelBoot.fit();
    v.panelChanged(ids.change.everything);
    keepForOffline();
    canvas.addEventListener('mousedown', function (e) {
      if (e.button !== 0) return;
      const p = panelPoint(e);
      audioContext();
      post(function () { Module._vantrel_pointer_down(p[0], p[1], e.detail || 1); });
    });
    window.addEventListener('mouseup', function (e) {
      if (e.button !== 0) return;
      const p = panelPoint(e);
      post(function () { Module._vantrel_pointer_up(p[0], p[1]); });
    });
    canvas.addEventListener('mousemove', function (e) {
      const p = panelPoint(e);
      post(function () { Module._vantrel_pointer_move(p[0], p[1]); });
    });
    // A touch is a tap on its point: no mouse events follow it.
    canvas.addEventListener('touchend', function (e) {
      if (e.changedTouches.length !== 1) return;
      e.preventDefault();
      audioContext();
      const p = panelPoint(e.changedTouches[0]);
      const time = e.timeStamp;
      post(function () { Module._vantrel_tap(p[0], p[1], time); });
    });
    document.addEventListener('pointerdown', function () { keyboardFocus(false); }, true);
    document.addEventListener('keydown', function (e) {
      if (failed) return;
      audioContext();
      if (e.key === 'Tab' || steps[e.key]) keyboardFocus(true);
      if (open.size) {
        boxKey(e);
        return;
      }
      if (gridKey(e)) return;
      const key = e.key, keypad = e.location === 3 ? 1 : 0;
      if (v.guard(function () { return Module.ccall('vantrel_key_command', 'number', ['string', 'number'], [key, keypad]); })) {
        e.preventDefault();
      }
      post(function () { Module.ccall('vantrel_key', null, ['string', 'number'], [key, keypad]); });
    });
  };
})();
