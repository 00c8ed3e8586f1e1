// Typing into the wizard's fields in the real window under Xvfb, with a long character open,
// beside a plain input laid over the same page: each key is timed in the page (from its keydown
// to the first task after the next animation frame) and from outside (from the X key press to
// the first damage the X server reports in the field's box, by build/bench/wizard/mg_key_to_frame).
// Then opening the long steps (step 6 with 100 contacts and 100 knowledge skills, step 5 with
// 100 gear lines) against the same steps of a small character. Everything once on an idle
// machine and once beside one busy loop per core; each figure is a ratio to its reference
// measured in the same run.
//
// usage: node --experimental-websocket bench/wizard/field_latency.mjs [keys per field] [openings]
// (0 keys: the openings alone)
// (after the build: build/host/marrowgate and build/bench/wizard/mg_key_to_frame)
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { mainWindow, median, percentile, top, until, withDisplay, withLoad, withProgram } from '../window_page.mjs';

const [keysText, openingsText] = process.argv.slice(2);
const KEYS = keysText === undefined ? 30 : Number(keysText);  // 0: the openings alone
const OPENINGS = Number(openingsText) || 7;
const FULL = JSON.parse(readFileSync(join(top, 'tests/ui/record/fuzz_seeds/full_character.json'), 'utf8'));
const KEY_TO_FRAME = join(top, 'build/bench/wizard/mg_key_to_frame');

const character = (id, name, lines) => ({
  ...FULL, id, meta: { ...FULL.meta, name },
  contacts: Array.from({ length: lines }, (_, i) => ({ ...FULL.contacts[0], name: `Contact ${i}` })),
  knowledge_skills: Array.from({ length: lines }, (_, i) => ({ ...FULL.knowledge_skills[0], name: `Skill ${i}`,
                                                                is_native_language: false })),
  gear: Array.from({ length: lines }, () => ({ ...FULL.gear[0] })),
});
const LONG = character('8c2f4a10-5b3e-4d21-9f6a-0e7d1c2b3a01', 'Long', 100);
const SMALL = character('8c2f4a10-5b3e-4d21-9f6a-0e7d1c2b3a02', 'Small', 1);

// The wizard's text fields, each on its step: the step's place in the stepper and an expression
// that finds the field.
const last = (placeholder) => `[...document.querySelectorAll('.step-content input[placeholder="${placeholder}"]')].at(-1)`;
const FIELDS = [
  ['step 1, name', 1, "document.querySelector('.step-content #char-name')"],
  ['step 1, archetype', 1, "document.querySelector('.step-content #char-archetype')"],
  ['step 3, search', 3, last('Search...')],
  ['step 5, search', 5, last('Search gear...')],
  ['step 6, last contact name', 6, last('Name')],
  ['step 6, last contact archetype', 6, last('Archetype')],
  ['step 6, last knowledge skill', 6, last('Skill name')],
];

// The two characters saved through the host and the library shown again.
async function library(page) {
  await until(page, "!!document.querySelector('.home-screen')", 'the library');
  for (const record of [LONG, SMALL]) {
    const summary = { id: record.id, name: record.meta.name, metatype: 'Elf', archetype: 'Face',
                      last_modified: '2026-12-01T10:00:00.000Z', file_path: '' };
    await page.evaluate(`window.marrowgate.invoke('save_character', ${JSON.stringify({ character: record, summary })})`);
  }
  await page.evaluate('location.reload()');
  await until(page, "document.querySelectorAll('.character-card').length === 2", 'both cards');
}

async function open(page, name) {
  await page.evaluate(`(() => {
    const back = [...document.querySelectorAll('button')].find((b) => b.textContent === 'Back to Library');
    back?.click(); return true; })()`);
  await until(page, "!!document.querySelector('.home-screen .character-card')", 'the library');
  await page.evaluate(`[...document.querySelectorAll('.character-card')].find((c) => c.textContent.includes('${name}'))
    .querySelector('.btn-primary').click()`);
  await until(page, "!!document.querySelector('.wizard-rail')", 'the wizard');
}

// Shows step `n` and notes in `window.__shown` how long that took, from the click to the first
// task after the next frame, and of it the click's own handling (the module's render and the
// document's changes; style, layout and painting come after).
const SHOW_STEP = (n) => `(() => {
  window.__shown = null;
  const start = performance.now();
  document.querySelectorAll('.stepper-step')[${n - 1}].click();
  const handled = performance.now() - start;
  requestAnimationFrame(() => setTimeout(() => { window.__shown = [performance.now() - start, handled]; }, 0));
  return true;
})()`;

async function showStep(page, n) {
  await page.evaluate(SHOW_STEP(n));
  await until(page, 'window.__shown !== null', `step ${n}`);
  return page.evaluate('window.__shown');
}

// A plain input with an echo, over the page at the top of the window, outside the framework's
// document part.
const PLAIN = `(() => { document.querySelector('#plain-box')?.remove();
  const box = document.createElement('div'); box.id = 'plain-box';
  box.style.cssText = 'position:fixed;top:4px;left:400px;z-index:1000;background:#000';
  const field = document.createElement('input'); field.id = 'plain';
  const echo = document.createElement('span'); field.addEventListener('input', () => { echo.textContent = field.value; });
  box.append(field, echo); document.documentElement.append(box); return true; })()`;

