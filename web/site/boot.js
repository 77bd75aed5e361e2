// Runs inside the page, before the big script: gives the panel its final
// place and size, so that nothing moves when the module starts. page.js takes
// the layout over (window.vantrelBoot).
//
// The panel is shown at a whole number of device pixels per panel pixel (the
// block), the most the window allows. The canvas's backing store is the
// displayed device pixels themselves, so the browser never resamples it:
// page.js paints every panel pixel as a block of that size.
var vantrelBoot = (function () {
  'use strict';
  const canvas = document.getElementById('panel');
  const frame = document.getElementById('frame');
  const layout = { width: canvas.width, height: canvas.height, block: 1, ratio: 1, zoom: 1 };
  const changed = [];

  // Layout keeps CSS lengths in 1/64 px, and an engine may snap a canvas's
  // edges to whole CSS pixels (Chromium does, at least when it emulates a
  // ratio); either way a canvas whose edges fall between device pixels is
  // drawn resampled. So the canvas's size and place are device lengths that
  // are whole CSS pixels where one is near, else exact CSS lengths: the
  // canvas may be a few device pixels larger than the panel (the rest stays
  // transparent) and its place a pixel off the centre.
  const whole = (n, ratio) => Math.abs(n / ratio - Math.round(n / ratio)) < 1e-6;
  function exact(n, ratio) {
    const units = n * 64 / ratio;
    return Math.abs(units - Math.round(units)) < 1e-3;
  }
  function size(devicePixels, ratio) {
    for (let n = devicePixels; n < devicePixels + 16; n++) if (whole(n, ratio)) return n;
    for (let n = devicePixels; n < devicePixels + 64; n++) if (exact(n, ratio)) return n;
    return devicePixels;
  }
  function place(devicePixels, ratio) {
    for (let n = devicePixels; n >= 0 && n > devicePixels - 16; n--) if (whole(n, ratio)) return n;
    for (let n = devicePixels; n > 0 && n > devicePixels - 64; n--) if (exact(n, ratio)) return n;
    return devicePixels;
  }
  function css(devicePixels, ratio) { return devicePixels / ratio + 'px'; }

  function fit() {
    const ratio = window.devicePixelRatio || 1;
    const w = layout.width, h = layout.height;
    const roomW = Math.floor(innerWidth * ratio), roomH = Math.floor(innerHeight * ratio);
    let block = Math.max(1, Math.floor(Math.min(roomW / w, roomH / h)));
    while (block > 1 && (size(w * block, ratio) > roomW || size(h * block, ratio) > roomH)) block--;
    const backingW = size(w * block, ratio), backingH = size(h * block, ratio);
    const resized = canvas.width !== backingW || canvas.height !== backingH;
    if (resized) {
      canvas.width = backingW;  // also clears it: page.js repaints
      canvas.height = backingH;
    }
    canvas.style.width = css(backingW, ratio);
    canvas.style.height = css(backingH, ratio);
    // The panel centred where there is room, on a whole device pixel.
    frame.style.left = css(place(Math.max(0, Math.floor((roomW - w * block) / 2)), ratio), ratio);
    frame.style.top = css(place(Math.max(0, Math.floor((roomH - h * block) / 2)), ratio), ratio);
    layout.block = block;
    layout.ratio = ratio;
    layout.zoom = block / ratio;
    for (const f of changed) f(layout, resized);
  }

  // A change of devicePixelRatio (browser zoom, another screen) fires no
  // resize in every engine; a media query on the current ratio does.
  function watchRatio() {
    if (!window.matchMedia) return;
    const query = matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)');
    const onChange = function () { query.removeEventListener('change', onChange); fit(); watchRatio(); };
    query.addEventListener('change', onChange);
  }

  // The canvas's device-pixel box changes with the ratio even where nothing
  // else fires: a change of ratio fits the panel again.
  function observed() {
    if ((window.devicePixelRatio || 1) !== layout.ratio) fit();
  }
  if (window.ResizeObserver) {
    const observer = new ResizeObserver(observed);
    try {
      observer.observe(canvas, { box: 'device-pixel-content-box' });
    } catch (e) {
      observer.observe(canvas);  // an engine without the device-pixel box
    }
  }

  fit();
  window.addEventListener('resize', fit);
  watchRatio();
  return {
    layout: layout,
    fit: fit,
    // page.js: called after every fit with the layout and whether the canvas was cleared.
    onFit: function (f) { changed.push(f); },
  };
})();
