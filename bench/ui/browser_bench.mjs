// Browser benchmarks of the framework in headless Chromium: one changed row of a keyed list of
// 500 rows, and one input event on a controlled field, each through render and patch; and the
// size of the page module.
//
// usage: node browser_bench.mjs <bench glue.js> <bench module.wasm> <page module.wasm>
import { statSync } from 'node:fs';
import { dirname } from 'node:path';
import { openBrowser } from '../../tests/e2e/browser.mjs';
import { serve } from '../../tests/e2e/serve.mjs';

const [glue, module, pageModule] = process.argv.slice(2);
const PAGE = `<!DOCTYPE html><html><body><script type="module">
  import init from '/bench/glue.js';
  window.bench = await init({ module_or_path: '/bench/module.wasm' });
</script></body></html>`;
const RUNS = 300;

const server = await serve(dirname(glue), { '/bench.html': PAGE },
                           { '/bench/glue.js': glue, '/bench/module.wasm': module });
const browser = await openBrowser();
try {
  const page = await browser.context.newPage();
  await page.goto(server.url + '/bench.html');
  await page.waitForFunction(() => window.bench !== undefined && document.querySelectorAll('li').length === 500);
  const result = await page.evaluate((runs) => {
    const stats = (times) => {
      times.sort((a, b) => a - b);
      return { median: times[times.length >> 1], p90: times[Math.floor(times.length * 0.9)],
               mean: times.reduce((s, t) => s + t, 0) / times.length };
    };
    const list = [];
    for (let i = 0; i < runs; ++i) {
      const start = performance.now();
      window.bench.changeRow(i * 7);
      list.push(performance.now() - start);
    }
    const field = document.getElementById('field');
    const input = [];
    for (let i = 0; i < runs; ++i) {
      field.value += 'a';
      const start = performance.now();
      field.dispatchEvent(new Event('input', { bubbles: true }));
      input.push(performance.now() - start);
    }
    return { list: stats(list), input: stats(input), rows: document.querySelectorAll('li').length };
  }, RUNS);
  const ms = (s) => `median ${s.median.toFixed(3)} ms, p90 ${s.p90.toFixed(3)} ms, mean ${s.mean.toFixed(3)} ms`;
  console.log(`keyed list of ${result.rows} rows, one row changed: ${ms(result.list)}`);
  console.log(`one input event on a controlled field: ${ms(result.input)}`);
  console.log(`page module: ${statSync(pageModule).size} bytes`);
} finally {
  await browser.close();
  await server.close();
}
