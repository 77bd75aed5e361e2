// The web edition's browser tests: a static server for the built site and
// Debian's own Chromium, headless, driven by playwright-core (no browser
// download). Each test file is one CTest test (label "web").
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const { chromium } = require('playwright-core');

const site = process.env.VANTREL_WEB_SITE;
const chromiumPath = process.env.VANTREL_CHROMIUM || '/usr/bin/chromium';

const types = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css',
                '.wasm': 'application/wasm', '.wav': 'audio/wav', '.png': 'image/png' };

// Serves the site folder on a free port of 127.0.0.1, counting the bytes sent.
function serve() {
  const served = [];
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    const root = process.env.VANTREL_WEB_SITE;
    const file = path.join(root, name === '/' ? 'index.html' : name);
    if (!file.startsWith(root) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      res.writeHead(404);
      res.end();
      return;
    }
    const body = fs.readFileSync(file);
    served.push({ name, bytes: body.length });
    res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream',
                         'Cache-Control': 'no-store' });
    res.end(body);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => {
    resolve({ server, served, url: `http://127.0.0.1:${server.address().port}/` });
  }));
}

// The flags these machines need (see /work/shared/platform-notes.md), a new
// empty profile each time.
async function launch(extra = [], options = {}) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'vantrel-chromium-'));
  const browser = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath,
    headless: true,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync',
           '--force-color-profile=srgb', ...extra],
    viewport: { width: 400, height: 600 },
    deviceScaleFactor: 1,
    ...options,
  });
  browser.on('close', () => {
    try { fs.rmSync(profile, { recursive: true, force: true }); } catch (e) { /* chromium still writing */ }
  });
  return browser;
}

// A page with the game loaded and its first panel painted.
async function openGame(context, url, options = {}) {
  const page = context.pages()[0] || await context.newPage();
  if (options.beforeLoad) await options.beforeLoad(page);
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  await page.goto(url);
  await page.waitForFunction(() => window.vantrel && window.vantrel.firstPaint >= 0);
  page.errors = errors;
  return page;
}

// The canvas's own pixels (putImageData keeps them exact).
async function pixels(page, box) {
  return page.evaluate(([x, y, w, h]) => {
    const c = document.getElementById('panel');
    return Array.from(c.getContext('2d').getImageData(x, y, w, h).data);
  }, box);
}
async function pixel(page, x, y) {
  const p = await pixels(page, [x, y, 1, 1]);
  return [p[0], p[1], p[2]];
}

// What the page shows, read from the page's own accessible elements.
async function shown(page) {
  return page.evaluate(() => {
    const a = document.getElementById('access');
    const sr = a.querySelectorAll('.sr');
    const keys = Array.from(a.querySelectorAll('button')).slice(0, 15)
      .map((b) => b.getAttribute('aria-pressed') === 'true');
    return { level: sr[0].textContent, countdown: sr[1].textContent, lock: sr[2].textContent,
             banner: a.querySelector('[role=alert]').textContent, lit: keys,
             armed: a.querySelectorAll('button')[16 - 1].getAttribute('aria-disabled') === 'false',
             timer: window.Module._vantrel_flag(17) === 1, boxes: document.querySelectorAll('.overlay').length };
  });
}

// A click on a panel pixel, through the real mouse.
async function clickPanel(page, x, y) {
  const r = await page.evaluate(() => {
    const b = document.getElementById('panel').getBoundingClientRect();
    return { left: b.left, top: b.top, scale: b.width / document.getElementById('panel').width };
  });
  await page.mouse.click(r.left + (x + 0.5) * r.scale, r.top + (y + 0.5) * r.scale);
}

// A native helper answering one question a line: the core's rule oracle
// (tests/app/rule_oracle.cpp) or the twin of the page's game
// (tests/web/session_twin.cpp). Boards are written row by row, "#...#/...../....#".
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

async function run(name, body) {
  const { server, served, url } = await serve();
  const context = await launch();
  try {
    await body({ context, url, served });
    console.log(`ok - ${name}`);
  } catch (e) {
    console.error(`not ok - ${name}\n${e.stack || e}`);
    process.exitCode = 1;
  } finally {
    await context.close();
    server.close();
  }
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

module.exports = { readPng, decodePng, assert, serve, launch, openGame, pixels, pixel, shown, clickPanel, idle, run, site,
                   accessibilityTree, findNode, textOf, oracle, twin, board };
