// The thin JavaScript layer of the web edition (after Simon Tatham's
// Puzzles' Emscripten front end): it hands the page's input to the C++ host
// and carries out what the host asks -- pixels onto the canvas, the timer,
// sounds, boxes, the pointer. No game rule, layout or text lives here; they
// come from the C++ module (design/, core/, about/).
// scripts/build-web puts this file in front of Emscripten's glue in the one
// script the page loads (vantrel.js); strict mode is kept to the function
// below so that it does not reach the glue.

// The module is compiled as soon as this script runs, from the file
// index.html preloads; a server that does not send it as application/wasm
// only costs the streaming.
var vantrelCompiling = fetch('vantrel.wasm', { credentials: 'same-origin' }).then(function (response) {
  if (!response.ok) throw new Error('vantrel.wasm: ' + response.status);
  const copy = response.clone();
  return WebAssembly.compileStreaming(response).catch(function () {
    return copy.arrayBuffer().then(function (bytes) { return WebAssembly.compile(bytes); });
  });
});

var Module = {
  vantrel: null,
  onRuntimeInitialized: function () { Module.vantrel.start(); },
  instantiateWasm: function (imports, receive) {
    vantrelCompiling.then(function (module) { return WebAssembly.instantiate(module, imports); })
      .then(function (instance) { receive(instance); })
      .catch(function (e) { console.error('The game could not start: ' + e); });
    return {};
  },
};

