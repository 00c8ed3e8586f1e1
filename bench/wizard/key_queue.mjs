// Keys typed fast into the real window under Xvfb, and a click on the next step right after:
// how far the web view falls behind the keys, how much of each key our handlers take, and how
// many keys reach the field before the click. The bare GTK + WebKitGTK window with a plain field
// (its input echoed into a span) is typed into the same way, alternately, as the reference.
//
// The web view hands a key to the page only once the previous one is handled, while a click
// has a queue of its own: the program's host holds a click back until the page has received the
// keys typed before it (the bare window does not, but keeps up). The queue at a key is the time
// from the key's event stamp to its handling, less the first key's.
//
// A third case types into a plain field (the same echo) put at the top of the program's first
// page: with the page's own listeners out of the way, it shows what the page's rendering costs
// each key. A stylesheet file given as the fourth argument is laid over the program's, to
// measure an alternative in the same run.
//
// usage: node --experimental-websocket bench/wizard/key_queue.mjs [rounds] [keys] [delay ms] [stylesheet]
// (after the build: build/host/marrowgate and build/bench/startup/mg_bare_window)
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { mainWindow, median, top, sleep, until, withDisplay, withProgram } from '../window_page.mjs';

const [rounds, keys, delay] = process.argv.slice(2, 5).map(Number);
const OVERLAY = process.argv[5] ? readFileSync(process.argv[5], 'utf8') : '';
const ROUNDS = rounds || 3;
const TEXT = 'abcdefghijklmnopqrstuvwxyz0123456789'.repeat(4).slice(0, keys || 20);
const DELAY_MS = delay || 100;

// The program with a new character open on its first page, the focus in the name field.
async function openWizard(page) {
  await until(page, "!!document.querySelector('.home-screen')", 'the home screen');
  await page.evaluate(`[...document.querySelectorAll('button')].find((b) => b.textContent === 'New Character').click()`);
  await until(page, "!!document.querySelector('.modal #char-name')", 'the new-character dialog');
  await page.evaluate(`(() => { const name = document.querySelector('.modal #char-name'); name.value = 'K';
    name.dispatchEvent(new Event('input', { bubbles: true })); })()`);
  await page.evaluate(`[...document.querySelectorAll('.modal button')].find((b) => b.textContent === 'Create').click()`);
  await until(page, "!!document.querySelector('.wizard-layout #char-name')", 'the wizard');
  if (OVERLAY) {
    await page.evaluate(`(() => { const style = document.createElement('style');
      style.textContent = ${JSON.stringify(OVERLAY)}; document.head.append(style); return true; })()`);
  }
  return { field: '#char-name', next: '.stepper-step:nth-child(2)' };
}

// A plain field echoed into a span, put first into `parent`.
const PLAIN_FIELD = (parent) => `(() => { const field = document.createElement('input'); field.id = 'plain';
  const echo = document.createElement('span'); field.addEventListener('input', () => { echo.textContent = field.value; });
  document.querySelector('${parent}').prepend(field, echo); return true; })()`;

// The bare window's page with a plain field and a "next step" that removes the field.
async function plainField(page) {
  await until(page, "!!document.querySelector('h1')", 'the bare page');
  await page.evaluate(PLAIN_FIELD('body'));
  await page.evaluate(`(() => { const next = document.createElement('div'); next.id = 'next'; next.textContent = 'next';
    next.style.padding = '20px'; next.addEventListener('click', () => document.querySelector('#plain').remove());
    document.body.append(next); return true; })()`);
  return { field: '#plain', next: '#next' };
}

// The program's first page with a plain field at its top.
async function plainFieldInWizard(page) {
  const { next } = await openWizard(page);
  await page.evaluate(PLAIN_FIELD('.step-content'));
  return { field: '#plain', next };
}

// In the page: each key's handling time against its event stamp, and the time the page's own
// input listeners take (from the window's capture to its bubble), until the click.
const LOG = `(() => {
  const log = window.__keys = { keys: [], input: [], inField: 0, clicked: false };
  const field = document.activeElement;
  let start = 0;
  addEventListener('keydown', (e) => { log.keys.push(performance.now() - e.timeStamp); if (!log.clicked && document.activeElement === field) ++log.inField; }, true);
  addEventListener('input', () => { start = performance.now(); }, true);
  addEventListener('input', () => log.input.push(performance.now() - start));
  addEventListener('mousedown', () => { log.clicked = true; }, true);
  return true;
})()`;

async function round(executable, title, prepare, display) {
  return withProgram(executable, display, async (page, env) => {
    const { field, next } = await prepare(page);
    const window = mainWindow(env, title);
    execFileSync('xdotool', ['windowfocus', '--sync', window], { env });
    const target = await page.evaluate(`(() => { document.querySelector('${field}').focus();
      const box = document.querySelector('${next}').getBoundingClientRect();
      return [Math.round(box.x + box.width / 2), Math.round(box.y + box.height / 2)]; })()`);
    await page.evaluate(LOG);
    execFileSync('xdotool', ['type', '--window', window, '--delay', String(DELAY_MS), TEXT], { env });
    execFileSync('xdotool', ['mousemove', '--window', window, String(target[0]), String(target[1]), 'click', '1'], { env });
    // Every key the web view still holds arrives in the end; some may never come (the field
    // they were typed into is gone), so the log is read once it has been still for 2 s.
    let seen = -1;
    for (let still = 0; still < 20 && seen < TEXT.length; await sleep(100)) {
      const now = await page.evaluate('window.__keys.keys.length');
      still = now === seen ? still + 1 : 0;
      seen = now;
    }
    const log = await page.evaluate('window.__keys');
    return { queue: log.keys.map((wait) => wait - log.keys[0]), input: log.input, inField: log.inField,
             arrived: log.keys.length };
  });
}

await withDisplay(async (display) => {
  const program = join(top, 'build/host/marrowgate');
  const bare = join(top, 'build/bench/startup/mg_bare_window');
  const cases = [
    ['program, name field on the first page', () => round(program, 'marrowgate', openWizard, display)],
    ['program, plain field on the first page', () => round(program, 'marrowgate', plainFieldInWizard, display)],
    ['bare window, plain field (reference)', () => round(bare, 'bare', plainField, display)],
  ];
  const runs = cases.map(() => []);
  for (let i = 0; i < ROUNDS; ++i) {
    // Each round starts with another case, so that none always meets the machine in the same state.
    for (let k = 0; k < cases.length; ++k) {
      const which = (i + k) % cases.length;
      runs[which].push(await cases[which][1]());
    }
  }
  console.log(`${TEXT.length} keys typed ${DELAY_MS} ms apart into a field, then a click on the next step; medians over ${ROUNDS} rounds`);
  cases.forEach(([label], which) => {
    const last = median(runs[which].map((run) => run.queue.at(-1)));
    const input = runs[which].flatMap((run) => run.input);
    console.log(`  ${label}: queue at the last key ${last.toFixed(0)} ms; keys in the field before the click ` +
                `${median(runs[which].map((run) => run.inField))} of ${TEXT.length} (${median(runs[which].map((run) => run.arrived))} ` +
                `arrived at all); page's input listeners median ${median(input).toFixed(1)} ms, max ${Math.max(0, ...input).toFixed(1)} ms`);
  });
});
