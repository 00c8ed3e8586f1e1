// The library screen of the real bundle with 1,000 and 10,000 characters, in headless Chromium:
// a reload and "Back to Library" to every card in the document and the page idle, and "Open" to
// the first wizard page, each against plain script building the same cards' markup with
// createElement in the same page, with the script, style and layout time the page counts for
// each; the reload also against reloading the same document with plain script's cards; then the
// calls each step makes from the module into the page.
//
// The calls are counted on the profiling build of the module when it is given, so that they
// carry their names.
//
// usage: node home_bench.mjs <bundle folder> [repetitions] [profiling glue.js profiling module.wasm]
import { readFileSync } from 'node:fs';
import { SETTLE, characterAnswer, ms, profilingBuild, ratio, startBrowser, stats, summaries,
         takeBridgeCalls } from './real_page.mjs';

const [bundleDir, repetitionsText, profileGlue, profileModule] = process.argv.slice(2);
const REPETITIONS = Number(repetitionsText ?? 15);

const CARDS = (count) => `document.querySelectorAll('.character-card').length === ${count}`;

// From the navigation's start to every card present and the page idle.
async function reload(page, count) {
  await page.addInitScript(`${SETTLE}
    window.__loaded = window.__settle(0, () => ${CARDS(count)});`);
  const times = [];
  for (let i = 0; i < REPETITIONS; ++i) {
    await page.reload();
    times.push(await page.evaluate(() => window.__loaded));
  }
  return times;
}

// "Open" on a card to the first page shown.
function openFirstCard(page) {
  return page.evaluate(async () => {
    const start = performance.now();
    document.querySelector('.character-card .btn-primary').click();
    return window.__settle(start, () =>
      document.querySelector('.wizard-layout .step-content') && !document.querySelector('.home-screen'));
  });
}

// "Back to Library" to every card present and the page idle; `click` is the part spent inside
// the click itself, where the screen renders every card from the entries it already holds (the
// listing is answered later and changes nothing when the library is as it was). The button has
// the focus, as a real click gives it, so the page finds the control to keep it on.
function backToLibrary(page, count) {
  return page.evaluate(async (count) => {
    const button = document.querySelector('.rail-library-btn');
    button.focus();
    const start = performance.now();
    button.click();
    const click = performance.now() - start;
    const home = await window.__settle(start, () =>
      document.querySelectorAll('.character-card').length === count);
    return { click, home };
  }, count);
}

// The page's own account of a step's style and layout time, in milliseconds, read before and
// after it through the DevTools protocol; `rest` is the step's time without them (script, DOM
// calls, paint, waiting). The protocol's script time misses scripts it evaluates itself, so it
// is not used.
const SPLIT = { style: 'RecalcStyleDuration', layout: 'LayoutDuration' };
async function split(cdp, step, total) {
  const read = async () => Object.fromEntries(
    (await cdp.send('Performance.getMetrics')).metrics.map(({ name, value }) => [name, value]));
  const before = await read();
  const result = await step();
  const after = await read();
  const parts = Object.fromEntries(Object.entries(SPLIT).map(([part, metric]) =>
    [part, (after[metric] - before[metric]) * 1000]));
  parts.rest = total(result) - parts.style - parts.layout;
  return { result, parts };
}

// Medians of each part over the runs, as one line.
function parts(runs) {
  return [...Object.keys(SPLIT), 'rest']
    .map((part) => `${part} ${stats(runs.map((run) => run[part])).median.toFixed(1)}`).join(', ') + ' ms';
}

// The same cards' markup built by plain script beside the real list, to the page idle.
const script = (name) => readFileSync(new URL(name, import.meta.url), 'utf8');
const PLAIN_CARD_MARKUP = script('./plain_card_markup.js');
const PLAIN_CARDS = script('./plain_cards.js');
function plainCards(page, listing) {
  return page.evaluate(`(() => {
    const buildCards = ${PLAIN_CARD_MARKUP};
    return (${PLAIN_CARDS})(${JSON.stringify(listing)});
  })()`);
}

