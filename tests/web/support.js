// The web edition's browser tests: a static server for the built site and one
// browser engine, chosen by VANTREL_ENGINE (engines/: chromium, the default;
// firefox; webkit), each a Debian package driven from npm (no browser
// download). Each test file is one CTest test per engine (labels "web" and
// the engine's name); what an engine cannot do, a test declares (run, part),
// and CTest reports it skipped (exit code 77).
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const { probe } = require('./probe.js');

const engineName = process.env.VANTREL_ENGINE || 'chromium';
if (!['chromium', 'firefox', 'webkit'].includes(engineName)) throw new Error(`VANTREL_ENGINE: no engine "${engineName}"`);
const engine = require(`./engines/${engineName}.js`);
const site = process.env.VANTREL_WEB_SITE;

const types = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css',
                '.wasm': 'application/wasm', '.wav': 'audio/wav', '.png': 'image/png',
                '.ico': 'image/x-icon', '.woff2': 'font/woff2', '.webmanifest': 'application/manifest+json' };

// An engine without scripts that run before the page's own (WebDriver
// classic) gets them at the top of each page the server sends.
function withPrelude(file, body) {
  if (!engine.htmlPrelude || path.extname(file) !== '.html') return body;
  const html = body.toString('utf8'), head = /<head[^>]*>/i.exec(html) || /<!doctype[^>]*>/i.exec(html);
  const at = head ? head.index + head[0].length : 0;
  return Buffer.from(html.slice(0, at) + engine.htmlPrelude() + html.slice(at));
}

// Serves the site folder on a free port of 127.0.0.1, counting the bytes
// sent, as a static host does: every answer may be kept but is checked again
// (no-cache with an ETag), so a file the browser has is answered 304 with no body.
function serve(port = 0, siteRoot = undefined) {
  const served = [];
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    const root = siteRoot || process.env.VANTREL_WEB_SITE;
    const file = path.join(root, name === '/' ? 'index.html' : name);
    if (!file.startsWith(root) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      res.writeHead(404);
      res.end();
      return;
    }
    const stored = fs.readFileSync(file), body = withPrelude(file, stored);
    const tag = `"${require('node:crypto').createHash('sha256').update(body).digest('hex').slice(0, 16)}"`;
    const headers = { 'Content-Type': types[path.extname(file)] || 'application/octet-stream',
                      'Cache-Control': 'no-cache', ETag: tag };
    if (req.headers['if-none-match'] === tag) {
      res.writeHead(304, headers);
      res.end();
      return;
    }
    served.push({ name, bytes: stored.length });
    res.writeHead(200, headers);
    res.end(body);
  });
  // Connections are ended with the server, so that a test can take the site off the network.
  const sockets = new Set();
  server.on('connection', (socket) => { sockets.add(socket); socket.on('close', () => sockets.delete(socket)); });
  const stop = () => new Promise((resolve) => { server.close(resolve); for (const socket of sockets) socket.destroy(); });
  return new Promise((resolve) => server.listen(port, '127.0.0.1', () => {
    resolve({ server, served, stop, url: `http://127.0.0.1:${server.address().port}/` });
  }));
}

// A browser of the chosen engine with one page: options as Playwright's
// (viewport, deviceScaleFactor, isMobile, hasTouch), extra Chromium flags.
async function launch(extra = [], options = {}) {
  return engine.launch(options, extra);
}

// A page with the game loaded and its first panel painted.
async function openGame(context, url, options = {}) {
  const page = context.pages()[0] || await context.newPage();
  await page.addInitScript(probe);
  if (options.beforeLoad) await options.beforeLoad(page);
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  await page.goto(url);
  await page.waitForFunction(() => window.vantrel && window.vantrel.firstPaint >= 0);
  page.errors = errors;
  return page;
}

// The panel's pixels as the canvas holds them: each a block of whole device
// pixels, which must be one colour throughout (else this throws).
async function pixels(page, box) {
  const read = await page.evaluate(([x, y, w, h]) => {
    const c = document.getElementById('panel');
    const b = window.vantrelBoot.layout.block;
    // As base64: a long array of numbers takes a WebDriver BiDi driver minutes.
    const bytes = c.getContext('2d').getImageData(x * b, y * b, w * b, h * b).data;
    let text = '';
    for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return { b, data: btoa(text) };
  }, box);
  read.data = Buffer.from(read.data, 'base64');
  const [, , w, h] = box, b = read.b, line = w * b;
  if (!Number.isInteger(b) || b < 1) throw new Error(`panel pixels of ${b} device pixels`);
  const out = [];
  for (let y = 0; y < h; y++) {
    for (let x = 0; x < w; x++) {
      const first = ((y * b) * line + x * b) * 4;
      for (let dy = 0; dy < b; dy++) {
        for (let dx = 0; dx < b; dx++) {
          const at = (((y * b + dy) * line) + x * b + dx) * 4;
          for (let c = 0; c < 4; c++) {
            if (read.data[at + c] !== read.data[first + c]) throw new Error(`panel pixel ${box[0] + x},${box[1] + y} is not one colour`);
          }
        }
      }
      out.push(read.data[first], read.data[first + 1], read.data[first + 2], read.data[first + 3]);
    }
  }
  return out;
}
async function pixel(page, x, y) {
  const p = await pixels(page, [x, y, 1, 1]);
  return [p[0], p[1], p[2]];
}

