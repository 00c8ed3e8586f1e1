// Browser benchmarks of the framework in headless Chromium, each against Preact rendering the
// same markup in the same run: the table operations (create 1,000 rows, update every 10th, swap
// two, remove one, clear), one changed row of a keyed list of 500, and one input event on a
// controlled field. Each figure is the script time of the call that changes the state and
// patches the DOM (no layout or paint), as a median over many rounds that alternate between
// the two pages; the ratio is ours to the reference's. Also prints the page module's size.
//
// usage: node browser_bench.mjs <bench glue.js> <bench module.wasm> <page module.wasm>
import { statSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { openBrowser } from '../../tests/e2e/browser.mjs';
import { serve } from '../../tests/e2e/serve.mjs';

const [glue, module, pageModule] = process.argv.slice(2);
const here = dirname(fileURLToPath(import.meta.url));
const preact = join(here, 'node_modules', 'preact');
const OURS = `<!DOCTYPE html><html><body><script type="module">
  import init from '/bench/glue.js';
  window.bench = await init({ module_or_path: '/bench/module.wasm' });
</script></body></html>`;
const REFERENCE = `<!DOCTYPE html><html><head><script type="importmap">
  { "imports": { "preact": "/preact/preact.mjs", "preact/hooks": "/preact/hooks.mjs" } }
</script></head><body><script type="module" src="/reference_page.mjs"></script></body></html>`;
const ROUNDS = Number(process.env.MG_BENCH_ROUNDS ?? 40);
const INPUT_SAMPLES = 20;
// A burst long enough that the clock's step is a small part of it; the field's text starts again
// every 50 characters, so that every event carries a text of the same lengths.
const INPUT_BURST = 500;
const INPUT_LONGEST = 50;

// Each operation is one timed step after an untimed set-up, run in the page.
const OPERATIONS = [
  'create 1,000 rows', 'update every 10th row of 1,000', 'swap two rows of 1,000',
  'remove one row of 1,000', 'clear 1,000 rows', 'one changed row of 500',
];

async function timeOperation(page, name, round) {
  return page.evaluate(([op, round]) => {
    const b = window.bench;
    const steps = {
      'create 1,000 rows': [() => b.clearRows(), () => b.createRows(1000)],
      'update every 10th row of 1,000': [() => { b.clearRows(); b.createRows(1000); }, () => b.updateEveryTenth()],
      'swap two rows of 1,000': [() => { b.clearRows(); b.createRows(1000); }, () => b.swapRows()],
      'remove one row of 1,000': [() => { b.clearRows(); b.createRows(1000); }, () => b.removeRow(500)],
      'clear 1,000 rows': [() => { b.clearRows(); b.createRows(1000); }, () => b.clearRows()],
      'one changed row of 500': [() => {}, () => b.changeRow(round * 7)],
    };
    const [setUp, run] = steps[op];
    setUp();
    const start = performance.now();
    run();
    return performance.now() - start;
  }, [name, round]);
}

// The page's clock is coarse (0.1 ms), so each sample times a burst of events and divides.
async function timeInputEvents(page) {
  return page.evaluate(([samples, burst, longest]) => {
    const field = document.getElementById('field');
    const times = [];
    for (let i = 0; i < samples; ++i) {
      const start = performance.now();
      for (let j = 0; j < burst; ++j) {
        field.value = j % longest === 0 ? 'a' : field.value + 'a';
        field.dispatchEvent(new Event('input', { bubbles: true }));
      }
      times.push((performance.now() - start) / burst);
      field.value = '';
      field.dispatchEvent(new Event('input', { bubbles: true }));
    }
    return times;
  }, [INPUT_SAMPLES, INPUT_BURST, INPUT_LONGEST]);
}

const median = (times) => [...times].sort((a, b) => a - b)[times.length >> 1];

const server = await serve(here, { '/ours.html': OURS, '/reference.html': REFERENCE }, {
  '/bench/glue.js': glue,
  '/bench/module.wasm': module,
  '/preact/preact.mjs': join(preact, 'dist', 'preact.mjs'),
  '/preact/hooks.mjs': join(preact, 'hooks', 'dist', 'hooks.mjs'),
});
const browser = await openBrowser();
try {
  const pages = {};
  for (const [name, path] of [['ours', '/ours.html'], ['reference', '/reference.html']]) {
    const page = await browser.context.newPage();
    page.on('pageerror', (error) => { console.error(`${name}: ${error.message}`); process.exitCode = 1; });
    await page.goto(server.url + path);
    await page.waitForFunction(() => window.bench?.createRows !== undefined && document.querySelectorAll('li').length === 500);
    pages[name] = page;
  }
  const names = OPERATIONS;
  const times = Object.fromEntries(names.map((n) => [n, { ours: [], reference: [] }]));
  for (let round = 0; round < ROUNDS; ++round) {
    for (const name of names) {
      for (const side of ['ours', 'reference']) times[name][side].push(await timeOperation(pages[side], name, round));
    }
  }
  const input = { ours: [], reference: [] };
  for (let round = 0; round < 3; ++round) {
    for (const side of ['ours', 'reference']) input[side].push(...await timeInputEvents(pages[side]));
  }
  times['one input event on a controlled field'] = input;

  // The same markup on both pages, or the comparison says nothing.
  const markup = async (page) => page.evaluate(() => {
    window.bench.clearRows();
    window.bench.createRows(3);
    return document.getElementById('tbody').innerHTML.replace(/\d+/g, 'N');
  });
  if (await markup(pages.ours) !== await markup(pages.reference)) {
    console.error('the two pages render different table markup');
    process.exitCode = 1;
  }

  console.log(`median script time over ${ROUNDS} rounds (input events: ${INPUT_SAMPLES * 3} bursts of ${INPUT_BURST}), ours / Preact:`);
  for (const [name, { ours, reference }] of Object.entries(times)) {
    const [a, b] = [median(ours), median(reference)];
    console.log(`  ${name}: ${a.toFixed(3)} ms / ${b.toFixed(3)} ms = ${(a / b).toFixed(2)}x`);
  }
  console.log(`page module: ${statSync(pageModule).size} bytes`);
} finally {
  await browser.close();
  await server.close();
}