// The library screen's document as `page` shows it, with the cards built by plain script from
// the host's listing instead of by the module: what a reload costs any page that shows these
// cards, navigation, stylesheet, style and layout included.
function plainLibraryPage(page) {
  return page.evaluate((buildCards) => {
    const body = document.body.cloneNode(true);
    body.querySelectorAll('script, .character-card').forEach((node) => node.remove());
    const stylesheet = document.querySelector('link[rel=stylesheet]').outerHTML;
    return `<!DOCTYPE html><html><head><meta charset="utf-8">${stylesheet}</head><body>${body.innerHTML}
<script type="module">
const buildCards = ${buildCards};
const listing = JSON.parse(await window.marrowgate.invokeText('list_characters', {}));
buildCards(document.querySelector('.character-library'), listing);
</script></body></html>`;
  }, PLAIN_CARD_MARKUP);
}

async function measure(browser, count) {
  const listing = summaries(count);
  const answers = { list_characters: { resolve: listing }, load_character: { resolve: characterAnswer() },
                    save_character: { resolve: null } };
  const { page, errors } = await browser.open(answers);
  const reloads = stats(await reload(page, count));
  await page.waitForFunction(CARDS(count));
  browser.servePage('/plain.html', await plainLibraryPage(page));
  const plainPage = await browser.open(answers, { path: '/plain.html' });
  await plainPage.page.waitForFunction(CARDS(count));
  const plainReloads = stats(await reload(plainPage.page, count));
  errors.push(...plainPage.errors);
  await plainPage.page.close();
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Performance.enable');
  const runs = { plain: [], open: [], home: [], click: [], plainParts: [], openParts: [], homeParts: [] };
  for (let i = 0; i < REPETITIONS; ++i) {
    const plain = await split(cdp, () => plainCards(page, listing), (time) => time);
    const open = await split(cdp, () => openFirstCard(page), (time) => time);
    const home = await split(cdp, () => backToLibrary(page, count), ({ home }) => home);
    runs.plain.push(plain.result);
    runs.open.push(open.result);
    runs.home.push(home.result.home);
    runs.click.push(home.result.click);
    runs.plainParts.push(plain.parts);
    runs.openParts.push(open.parts);
    runs.homeParts.push(home.parts);
  }
  if (errors.length) throw new Error(`page errors: ${errors.join('; ')}`);
  await page.close();
  const reference = stats(runs.plain);
  const homes = stats(runs.home);
  const clicks = stats(runs.click);
  console.log(`home screen, ${count} characters`);
  console.log(`  plain createElement build (reference): ${ms(reference)}`);
  console.log(`    of which ${parts(runs.plainParts)}`);
  console.log(`  reload to cards and idle:              ${ms(reloads)}  ratio ${ratio(reloads, reference)}`);
  console.log(`    against a reload of the same document with plain script's cards: ${ms(plainReloads)}, ratio ${ratio(reloads, plainReloads)}`);
  console.log(`  "Back to Library" to cards and idle:   ${ms(homes)}  ratio ${ratio(homes, reference)}`);
  console.log(`    of which ${parts(runs.homeParts)}; inside the click ${clicks.median.toFixed(1)} ms (ratio to reference ${ratio(clicks, reference)})`);
  console.log(`  "Open" to the first wizard page:       ${ms(stats(runs.open))}`);
  console.log(`    of which ${parts(runs.openParts)}`);
}

// The calls from the module into the page that each step makes, counted on a page of its own.
async function countCalls(browser, count) {
  const answers = { list_characters: { resolve: summaries(count) }, load_character: { resolve: characterAnswer() },
                    save_character: { resolve: null } };
  const { page } = await browser.open(answers, { countCalls: true });
  await page.addInitScript(SETTLE);
  await page.reload();
  await page.waitForFunction(CARDS(count));
  console.log(`  bridge calls, start to cards:          ${await takeBridgeCalls(page)}`);
  await openFirstCard(page);
  await backToLibrary(page, count);
  console.log(`  bridge calls, open and back:           ${await takeBridgeCalls(page)}`);
  await page.close();
}

const browser = await startBrowser(bundleDir);
const counting = profileGlue ? await startBrowser(bundleDir, profilingBuild(bundleDir, profileGlue, profileModule))
                             : browser;
try {
  for (const count of [1000, 10000]) {
    await measure(browser, count);
    await countCalls(counting, count);
  }
} finally {
  if (counting !== browser) await counting.close();
  await browser.close();
}
