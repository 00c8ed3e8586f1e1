// Prints HTML files with headless Chromium's print engine and checks the number of PDF pages.
// The browser is driven over its DevTools pipe so the page's own print-on-load script can run:
// window.print is replaced by a recorder before the page loads, and the test checks that the
// page called it.
//
// usage: node print_pages.mjs <expected pages> <out dir> <file.html>...
import { spawn, execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { basename, join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

const [expectedText, outDir, ...pages] = process.argv.slice(2);
const expected = Number(expectedText);
const profile = mkdtempSync(join(tmpdir(), 'mg-print-'));
const browser = spawn('chromium', [
  '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
  `--user-data-dir=${profile}`, '--remote-debugging-pipe', 'about:blank',
], { stdio: ['ignore', 'ignore', 'ignore', 'pipe', 'pipe'] });

const exited = new Promise((done) => browser.on('exit', done));
// A browser that hangs must not hold the test run.
const watchdog = setTimeout(() => {
  console.log('FAIL: the browser did not finish within 90 s');
  browser.kill('SIGKILL');
  process.exit(1);
}, 90_000);

const toBrowser = browser.stdio[3];
const fromBrowser = browser.stdio[4];
let nextId = 1;
const waiting = new Map();
const listeners = [];
let buffered = '';
fromBrowser.on('data', (chunk) => {
  buffered += chunk.toString('utf8');
  let end;
  while ((end = buffered.indexOf('\0')) >= 0) {
    const message = JSON.parse(buffered.slice(0, end));
    buffered = buffered.slice(end + 1);
    if (message.id && waiting.has(message.id)) {
      const { resolve: done, reject } = waiting.get(message.id);
      waiting.delete(message.id);
      if (message.error) reject(new Error(JSON.stringify(message.error)));
      else done(message.result);
    } else {
      for (const listener of listeners) listener(message);
    }
  }
});

function send(method, params = {}, sessionId = undefined) {
  const id = nextId++;
  toBrowser.write(JSON.stringify({ id, method, params, sessionId }) + '\0');
  return new Promise((done, reject) => waiting.set(id, { resolve: done, reject }));
}

function nextEvent(method, sessionId) {
  return new Promise((done) => {
    const listener = (message) => {
      if (message.method === method && message.sessionId === sessionId) {
        listeners.splice(listeners.indexOf(listener), 1);
        done(message.params);
      }
    };
    listeners.push(listener);
  });
}

async function printPages(file) {
  const { targetId } = await send('Target.createTarget', { url: 'about:blank' });
  const { sessionId } = await send('Target.attachToTarget', { targetId, flatten: true });
  await send('Page.enable', {}, sessionId);
  await send('Page.addScriptToEvaluateOnNewDocument', {
    source: 'window.print = () => { window.__printCalls = (window.__printCalls || 0) + 1; };',
  }, sessionId);
  const loaded = nextEvent('Page.loadEventFired', sessionId);
  await send('Page.navigate', { url: pathToFileURL(resolve(file)).href }, sessionId);
  await loaded;
  const { result } = await send('Runtime.evaluate',
    { expression: 'window.__printCalls || 0', returnByValue: true }, sessionId);
  const { data } = await send('Page.printToPDF', {}, sessionId);
  const pdf = join(outDir, basename(file).replace(/\.html$/, '') + '.pdf');
  writeFileSync(pdf, Buffer.from(data, 'base64'));
  const info = execFileSync('pdfinfo', [pdf]).toString();
  const count = Number(/^Pages:\s+(\d+)/m.exec(info)[1]);
  await send('Target.closeTarget', { targetId });
  return { count, printCalls: result.value };
}

let failed = 0;
try {
  for (const file of pages) {
    const { count, printCalls } = await printPages(file);
    const ok = count === expected && printCalls === 1;
    if (!ok) failed++;
    console.log(`${ok ? 'ok' : 'FAIL'} ${basename(file)}: ${count} pages (want ${expected}), ` +
                `print called ${printCalls} time(s) on load (want 1)`);
  }
} catch (error) {
  failed = pages.length;
  console.log(`FAIL ${error.stack}`);
} finally {
  send('Browser.close').catch(() => {});
  await exited;
  clearTimeout(watchdog);
  rmSync(profile, { recursive: true, force: true });
}
console.log(`${pages.length - failed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
