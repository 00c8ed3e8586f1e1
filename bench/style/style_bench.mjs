// What the stylesheet costs the browser, in headless Chromium against the real bundle with a
// scripted host, each figure a ratio to a reference drawn in the same run:
// - the window at rest on the home screen: style, layout and task time per second with the
//   shipped sweep (a transform on its own layer, no blend mode) against the band moved by its
//   top edge over a multiplied overlay;
// - a home screen of 1,000 cards: style and layout of the whole library with the shipped card
//   rules (cards out of sight skipped) against every card laid out.
//
// usage: node style_bench.mjs <bundle dir>   (the folder e2e_bundle_files writes)
import { readFileSync } from 'node:fs';
import { openBrowser } from '../../tests/e2e/browser.mjs';
import { serve } from '../../tests/e2e/serve.mjs';
import { summaries } from '../../tests/e2e/page/characters.mjs';

const HOST_STAND_IN = readFileSync(new URL('../../tests/e2e/host_stand_in.js', import.meta.url), 'utf8');
const REFERENCE = {
  sweep: `.crt-sweep { will-change: auto; transform: none; animation-name: reference-sweep; }
    @keyframes reference-sweep { from { top: -130px; } to { top: 830px; } }
    #app-wrap > .game-container::after { mix-blend-mode: multiply; }`,
  cards: '.character-card { content-visibility: visible; }',
};
const IDLE_MS = 2000;
const ROUNDS = 5;
const LAYOUTS = 15;

const median = (values) => [...values].sort((a, b) => a - b)[values.length >> 1];

const server = await serve(process.argv[2]);
const browser = await openBrowser();

// The home screen listing `count` cards, with `css` laid over the shipped stylesheet.
async function home(count, css) {
  const page = await browser.context.newPage();
  await page.setViewportSize({ width: 1280, height: 800 });
  await page.addInitScript(`${HOST_STAND_IN}
    window.__hostAnswers.list_characters = { resolve: ${JSON.stringify(summaries(count))} };`);
  await page.goto(server.url + '/index.html');
  await page.waitForFunction((n) => document.querySelectorAll('.character-card').length === n, count);
  if (css) await page.addStyleTag({ content: css });
  return page;
}

// Style, layout and task seconds per second of the page at rest.
async function idleCost(css) {
  const page = await home(1, css);
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Performance.enable');
  const metrics = async () => Object.fromEntries((await cdp.send('Performance.getMetrics')).metrics
    .map((m) => [m.name, m.value]));
  const before = await metrics();
  await new Promise((resolve) => setTimeout(resolve, IDLE_MS));
  const after = await metrics();
  await page.close();
  const per = (name) => (after[name] - before[name]) / (IDLE_MS / 1000);
  return { layouts: per('LayoutCount'), styleAndLayout: per('RecalcStyleDuration') + per('LayoutDuration'),
    task: per('TaskDuration') };
}

// Median milliseconds to restyle and lay out the whole library of 1,000 cards from scratch.
async function cardListLayout(css) {
  const page = await home(1000, css);
  const times = await page.evaluate((rounds) => {
    const library = document.querySelector('.character-library');
    const spent = [];
    for (let i = 0; i < rounds; i++) {
      library.style.display = 'none';
      void library.offsetHeight;
      const start = performance.now();
      library.style.display = '';
      void library.offsetHeight;
      spent.push(performance.now() - start);
    }
    return spent;
  }, LAYOUTS);
  await page.close();
  return median(times);
}

try {
  const idle = { shipped: [], reference: [] };
  const cards = { shipped: [], reference: [] };
  // Alternate shipped and reference so the machine's load falls on both alike.
  for (let round = 0; round < ROUNDS; round++) {
    idle.shipped.push(await idleCost(null));
    idle.reference.push(await idleCost(REFERENCE.sweep));
    cards.shipped.push(await cardListLayout(null));
    cards.reference.push(await cardListLayout(REFERENCE.cards));
  }
  const pick = (runs, key) => median(runs.map((r) => r[key]));
  for (const key of ['layouts', 'styleAndLayout', 'task']) {
    const [shipped, reference] = [pick(idle.shipped, key), pick(idle.reference, key)];
    console.log(`idle home screen, ${key} per second: shipped ${shipped.toFixed(4)}, reference ${reference.toFixed(4)}, ` +
      `ratio ${(shipped / reference).toFixed(3)}`);
  }
  const [shipped, reference] = [median(cards.shipped), median(cards.reference)];
  console.log(`1,000 cards, style and layout: shipped ${shipped.toFixed(2)} ms, every card laid out ` +
    `${reference.toFixed(2)} ms, ratio ${(shipped / reference).toFixed(3)}`);
} finally {
  await browser.close();
  await server.close();
}
