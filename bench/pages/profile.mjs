// Where the library screen's time goes: a CPU profile of the real page (the program's module
// built with its function names kept) over reloads and visits to the wizard with many
// characters, printed as the functions with the most time of their own, script and module alike.
//
// usage: node profile.mjs <bundle folder> <profiling glue.js> <profiling module.wasm> [characters]
import { characterAnswer, profilingBuild, startBrowser, summaries } from './real_page.mjs';

const [bundleDir, glue, module, countText] = process.argv.slice(2);
const COUNT = Number(countText ?? 1000);
const TOP = 30;

const browser = await startBrowser(bundleDir, profilingBuild(bundleDir, glue, module));

// Self time by function name, in milliseconds, from a profile of the DevTools protocol.
function selfTimes(profile) {
  const byId = new Map(profile.nodes.map((node) => [node.id, node]));
  const times = new Map();
  for (let i = 0; i < profile.samples.length; ++i) {
    const frame = byId.get(profile.samples[i]).callFrame;
    const name = frame.functionName || `(anonymous ${frame.url.split('/').pop()}:${frame.lineNumber})`;
    times.set(name, (times.get(name) ?? 0) + profile.timeDeltas[i] / 1000);
  }
  return [...times.entries()].sort((a, b) => b[1] - a[1]);
}

try {
  const answers = { list_characters: { resolve: summaries(COUNT) }, load_character: { resolve: characterAnswer() },
                    save_character: { resolve: null } };
  const { page } = await browser.open(answers);
  await page.waitForFunction((count) => document.querySelectorAll('.character-card').length === count, COUNT);
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Profiler.enable');
  await cdp.send('Profiler.setSamplingInterval', { interval: 100 });
  await cdp.send('Profiler.start');
  for (let visit = 0; visit < 5; ++visit) {
    await page.click('.character-card .btn-primary');
    await page.waitForSelector('.wizard-layout .step-content');
    await page.click('.rail-library-btn');
    await page.waitForFunction((count) => document.querySelectorAll('.character-card').length === count, COUNT);
  }
  const { profile } = await cdp.send('Profiler.stop');
  const times = selfTimes(profile);
  const total = times.reduce((sum, [, ms]) => sum + ms, 0);
  console.log(`profile of 5 visits to the wizard and back with ${COUNT} characters: ${total.toFixed(0)} ms sampled`);
  for (const [name, ms] of times.slice(0, TOP)) {
    console.log(`  ${ms.toFixed(1).padStart(8)} ms ${(100 * ms / total).toFixed(1).padStart(5)}%  ${name}`);
  }
  await page.close();
} finally {
  await browser.close();
}
