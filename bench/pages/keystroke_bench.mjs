// A keystroke in each wizard page of the real bundle, in headless Chromium: typing on every page,
// a spinner click on steps 4 and 6 and a gear add, 200 events each, from dispatch to the patched
// document, with plain typing into a plain field in the same page as the reference; then the
// calls one keystroke makes from the module into the page. A second, traced run splits each
// event's time into the main thread's own CPU time and the time it waited for the CPU, and
// tells what the events over the goal's 8 ms did (compiling code on first use, collecting
// garbage, waiting), so that the machine's load is told apart from the page's work.
//
// The calls are counted on the profiling build of the module when it is given.
//
// usage: node keystroke_bench.mjs <bundle folder> [events] [profiling glue.js profiling module.wasm]
import { readFileSync } from 'node:fs';
import { characterAnswer, ms, profilingBuild, ratio, startBrowser, stats, summaries,
         takeBridgeCalls } from './real_page.mjs';
import { traceMarkedEvents } from './thread_time.mjs';

const [bundleDir, eventsText, profileGlue, profileModule] = process.argv.slice(2);
const EVENTS = Number(eventsText ?? 200);
const SLOW_MS = 8;
const KEYSTROKES = readFileSync(new URL('./keystrokes.js', import.meta.url), 'utf8');

async function openWizard(browser, options) {
  const answers = { list_characters: { resolve: summaries(10) }, load_character: { resolve: characterAnswer() },
                    save_character: { resolve: null } };
  const opened = await browser.open(answers, options);
  await opened.page.waitForSelector('.character-card .btn-primary');
  await opened.page.click('.character-card .btn-primary');
  await opened.page.waitForSelector('.wizard-layout .step-content');
  return opened;
}

// The events over the goal: how many, how many of them spent most of their time off the CPU,
// and what the rest spent compiling and collecting.
function slowLine(events) {
  const slow = events.filter((e) => e.wall > SLOW_MS);
  const waited = slow.filter((e) => e.thread < e.wall / 2);
  const busy = slow.filter((e) => e.thread >= e.wall / 2);
  const sum = (list, part) => list.reduce((total, e) => total + e[part], 0).toFixed(1);
  return `over ${SLOW_MS} ms: ${slow.length} (${waited.length} mostly waiting for the CPU; ` +
         `${busy.length} busy, of their ${sum(busy, 'thread')} ms ${sum(busy, 'compile')} compiling, ` +
         `${sum(busy, 'gc')} collecting)`;
}

const browser = await startBrowser(bundleDir);
try {
  const { page, errors } = await openWizard(browser);
  const { cases, reference, plainEach } = await page.evaluate(`${KEYSTROKES}(${EVENTS})`);
  if (errors.length) throw new Error(`page errors: ${errors.join('; ')}`);
  const plain = stats(reference);
  const floor = stats(plainEach);
  console.log(`keystrokes, ${EVENTS} events each, dispatch to patched document`);
  console.log(`  plain field and listener (reference): ${ms(plain)}`);
  console.log(`  plain field timed one by one (the machine's pauses): ${ms(floor)}`);
  for (const { step, kind, times } of cases) {
    const s = stats(times);
    console.log(`  step ${step} ${kind.padEnd(9)} ${ms(s)}  ratio ${ratio(s, plain)}`);
  }
  const all = stats(cases.flatMap((c) => c.times));
  const floorRatio = floor.p99 > 0 ? `${(all.p99 / floor.p99).toFixed(2)}x` : 'n/a (below the clock)';
  console.log(`  every event: ${ms(all)}  p99 ratio to the plain field's: ${floorRatio}`);
  await page.close();

  const traced = await openWizard(browser);
  const { result, events } = await traceMarkedEvents(traced.page,
    () => traced.page.evaluate(`${KEYSTROKES}(${EVENTS}, true)`));
  console.log(`  a traced run: the main thread's own time inside each event, and the events over ${SLOW_MS} ms`);
  let next = 0;
  for (const { step, kind, times } of result.cases) {
    const own = events.slice(next, next + times.length);
    next += times.length;
    console.log(`  step ${step} ${kind.padEnd(9)} thread ${ms(stats(own.map((e) => e.thread)))}  ${slowLine(own)}`);
  }
  const own = events.slice(0, next);
  console.log(`  every event: thread ${ms(stats(own.map((e) => e.thread)))}  ${slowLine(own)}`);
  await traced.page.close();

  const counting = profileGlue ? await startBrowser(bundleDir, profilingBuild(bundleDir, profileGlue, profileModule))
                               : browser;
  const counted = await openWizard(counting, { countCalls: true });
  await takeBridgeCalls(counted.page);
  await counted.page.evaluate(`${KEYSTROKES}(1)`);
  console.log(`  bridge calls, one event of each kind and the step changes: ${await takeBridgeCalls(counted.page)}`);
  await counted.page.close();
  if (counting !== browser) await counting.close();
} finally {
  await browser.close();
}
