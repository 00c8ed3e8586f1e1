// What every page test runs against: the bundle served on the loopback address and a browser,
// both started before a test file's first test and ended after its last, and the stand-in for
// the host's API object. MG_BUNDLE_DIR holds the bundle's files.
import { readFileSync } from 'node:fs';
import { after, before } from 'node:test';
import { openBrowser } from '../browser.mjs';
import { serve } from '../serve.mjs';

// The stand-in's script, for a page to install before its own scripts run.
export const HOST_STAND_IN = readFileSync(new URL('../host_stand_in.js', import.meta.url), 'utf8');
// The count of the page's pending timers, for a page to install the same way.
export const PAGE_TIMERS = readFileSync(new URL('./page_timers.js', import.meta.url), 'utf8');

// Serves the bundle, with `pages` and `files` beside it (as `serve` takes them), to a browser
// for the tests of the calling file; answers { server, browser }, both set once the tests start.
export function bundleInBrowser(pages = {}, files = {}) {
  const session = { server: null, browser: null };
  before(async () => {
    session.server = await serve(process.env.MG_BUNDLE_DIR, pages, files);
    session.browser = await openBrowser();
  });
  after(async () => {
    await session.browser?.close();
    await session.server?.close();
  });
  return session;
}