const PLAIN_FIELD = "document.querySelector('#plain')";

// Focuses the field, logs each key's time in the page, answers the field's box.
const PREPARE = (find) => `(() => {
  const field = ${find};
  field.scrollIntoView({ block: 'center' });
  field.focus(); field.setSelectionRange?.(field.value.length, field.value.length);
  const log = window.__latency = [];
  const handlers = window.__handlers = [];
  for (const [type, listener, capture] of window.__listeners ?? []) removeEventListener(type, listener, capture);
  let input = 0;
  window.__listeners = [
    ['keydown', () => { const start = performance.now();
      requestAnimationFrame(() => setTimeout(() => log.push(performance.now() - start), 0)); }, true],
    // The page's own input listeners run between these two.
    ['input', () => { input = performance.now(); }, true],
    ['input', () => handlers.push(performance.now() - input), false],
  ];
  for (const [type, listener, capture] of window.__listeners) addEventListener(type, listener, capture);
  const box = field.getBoundingClientRect();
  return [box.x, box.y, box.width, box.height].map(Math.round);
})()`;

async function typeInto(page, env, window, find) {
  const box = await page.evaluate(PREPARE(find));
  const outside = JSON.parse(execFileSync(KEY_TO_FRAME, [env.DISPLAY, window, ...box.map(String), String(KEYS), '150'],
                                          { env }).toString());
  await until(page, `window.__latency.length >= ${KEYS}`, 'the keys in the page');
  return { inside: await page.evaluate('window.__latency'), handlers: await page.evaluate('window.__handlers'),
           outside: outside.filter((t) => t !== null),
           missed: outside.filter((t) => t === null).length };
}

const line = (label, field, plain) => {
  const m = median(field) / median(plain);
  const p = percentile(field, 0.95) / percentile(plain, 0.95);
  return `${label} median ${median(field).toFixed(1)} ms (${m.toFixed(2)}x), p95 ${percentile(field, 0.95).toFixed(1)} ms ` +
         `(${p.toFixed(2)}x)`;
};

async function run(display, condition) {
  await withProgram(join(top, 'build/host/marrowgate'), display, async (page, env) => {
    await library(page);
    const window = mainWindow(env, 'marrowgate');
    execFileSync('xdotool', ['windowfocus', '--sync', window], { env });
    console.log(`${condition}: ${KEYS} keys a field, 150 ms apart once the field is still; ratios to the plain input`);
    await open(page, 'Long');
    for (const [label, step, find] of KEYS > 0 ? FIELDS : []) {
      await showStep(page, step);
      await until(page, `!!${find}`, label);
      await page.evaluate(PLAIN);
      const plain = [];
      const field = [];
      let missed = 0;
      // Alternately, so that neither always meets the machine in the same state.
      for (const [into, findNow] of [[plain, PLAIN_FIELD], [field, find], [field, find], [plain, PLAIN_FIELD]]) {
        const typed = await typeInto(page, env, window, findNow);
        into.push(typed);
        missed += typed.missed;
      }
      const all = (runs, part) => runs.flatMap((r) => r[part]);
      console.log(`  ${label}: in the page ${line('', all(field, 'inside'), all(plain, 'inside'))}; ` +
                  `drawn ${line('', all(field, 'outside'), all(plain, 'outside'))}; plain input median ` +
                  `${median(all(plain, 'inside')).toFixed(1)} / ${median(all(plain, 'outside')).toFixed(1)} ms; ` +
                  `the page's input handlers median ${median(all(field, 'handlers')).toFixed(1)} ms` +
                  (missed ? `; ${missed} keys never drawn` : ''));
    }
    const opening = { Long: { 5: [], 6: [] }, Small: { 5: [], 6: [] } };
    for (let i = 0; i < OPENINGS; ++i) {
      for (const name of i % 2 ? ['Small', 'Long'] : ['Long', 'Small']) {
        await open(page, name);
        for (const step of [5, 6]) {
          await showStep(page, 1);
          opening[name][step].push(await showStep(page, step));
        }
      }
    }
    for (const step of [5, 6]) {
      const [long, small] = ['Long', 'Small'].map((name) => median(opening[name][step].map(([total]) => total)));
      const [longClick, smallClick] = ['Long', 'Small'].map((name) => median(opening[name][step].map(([, click]) => click)));
      console.log(`  opening step ${step}: long character ${long.toFixed(0)} ms, small ${small.toFixed(0)} ms ` +
                  `(${(long / small).toFixed(2)}x), of which the click's handling ${longClick.toFixed(0)} and ` +
                  `${smallClick.toFixed(0)} ms; medians of ${OPENINGS}`);
    }
  }, 'gtk-cursor-blink=false\n');
}

await withDisplay(async (display) => {
  await run(display, 'idle');
  await withLoad(600, () => run(display, `loaded (one busy loop per core)`));
});
