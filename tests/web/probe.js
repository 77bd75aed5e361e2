// What the tests watch on the page that the player's page keeps no record
// of: the sounds and beeps the game asked for, in order, how many sounds
// started playing, and how much input arrived while the game was inside an
// event. The test driver runs this before the page's own script (an init
// script); it wraps the page's layer (window.vantrel) as the page sets it up.
'use strict';

function probe() {
  if (window.__vantrelProbe) return;  // added once more by a later load of the same tab
  window.__vantrelProbe = true;
  const seen = { asked: [], heard: [], beeps: 0, held: 0, soundsStarted: 0 };
  if (window.AudioBufferSourceNode) {
    const start = AudioBufferSourceNode.prototype.start;
    AudioBufferSourceNode.prototype.start = function (...args) {
      seen.soundsStarted++;
      return start.apply(this, args);
    };
  }
  let layer;
  const wrappers = {
    playSound: (f) => function (name) { seen.asked.push(name); seen.heard.push(name); return f.apply(this, arguments); },
    beep: (f) => function () { seen.beeps++; seen.heard.push('beep'); return f.apply(this, arguments); },
    // What waits to be handed over arrived while the game was busy.
    takeInput: (f) => function () { seen.held += layer.pending.length; return f.apply(this, arguments); },
  };
  Object.defineProperty(window, 'vantrel', {
    configurable: true,
    get: () => layer,
    set: (v) => {
      layer = v;
      for (const name in wrappers) {
        let f;
        Object.defineProperty(v, name, { configurable: true, get: () => f, set: (g) => { f = wrappers[name](g); } });
      }
      for (const name in seen) Object.defineProperty(v, name, { get: () => seen[name] });
    },
  });
}

module.exports = { probe };