// Which lights the canvas shows lit, keys 1..15: the middle of each key's
// field is the lit red or the dark blue, nothing else.
async function lightsOnCanvas(page) {
  const lit = [];
  for (let k = 1; k <= 15; k++) {
    const [x, y, w, h] = await page.evaluate((k) => [0, 1, 2, 3].map((p) => window.Module._vantrel_box(window.vantrelIds.part.firstKey + k - 1, p)), k);
    const p = String(await pixel(page, x + Math.floor(w / 2), y + Math.floor(h / 2)));
    assert.ok(p === '255,0,0' || p === '0,128,255', `field ${k} is ${p}`);
    lit.push(p === '255,0,0');
  }
  return lit;
}

// What the page shows, read from the page's own accessible elements.
async function shown(page) {
  return page.evaluate(() => {
    const a = document.getElementById('access');
    const sr = a.querySelectorAll('.sr');
    const keys = Array.from(a.querySelectorAll('button')).slice(0, 15)
      .map((b) => b.getAttribute('aria-pressed') === 'true');
    return { level: sr[0].textContent, countdown: sr[1].textContent, lock: sr[2].textContent,
             banner: document.getElementById('banner').textContent, lit: keys,
             armed: a.querySelectorAll('button')[16 - 1].getAttribute('aria-disabled') === 'false',
             timer: window.Module._vantrel_flag(window.vantrelIds.flag.timerRunning) === 1, boxes: document.querySelectorAll('.overlay').length };
  });
}

// A key whose press cannot open the safe at level 1, where each key toggles
// its own latch alone: one whose latch is dark (a dealt board has some).
async function darkKey(page) {
  return (await shown(page)).lit.indexOf(false) + 1;
}

// A click on a panel pixel, through the real mouse.
async function clickPanel(page, x, y) {
  const r = await page.evaluate(() => {
    const b = document.getElementById('panel').getBoundingClientRect();
    return { left: b.left, top: b.top, scale: window.vantrelBoot.layout.zoom };
  });
  await page.mouse.click(r.left + (x + 0.5) * r.scale, r.top + (y + 0.5) * r.scale);
}

// A native helper answering one question a line: the core's rule oracle
// (tests/app/rule_oracle.cpp) or the twin of the page's game
// (tests/support/session_twin.cpp). Boards are written row by row, "#...#/...../....#".
function oracle() {
  return questions(process.env.VANTREL_RULE_ORACLE);
}
function twin() {
  return questions(process.env.VANTREL_SESSION_TWIN);
}
function questions(program) {
  const { spawn } = require('node:child_process');
  const readline = require('node:readline');
  const child = spawn(program, [], { stdio: ['pipe', 'pipe', 'inherit'] });
  const lines = readline.createInterface({ input: child.stdout });
  const waiting = [];
  lines.on('line', (line) => waiting.shift()(line));
  return {
    ask: (q) => new Promise((resolve) => { waiting.push(resolve); child.stdin.write(q + '\n'); }),
    close: () => child.stdin.end(),
  };
}
const board = (lit) => [0, 5, 10].map((r) => lit.slice(r, r + 5).map((l) => (l ? '#' : '.')).join('')).join('/');

