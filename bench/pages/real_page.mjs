// The real front-end bundle in headless Chromium with the scripted stand-in for the host, and the
// figures the page benchmarks print: medians and percentiles over repetitions, ratios to a
// reference timed in the same page, and a count of the calls that cross from the module into
// the page.
import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { openBrowser } from '../../tests/e2e/browser.mjs';
import { serve } from '../../tests/e2e/serve.mjs';

const HOST_STAND_IN = readFileSync(new URL('../../tests/e2e/host_stand_in.js', import.meta.url), 'utf8');
// A full record as the page itself writes it.
const CHARACTER = JSON.parse(readFileSync(new URL('../../tests/ui/record/fuzz_seeds/full_character.json', import.meta.url), 'utf8'));

// Wraps every function the module imports so that each call from the module into the page is
// counted by name in `window.__bridgeCalls`. Only for counting: the wrappers cost time.
const COUNT_BRIDGE_CALLS = `(() => {
  window.__bridgeCalls = {};
  const counted = (imports) => {
    const wrapped = {};
    for (const [space, members] of Object.entries(imports)) {
      wrapped[space] = {};
      for (const [name, member] of Object.entries(members)) {
        const label = (typeof member === 'function' && member.name) || name;  // the glue's own name
        wrapped[space][name] = typeof member !== 'function' ? member : function (...args) {
          window.__bridgeCalls[label] = (window.__bridgeCalls[label] || 0) + 1;
          return member.apply(this, args);
        };
      }
    }
    return wrapped;
  };
  const streaming = WebAssembly.instantiateStreaming;
  const buffered = WebAssembly.instantiate;
  WebAssembly.instantiateStreaming = (source, imports) => streaming(source, counted(imports));
  WebAssembly.instantiate = (source, imports) => buffered(source, imports && counted(imports));
})();`;

// `count` summaries as the host lists them: distinct ids, names and dates. The first lists the
// character every "Open" loads, so that the wizard's save on leaving replaces it, as a host's
// index would, rather than adding a character the listing never had.
export function summaries(count) {
  const hex = (n, width) => n.toString(16).padStart(width, '0');
  return Array.from({ length: count }, (_, i) => ({
    id: i === 0 ? CHARACTER.id : `${hex(i, 8)}-0000-4000-8000-${hex(i * 7919, 12)}`,
    name: `Runner ${i}`,
    metatype: ['Human', 'Elf', 'Dwarf', 'Ork', 'Troll'][i % 5],
    archetype: 'Street Samurai',
    last_modified: `2026-12-${String(1 + (i % 28)).padStart(2, '0')}T10:00:00.000Z`,
    file_path: '',
  }));
}

// The character every "Open" loads: a full record, the first card's.
export function characterAnswer() {
  return CHARACTER;
}

export function stats(times) {
  const sorted = [...times].sort((a, b) => a - b);
  const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * q))];
  return { median: at(0.5), p99: at(0.99), min: sorted[0], max: sorted[sorted.length - 1], runs: sorted.length };
}

export const ms = (s) => `median ${s.median.toFixed(2)} ms (min ${s.min.toFixed(2)}, p99 ${s.p99.toFixed(2)}, ${s.runs} runs)`;
export const ratio = (s, reference) => (s.median / reference.median).toFixed(2) + 'x';

// Serves the bundle folder (with `pages` and `files` as `serve` takes them) and opens Chromium
// (drawing at `deviceScaleFactor`);
// `open(answers, { countCalls, path })` gives a fresh page of the real program (or of the page
// at `path`) answering the host's commands from `answers`; `servePage(path, html)` adds a page.
export async function startBrowser(bundleDir, { pages = {}, files = {}, deviceScaleFactor = 1 } = {}) {
  const served = { ...pages };  // read at every request, so pages can be added later
  const server = await serve(bundleDir, served, files);
  const browser = await openBrowser({ deviceScaleFactor });
  return {
    servePage(path, html) {
      served[path] = html;
    },
    async open(answers, { countCalls = false, path = '/index.html' } = {}) {
      const page = await browser.context.newPage();
      const errors = [];
      page.on('pageerror', (error) => errors.push(error.message));
      await page.addInitScript((countCalls ? COUNT_BRIDGE_CALLS : '') + HOST_STAND_IN +
        `\nObject.assign(window.__hostAnswers, ${JSON.stringify(answers)});`);
      await page.goto(server.url + path);
      return { page, errors };
    },
    async close() {
      await browser.close();
      await server.close();
    },
  };
}

// What `startBrowser` takes to serve the profiling build of the module (its function names kept)
// under the bundle's names, with the page stripped of its integrity digests, which name the
// shipped files.
export function profilingBuild(bundleDir, glue, module) {
  const stem = readdirSync(bundleDir).find((name) => name.endsWith('_bg.wasm')).replace(/_bg\.wasm$/, '');
  const page = readFileSync(join(bundleDir, 'index.html'), 'utf8').replace(/ integrity="[^"]*"/g, '');
  return { pages: { '/index.html': page }, files: { [`/${stem}.js`]: glue, [`/${stem}_bg.wasm`]: module } };
}

// In the page: `window.__settle(start, done)`.
export const SETTLE = readFileSync(new URL('./settle.js', import.meta.url), 'utf8');

// The bridge calls counted since the last reset, largest first, as one line.
export async function takeBridgeCalls(page) {
  const calls = await page.evaluate(() => {
    const taken = window.__bridgeCalls;
    window.__bridgeCalls = {};
    return taken;
  });
  const total = Object.values(calls).reduce((s, n) => s + n, 0);
  const top = Object.entries(calls).sort((a, b) => b[1] - a[1]).slice(0, 6).map(([n, c]) => `${n} ${c}`);
  return `${total} calls (${top.join(', ')})`;
}
