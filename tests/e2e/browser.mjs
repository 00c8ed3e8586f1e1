// Debian's Chromium driven by playwright-core: never a downloaded browser, a fresh profile per
// run, and the flags that keep a root, headless browser off the network.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { chromium } from 'playwright-core';

export const CHROMIUM = process.env.MG_CHROMIUM ?? '/usr/bin/chromium';
const FLAGS = [
  '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
];

// Opens a browser context on a fresh profile folder, its pages drawn at `deviceScaleFactor`
// device pixels per CSS pixel; `close` ends it and removes the folder.
export async function openBrowser({ deviceScaleFactor = 1 } = {}) {
  const profile = mkdtempSync(join(tmpdir(), 'mg-e2e-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: CHROMIUM,
    headless: true,
    args: FLAGS,
    deviceScaleFactor,
  });
  return {
    context,
    async close() {
      await context.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}