(function () {
  'use strict';
  const canvas = document.getElementById('panel');
  const context = canvas.getContext('2d');
  const frame = document.getElementById('frame');
  const access = document.getElementById('access');
  const boxes = document.getElementById('boxes');
  let timer = 0;
  let audio = null;
  const sounds = {};
  let playing = null;
  const open = new Map();  // box number -> overlay element

  const v = {
    busy: false,
    pending: [],
    image: null,
    firstPaint: -1,
    heard: [],  // the cues and beeps asked for, in order
  };
  Module.vantrel = v;
  window.vantrel = v;  // for the tests and the curious

  // Input: posted in arrival order. While the C++ side runs (inside a pump
  // or a box it gives the page its turn) input is kept here and handed over
  // when the host asks for it (takeInput); otherwise it is posted and run.
  function post(deliver) {
    if (v.busy) {
      v.held = (v.held || 0) + 1;  // arrived while the core was inside an event
      v.pending.push(deliver);
      return;
    }
    deliver();
    Module._vantrel_run();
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
  v.present = function (image, x, y, w, h) {
    context.putImageData(image, 0, 0, x, y, w, h);
    if (v.firstPaint < 0) v.firstPaint = performance.now();
  };
  v.setTimer = function (running) {
    if (running && !timer) timer = setInterval(function () { post(function () { Module._vantrel_tick(); }); }, 1000);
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
    v.asked = (v.asked || []);
    v.asked.push(name);
    v.heard.push(name);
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
      v.soundsStarted = (v.soundsStarted || 0) + 1;
    });
  };
  v.beep = function () {
    v.beeps = (v.beeps || 0) + 1;
    v.heard.push('beep');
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
  function overlay(box, dialog, okText) {
    const layer = element('div', { class: 'overlay' });
    layer.appendChild(dialog);
    const buttons = element('div', { class: 'buttons' });
    const ok = element('button', { type: 'button' }, okText);
    ok.addEventListener('click', function () { v.closeRequest(box); });
    buttons.appendChild(ok);
    dialog.appendChild(buttons);
    boxes.appendChild(layer);
    open.set(box, layer);
    ok.focus();
  }
  v.closeRequest = function (box) {
    post(function () { Module._vantrel_close_box(box); });
  };
  v.openMessage = function (box, message, icon, title) {
    const dialog = element('div', { class: 'box message', role: 'alertdialog', 'aria-modal': 'true',
                                    'aria-labelledby': 'title' + box, 'aria-describedby': 'text' + box });
    dialog.appendChild(element('h2', { id: 'title' + box }, title));
    const body = element('div', { class: 'body' });
    body.appendChild(element('div', { class: 'icon i' + icon, 'aria-hidden': 'true' }, icon === 48 ? '!' : 'i'));
    body.appendChild(element('div', { id: 'text' + box, class: 'text' }, message));
    dialog.appendChild(body);
    overlay(box, dialog, 'OK');
  };
  v.openAbout = function (box) {
    const dialog = element('div', { class: 'box about', role: 'dialog', 'aria-modal': 'true',
                                    'aria-labelledby': 'title' + box });
    dialog.appendChild(element('h2', { id: 'title' + box }, text(2).trim()));
    const body = element('div', { class: 'body' });
    body.appendChild(element('p', { class: 'app' }, text(1)));
    body.appendChild(element('p', {}, text(3)));
    body.appendChild(element('p', { class: 'maker' }, text(4)));
    body.appendChild(element('p', {}, text(5)));
    const contact = element('p', {}, text(6) + ' ');
    contact.appendChild(element('a', { href: text(15) }, text(14)));
    body.appendChild(contact);
    body.appendChild(element('p', {}, text(7)));
    body.appendChild(element('p', {}, text(8)));
    for (const n of [12, 10]) {
      const p = element('p', {});
      p.appendChild(element('a', { href: text(n + 1), target: '_blank', rel: 'noopener' }, text(n)));
      body.appendChild(p);
    }
    body.appendChild(element('p', {}, text(9)));
    dialog.appendChild(body);
    overlay(box, dialog, text(16));
  };
  v.closeBox = function (box) {
    const layer = open.get(box);
    if (layer) layer.remove();
    open.delete(box);
    canvas.focus({ preventScroll: true });
  };
  v.setHand = function (hand) { canvas.classList.toggle('hand', !!hand); };

  // --- accessibility: buttons over the panel, read and pressed by AT ------
  const named = [];
  let live = null;
  function buildAccess() {
    const z = zoom;
    access.textContent = '';
    const level = element('div', { class: 'sr', role: 'status', 'aria-live': 'polite' });
    const countdown = element('div', { class: 'sr', 'aria-label': name(19), role: 'timer',
                                        'aria-live': 'polite' });
    const lock = element('div', { class: 'sr', role: 'status', 'aria-live': 'polite' });
    access.append(level, countdown, lock);
    for (let k = 1; k <= 17; k++) {
      const b = element('button', { type: 'button', tabindex: '-1', 'aria-label': name(k) });
      b.style.left = Module._vantrel_box(k, 0) * z + 'px';
      b.style.top = Module._vantrel_box(k, 1) * z + 'px';
      b.style.width = Module._vantrel_box(k, 2) * z + 'px';
      b.style.height = Module._vantrel_box(k, 3) * z + 'px';
      const which = k;
      b.addEventListener('click', function (e) {
        if (e.detail === 0) post(function () { Module._vantrel_activate(which); });
      });
      access.appendChild(b);
      named[k] = b;
    }
    const banner = element('div', { class: 'sr', role: 'alert' });
    access.appendChild(banner);
    live = { level: level, countdown: countdown, lock: lock, banner: banner };
  }
  function shown(n) { return Module.UTF8ToString(Module._vantrel_shown(n)); }
  function name(n) { return Module.UTF8ToString(Module._vantrel_name(n)); }
  // Only what changed is read and set (bits of Browser::PanelChange): a
  // tick touches the countdown's text alone.
  v.panelChanged = function (changes) {
    if (!live) return;
    const set = function (e, t) { if (e.textContent !== t) e.textContent = t; };
    if (changes & 2) set(live.level, name(22) + shown(0));
    if (changes & 4) set(live.countdown, shown(1));
    if (changes & 8) set(live.lock, shown(2));
    if (changes & 16) set(live.banner, shown(3));
    if (changes & 1) {
      for (let k = 1; k <= 15; k++) named[k].setAttribute('aria-pressed', Module._vantrel_flag(k) ? 'true' : 'false');
    }
    if (changes & 32) named[16].setAttribute('aria-disabled', Module._vantrel_flag(16) ? 'false' : 'true');
  };

  // --- size: the largest whole zoom that fits, at least 1 -----------------
  // Layout keeps CSS lengths to 1/64 px: a length that is not a multiple of
  // that is drawn a fraction of a device pixel off, and the panel blurs. So
  // the panel's size and place are whole device pixels that are also exact
  // CSS lengths (at 3 device pixels to a CSS pixel: multiples of three).
  let zoom = 1;
  function exactLength(devicePixels, ratio) {
    const units = devicePixels * 64 / ratio;
    return Math.abs(units - Math.round(units)) < 1e-6;
  }
  function fit() {
    const w = canvas.width, h = canvas.height;
    const ratio = window.devicePixelRatio || 1;
    // Whole device pixels per panel pixel, as large as the window allows.
    const most = Math.max(1, Math.floor(Math.min(innerWidth * ratio / w, innerHeight * ratio / h)));
    let device = most;
    while (device > 1 && !(exactLength(w * device, ratio) && exactLength(h * device, ratio))) device--;
    if (!(exactLength(w * device, ratio) && exactLength(h * device, ratio))) device = most;
    zoom = device / ratio;
    canvas.style.width = w * zoom + 'px';
    canvas.style.height = h * zoom + 'px';
    // Centred, on a whole device pixel.
    const place = function (room, length) {
      let at = Math.max(0, Math.floor((room * ratio - length * device) / 2));
      while (at > 0 && !exactLength(at, ratio)) at--;
      return at / ratio + 'px';
    };
    frame.style.left = place(innerWidth, w);
    frame.style.top = place(innerHeight, h);
    buildAccess();
    v.panelChanged(~0);
  }

  // --- input ----------------------------------------------------------------
  function panelPoint(e) {
    const r = canvas.getBoundingClientRect();
    return [(e.clientX - r.left) * canvas.width / r.width, (e.clientY - r.top) * canvas.height / r.height];
  }
  v.start = function () {
    v.image = null;
    canvas.tabIndex = 0;
    canvas.width = Module._vantrel_box(18, 2);
    canvas.height = Module._vantrel_box(18, 3);
    Module._vantrel_start();
    fit();
    window.addEventListener('resize', fit);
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
    document.addEventListener('keydown', function (e) {
      audioContext();
      if (open.size) {
        // The box on top takes Enter and Esc as its OK.
        if (e.key === 'Enter' || e.key === 'Escape') {
          e.preventDefault();
          v.closeRequest(Array.from(open.keys()).pop());
        }
        return;
      }
      const key = e.key, keypad = e.location === 3 ? 1 : 0;
      if (Module.ccall('vantrel_key_command', 'number', ['string', 'number'], [key, keypad])) e.preventDefault();
      post(function () { Module.ccall('vantrel_key', null, ['string', 'number'], [key, keypad]); });
    });
  };
})();
