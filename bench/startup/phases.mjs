// The page's share of start-up, phase by phase, in headless Chromium against the real bundle with
// the scripted stand-in for the host: reloads with many characters in the library, each timed
// from the navigation's start to every card in the document and the next frame drawn. Its
// ratio to plain script building the same cards is home_bench.mjs's reload figure; the same
// phases in the real window are printed by mg_startup_bench.
//
// usage: node phases.mjs <bundle folder> [reloads] [characters]
import { readFileSync } from 'node:fs';
import { ms, startBrowser, stats, summaries } from '../pages/real_page.mjs';

const [bundleDir, reloadsText, charactersText] = process.argv.slice(2);
const RELOADS = Number(reloadsText ?? 15);
const CHARACTERS = Number(charactersText ?? 1000);
const WATCH_PHASES = readFileSync(new URL('./watch_phases.js', import.meta.url), 'utf8');

const median = (values) => stats(values).median;
const counts = (table) => Object.entries(table).map(([kind, n]) => `${kind} ${n}`).join(', ');

const browser = await startBrowser(bundleDir);
try {
  const { page, errors } = await browser.open({ list_characters: { resolve: summaries(CHARACTERS) } });
  await page.addInitScript(`${WATCH_PHASES}(() =>
    document.querySelectorAll('.character-card').length === ${CHARACTERS});`);
  const runs = [];
  for (let i = 0; i < RELOADS; ++i) {
    await page.reload();
    runs.push(await page.evaluate(() => window.__phasesDone));
  }
  if (errors.length > 0) throw new Error(`the page failed: ${errors.join('; ')}`);
  console.log(`reload with ${CHARACTERS} characters, ${RELOADS} reloads (headless Chromium):`);
  console.log(`  navigation start to every card drawn: ${ms(stats(runs.map((run) => run.usable)))}`);
  console.log('  phase medians, ms since navigation start:');
  const names = Object.keys(runs[0]).filter((name) => typeof runs[0][name] === 'number');
  const medians = names.map((name) => [name, median(runs.map((run) => run[name] ?? 0))]);
  for (const [name, value] of medians.sort((a, b) => a[1] - b[1])) {
    console.log(`    ${name.padEnd(32)} ${value.toFixed(1)}`);
  }
  console.log(`  fetches the script asked for: ${counts(runs[0].asked)}`);
  console.log(`  requests the browser made:    ${counts(runs[0].requested)}`);
} finally {
  await browser.close();
}