// Chromium's accessibility tree as assistive technology receives it (the
// DevTools protocol's full tree), with ignored nodes left out and their
// children lifted to their parent: { role, name, description, props, children }.
async function accessibilityTree(page) {
  if (engineName !== 'chromium') throw new Error('the accessibility tree is read through Chromium\'s DevTools protocol');
  const cdp = await page.context().newCDPSession(page);
  try {
    const { nodes } = await cdp.send('Accessibility.getFullAXTree');
    const byId = new Map(nodes.map((n) => [n.nodeId, n]));
    const value = (v) => (v && v.value !== undefined ? v.value : '');
    const build = (n) => ({
      role: value(n.role),
      name: value(n.name),
      description: value(n.description),
      props: Object.fromEntries((n.properties || []).map((p) => [p.name, value(p.value)])),
      children: (n.childIds || []).map((id) => byId.get(id)).filter(Boolean)
        .flatMap((c) => (c.ignored ? build(c).children : [build(c)])),
    });
    return build(nodes.find((n) => !n.parentId));
  } finally {
    await cdp.detach();
  }
}
// The first node, depth first, that `test` accepts; and a node's text as its
// static-text descendants give it.
function findNode(node, test) {
  if (test(node)) return node;
  for (const child of node.children) {
    const found = findNode(child, test);
    if (found) return found;
  }
  return null;
}
function textOf(node) {
  return node.role === 'StaticText' ? node.name : node.children.map(textOf).join('');
}

async function idle(page) {
  await page.waitForFunction(() => !window.vantrel.busy && window.vantrel.pending.length === 0);
}

// Gives the page's window the focus, as a player's click on it would.
async function focusPage(page) {
  await page.bringToFront();
  await page.evaluate(() => window.focus());
}

// A test of the page in the chosen engine. `declared`: engines and why, where
// the test cannot be expressed in every engine (elsewhere it is skipped,
// saying why, with CTest's skip code); browser, the launch options of the
// browser the test is given, or false where the test launches its own.
async function run(name, body, declared = {}) {
  if (declared.engines && !declared.engines.includes(engineName)) {
    console.log(`# SKIP ${name} in ${engineName}: ${declared.why}`);
    process.exitCode = 77;
    return;
  }
  const { server, served, url, stop } = await serve();
  const context = declared.browser === false ? null : await launch([], declared.browser || {});
  try {
    await body({ context, url, served, stop });
    console.log(`ok - ${name}`);
  } catch (e) {
    console.error(`not ok - ${name}\n${e.stack || e}`);
    process.exitCode = 1;
  } finally {
    if (context) await context.close();
    await shutdown();
    await stop();
  }
}

// Ends what the engine keeps running between launches (Firefox).
async function shutdown() {
  if (engine.shutdown) await engine.shutdown();
}

// A part of a test that only some engines can express: it runs there, and
// elsewhere says what was left out and why.
async function part(name, engines, why, body) {
  if (!engines.includes(engineName)) {
    console.log(`# SKIP part "${name}" in ${engineName}: ${why}`);
    return undefined;
  }
  return body();
}

// A PNG's pixels as [r, g, b] rows, for comparing the canvas with the
// generators' pictures and with screenshots (8-bit RGB, RGBA or palette; no interlace).
function readPng(file) {
  return decodePng(fs.readFileSync(file));
}
function decodePng(data) {
  const zlib = require('node:zlib');
  let at = 8, width = 0, height = 0, depth = 0, type = 0, palette = null;
  const idat = [];
  while (at < data.length) {
    const length = data.readUInt32BE(at), name = data.toString('latin1', at + 4, at + 8);
    const body = data.subarray(at + 8, at + 8 + length);
    if (name === 'IHDR') [width, height, depth, type] = [body.readUInt32BE(0), body.readUInt32BE(4), body[8], body[9]];
    if (name === 'PLTE') palette = body;
    if (name === 'IDAT') idat.push(body);
    at += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const channels = { 2: 3, 3: 1, 6: 4 }[type];
  const bpp = Math.max(1, (channels * depth) / 8), stride = Math.ceil((width * channels * depth) / 8);
  const rows = [];
  let previous = Buffer.alloc(stride);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)], line = Buffer.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let i = 0; i < stride; i++) {
      const a = i >= bpp ? line[i - bpp] : 0, b = previous[i], c = i >= bpp ? previous[i - bpp] : 0;
      const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
      const paeth = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      line[i] = (line[i] + [0, a, b, (a + b) >> 1, paeth][filter]) & 255;
    }
    const row = [];
    for (let x = 0; x < width; x++) {
      if (type === 3) {
        const bit = x * depth, v = (line[bit >> 3] >> (8 - depth - (bit & 7))) & ((1 << depth) - 1);
        row.push([palette[3 * v], palette[3 * v + 1], palette[3 * v + 2]]);
      } else {
        row.push([line[x * channels], line[x * channels + 1], line[x * channels + 2]]);
      }
    }
    rows.push(row);
    previous = line;
  }
  return { width, height, rows };
}

module.exports = { darkKey, lightsOnCanvas, focusPage, readPng, decodePng, assert, serve, launch, openGame, pixels, pixel, shown, clickPanel, idle, run,
                   part, site, engine: engineName, shutdown,
                   accessibilityTree, findNode, textOf, oracle, twin, board };
