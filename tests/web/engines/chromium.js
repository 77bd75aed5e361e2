// Debian's Chromium, headless, driven by playwright-core (no browser
// download); the page is Playwright's own, which the other engines mimic.
'use strict';
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { chromium } = require('playwright-core');

const executablePath = process.env.VANTREL_CHROMIUM || '/usr/bin/chromium';

// The flags these machines need (see /work/shared/platform-notes.md), a new
// empty profile each time. Options are Playwright's (viewport,
// deviceScaleFactor, isMobile, hasTouch, ...).
async function launch(options = {}, extra = []) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'vantrel-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath,
    headless: true,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync',
           '--force-color-profile=srgb', ...extra],
    viewport: { width: 400, height: 600 },
    deviceScaleFactor: 1,
    ...options,
  });
  context.engine = 'chromium';
  context.on('close', () => {
    try { fs.rmSync(profile, { recursive: true, force: true }); } catch (e) { /* chromium still writing */ }
  });
  return context;
}

module.exports = { name: 'chromium', launch };
