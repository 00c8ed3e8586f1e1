// Every screen at 1280 x 800 with the real bundle and stylesheet, a scripted host and characters
// that fill every row: nothing covers a control, nothing spills sideways, and a disabled button
// looks disabled. Each visit leaves a screenshot in MG_SCREENSHOT_DIR for a person to look at.
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { before, describe, test } from 'node:test';
import { bundleInBrowser } from './bundle_in_browser.mjs';
import { fullCharacter, summaries } from './characters.mjs';
import { installLayoutChecks } from './layout_checks.mjs';
import { openLibrary as openScreens, showStep, SMALLEST_WINDOW, WINDOW } from './screens.mjs';

const SHOTS = process.env.MG_SCREENSHOT_DIR;
const session = bundleInBrowser();
before(() => {
  if (SHOTS) mkdirSync(SHOTS, { recursive: true });
});

// The home screen at `size` listing `entries`, with the layout checks; Open loads `character`.
const openLibrary = (entries, character = null, size = WINDOW) =>
  openScreens(session, { entries, character, size, prepare: installLayoutChecks });

async function screenshot(page, name) {
  if (!SHOTS) return;
  await page.evaluate(() => document.querySelectorAll('.wizard-content, .character-library, .gear-catalog')
    .forEach((e) => { e.scrollTop = 0; }));
  await page.screenshot({ path: join(SHOTS, `${name}.png`) });
}

// The faults of the screen now shown; also returns how many disabled buttons were looked at.
async function layoutFaults(page) {
  return page.evaluate(() => {
    const { coveredControls, sidewaysOverflow, disabledLooks, misplacedHeaders, fieldTextSizes,
      fillingScrollBoxes } = window.layoutChecks;
    const disabled = disabledLooks();
    return {
      faults: [...coveredControls(), ...sidewaysOverflow(), ...disabled.faults, ...misplacedHeaders(),
        ...fieldTextSizes(), ...fillingScrollBoxes()],
      disabledChecked: disabled.checked,
    };
  });
}

const VISITS = [
  { name: 'full', entries: summaries(200), character: fullCharacter() },
  { name: 'long-texts', entries: [...summaries(3, { long: true }), ...summaries(197)], character: fullCharacter({ long: true }) },
];

// Home, the new-character dialog and every wizard page the stepper lists at `size`, checked for
// every fault.
function visitEveryScreen(visit, size, shots) {
  test(`home and every wizard page with a ${visit.name} character`, async () => {
    const { page, errors } = await openLibrary(visit.entries, visit.character, size);
    let disabledChecked = 0;
    const faults = [];
    const look = async (screen) => {
      const found = await layoutFaults(page);
      disabledChecked += found.disabledChecked;
      faults.push(...found.faults.map((fault) => `${screen}: ${fault}`));
      await screenshot(page, `${shots}${visit.name}-${screen}`);
    };
    await look('home');
    await page.click('button:text-is("New Character")');
    await page.waitForSelector('.modal');
    await look('new-character');
    await page.click('.modal button:text-is("Cancel")');
    await page.waitForSelector('.modal', { state: 'detached' });
    await showStep(page, 1);
    const steps = await page.locator('.stepper-step').count();
    for (let n = 1; n <= steps; n++) {
      await showStep(page, n);
      await look(`step-${n}`);
    }
    assert.deepEqual(faults, []);
    assert.ok(disabledChecked > 0, 'some disabled button was looked at');
    assert.deepEqual(errors, []);
    await page.close();
  });
}

describe(`layout at the smallest window, ${SMALLEST_WINDOW.width} x ${SMALLEST_WINDOW.height}`, () => {
  for (const visit of VISITS) visitEveryScreen(visit, SMALLEST_WINDOW, 'smallest-');
});

describe('layout at 1280 x 800', () => {
  for (const visit of VISITS) visitEveryScreen(visit, WINDOW, '');

  test('names, timestamps and rows that must keep one line keep it', async () => {
    const { page } = await openLibrary(summaries(12), fullCharacter());
    // The lines a text takes: one client rectangle per line fragment of its contents.
    const lines = (selector) => page.evaluate((s) => [...document.querySelectorAll(s)].map((element) => {
      const range = document.createRange();
      range.selectNodeContents(element);
      return new Set([...range.getClientRects()].map((r) => Math.round(r.top))).size;
    }), selector);
    const ones = (counts) => counts.length > 0 && counts.every((n) => n === 1);
    const cases = [
      ['home', 0, '.character-modified'],
      ['customization', 4, '.attr-row .attr-name'],
      ['customization', 4, '.skill-row .attr-name'],
      ['gear', 5, '.gear-catalog-item-actions .attr-btn'],
      ['finishing', 6, '.contact-row > .attr-btn:not(.btn-remove)'],
    ];
    for (const [screen, step, selector] of cases) {
      if (step > 0) await showStep(page, step);
      const counts = await lines(selector);
      assert.ok(ones(counts), `${screen}: ${selector} takes one line each (${JSON.stringify(counts)})`);
    }
    // A knowledge or contact row holds its controls on one line, and the spinners stay in one column.
    // The spread of the children's vertical centres: a wrapped row spreads by a line or more.
    const rows = await page.evaluate(() => [...document.querySelectorAll('.contact-row')].map((row) => {
      const centres = [...row.children].map((c) => { const b = c.getBoundingClientRect(); return (b.top + b.bottom) / 2; });
      return Math.max(...centres) - Math.min(...centres);
    }));
    assert.ok(rows.length === 20 && rows.every((spread) => spread <= 2), `finishing rows: ${JSON.stringify(rows)}`);
    await showStep(page, 4);
    const columns = await page.evaluate(() =>
      new Set([...document.querySelectorAll('.attr-value')].map((v) => Math.round(v.getBoundingClientRect().left))).size);
    assert.equal(columns, 1, 'every attribute and skill value stands in one column');
    await page.close();
  });

  test('a card not yet laid out holds the size of a card laid out', async () => {
    // The first cards are in view and laid out; the last is far below, so only its held size stands.
    const { page } = await openLibrary(summaries(60));
    const [shown, held] = await page.evaluate(async () => {
      for (let frame = 0; frame < 2; frame++) await new Promise((resolve) => requestAnimationFrame(resolve));
      const cards = document.querySelectorAll('.character-card');
      return [cards[0], cards[cards.length - 1]].map((card) => card.getBoundingClientRect().height);
    });
    // The engines round a line's height apart: a pixel is no move a user sees.
    assert.ok(Math.abs(shown - held) <= 1, `laid out ${shown} px high, held at ${held} px`);
    await page.close();
  });

  test('choosing a priority cell moves no cell of the grid', async () => {
    const unassigned = fullCharacter({ unassigned: true });
    const boxes = (page) => page.evaluate(() => [...document.querySelectorAll('.priority-cell')].map((cell) => {
      const box = cell.getBoundingClientRect();
      return [box.left, box.top, box.width, box.height].map(Math.round).join(' ');
    }));
    // Columns left to right, then right to left: every row and column has cells chosen in turn.
    for (const columns of [[0, 1, 2, 3, 4], [4, 3, 2, 1, 0]]) {
      const { page } = await openLibrary(summaries(1), unassigned);
      await showStep(page, 2);
      const resting = await boxes(page);
      let chosen = 0;
      for (const column of columns) {
        for (let rank = 0; rank < 5; rank++) {
          const cell = page.locator('.priority-row:not(.priority-header-row)').nth(rank).locator('.priority-cell').nth(column);
          if (await cell.evaluate((c) => c.classList.contains('other-selected'))) continue;
          await cell.click();
          await page.waitForFunction((c) => c.classList.contains('selected'), await cell.elementHandle());
          chosen++;
          assert.deepEqual(await boxes(page), resting, `after choosing rank ${'ABCDE'[rank]} in column ${column}`);
        }
      }
      assert.equal(chosen, 15);
      await page.close();
    }
  });

  test('pressing a knowledge row\'s native toggle moves none of the row\'s controls', async () => {
    const { page } = await openLibrary(summaries(1), fullCharacter());
    await showStep(page, 6);
    const toggle = page.locator('.contact-row > .attr-btn:not(.btn-remove)').first();
    // Each control's box in the row's, which a click may scroll.
    const boxes = () => toggle.evaluate((button) => {
      const row = button.parentElement.getBoundingClientRect();
      return [...button.parentElement.children].map((child) => {
        const box = child.getBoundingClientRect();
        return [box.left - row.left, box.top - row.top, box.width, box.height].map(Math.round).join(' ');
      });
    });
    const before = await boxes();
    for (const shown of ['Native', 'Native?']) {
      await toggle.click();
      await page.waitForFunction((t) => document.querySelector('.contact-row > .attr-btn:not(.btn-remove)')
        .textContent === t, shown);
      assert.deepEqual(await boxes(), before, `with "${shown}"`);
    }
    await page.close();
  });

  test('a budget bar sticks to the top edge of the scroll area, and two bars never stack', async () => {
    const { page } = await openLibrary(summaries(1), fullCharacter());
    const at = (y) => page.evaluate((to) => {
      const content = document.querySelector('.wizard-content');
      content.scrollTop = to;
      const top = content.getBoundingClientRect().top;
      const bars = [...document.querySelectorAll('.karma-bar, .karma-summary')].map((b) => b.getBoundingClientRect());
      const hit = document.elementFromPoint(content.getBoundingClientRect().left + 40, top + 4);
      return { top, bars: bars.map((b) => [b.top, b.bottom]), under: hit.closest('.karma-bar, .karma-summary') !== null };
    }, y);
    // The qualities' summary and the customization's karma bar.
    for (const step of [3, 4]) {
      await showStep(page, step);
      for (const y of [300, 700, 1200]) {
        const { top, bars: [bar], under } = await at(y);
        assert.equal(Math.round(bar[0]), Math.round(top), `step ${step}: the bar's top at scroll ${y}`);
        assert.ok(under, `step ${step}: the bar, not a row, is just below the scroll area's top at scroll ${y}`);
      }
    }
    await showStep(page, 6);
    for (let y = 0; y <= 2400; y += 100) {
      const { bars } = await at(y);
      assert.equal(bars.length, 2);
      const [[, firstBottom], [secondTop]] = bars;
      assert.ok(firstBottom <= secondTop, `the two bars overlap at scroll ${y}: ${JSON.stringify(bars)}`);
    }
    await page.close();
  });

  test('a disabled Next is dimmed, shows the default cursor and does not brighten under the pointer', async () => {
    const { page } = await openLibrary(summaries(1), fullCharacter({ unassigned: true }));
    await showStep(page, 2);
    const next = page.locator('button.btn-primary:text-is("Next")');
    assert.equal(await next.isDisabled(), true);
    const look = () => next.evaluate((button) => {
      const style = getComputedStyle(button);
      return { opacity: Number(style.opacity), cursor: style.cursor, background: style.backgroundColor,
        border: style.borderTopColor };
    });
    const resting = await look();
    assert.ok(resting.opacity <= 0.5, `opacity ${resting.opacity}`);
    assert.equal(resting.cursor, 'default');
    await next.hover({ force: true });
    // Past every transition the hover started.
    await next.evaluate((button) => Promise.all(button.getAnimations().map((a) => a.finished)));
    assert.deepEqual(await look(), resting);
    await page.close();
  });
});

// The box of every control of the page, by the control, kept in the page to compare with later.
const controlBoxes = (page) => page.evaluate(() => {
  window.__controls = [...document.querySelectorAll('.wizard-content :is(button, input, select, textarea)')];
  return window.__controls.map((control) => {
    const box = control.getBoundingClientRect();
    return [box.left, box.top, box.width, box.height].map(Math.round).join(' ');
  });
});

// The boxes of the controls kept by `controlBoxes` now; null for one that is gone.
const keptControlBoxes = (page) => page.evaluate(() => window.__controls.map((control) => {
  if (!control.isConnected) return null;
  const box = control.getBoundingClientRect();
  return [box.left, box.top, box.width, box.height].map(Math.round).join(' ');
}));

// A character whose step 4 spends every free skill point and converts its whole karma, so that
// any skill raised goes over the karma budget; and one with six qualities.
const atTheBudget = () => {
  const character = fullCharacter();
  character.skills = Object.fromEntries(Object.keys(character.skills).map((id, n) => [id, { rank: n < 4 ? 6 : 0 }]));
  character.karma.karma_to_nuyen = character.karma.total;
  return character;
};
const sixQualities = () => {
  const character = fullCharacter();
  character.qualities = character.qualities.slice(0, 6);
  return character;
};

describe('findings at the smallest window and at 1280 x 800', () => {
  // The step, the character, the control in the middle of the page that brings a finding, and the
  // start of the finding's text, which the banner and the page's own warning both show.
  const cases = [
    [3, sixQualities(), (page) => page.locator('.quality-item:not(.selected) button').nth(4),
      'Too many qualities (7/6 max).'],
    [4, atTheBudget(), (page) => page.locator('.skill-row').nth(9).locator('button:text-is("+")'),
      'Over karma budget by '],
  ];
  for (const size of [SMALLEST_WINDOW, WINDOW]) {
    for (const [step, character, control, finding] of cases) {
      test(`${size.width} x ${size.height}, step ${step}: a finding that comes moves no control and stays in view`, async () => {
        const { page, errors } = await openLibrary(summaries(1), character, size);
        await showStep(page, step);
        const button = control(page);
        await button.evaluate((b) => b.scrollIntoView({ block: 'center' }));
        const before = await controlBoxes(page);
        await button.click();
        const shown = (text) => page.evaluate((start) => [...document.querySelectorAll('.advisory-item, ' +
          '.step-content > .advisory-warning')].filter((e) => e.textContent.startsWith(start))
          .map((e) => window.layoutChecks.shownWhole(e)), text);
        await page.waitForFunction((start) => document.querySelector('.advisory-banner')?.textContent.includes(start),
          finding);
        // The added quality loses its button; every other control stays where it was.
        const after = await keptControlBoxes(page);
        assert.deepEqual(before.filter((box, n) => after[n] !== null && after[n] !== box), [], 'no control moved');
        for (const where of [0, 0.5, 1]) {
          await page.evaluate((part) => {
            const content = document.querySelector('.wizard-content');
            content.scrollTop = part * (content.scrollHeight - content.clientHeight);
          }, where);
          const seen = await shown(finding);
          assert.ok(seen.length === 2 && seen.every(Boolean), `"${finding}" at ${where} of the scroll: ${seen}`);
        }
        assert.deepEqual(errors, []);
        await page.close();
      });
    }
  }
});

describe('main controls at rest at the smallest window and at 1280 x 800', () => {
  const magicOnly = fullCharacter({ unassigned: true });
  magicOnly.priorities.magic_resonance = 'A';
  // The size, the step, the character, whether the whole page fits in its view, and the controls
  // that show whole in the view as the step opens.
  const cases = [
    [WINDOW, 2, fullCharacter(), true, ['.priority-cell', '#magic-type-select']],
    [WINDOW, 2, magicOnly, true, ['.priority-cell', '#magic-type-select', '.priority-status']],
    ...[SMALLEST_WINDOW, WINDOW].map((size) => [size, 5, fullCharacter(), false,
      ['.gear-select', '.gear-filter-bar > input', '.gear-catalog-item:first-child button', '.loadout > .section-divider']]),
  ];
  for (const [size, step, character, fits, selectors] of cases) {
    test(`${size.width} x ${size.height}, step ${step}: ${selectors.join(', ')} in view`, async () => {
      const { page } = await openLibrary(summaries(1), character, size);
      await showStep(page, step);
      const seen = await page.evaluate((list) => {
        const content = document.querySelector('.wizard-content');
        return {
          fits: content.scrollHeight <= content.clientHeight,
          hidden: list.flatMap((s) => {
            const found = [...document.querySelectorAll(s)];
            return found.length === 0 ? [`no ${s}`]
              : found.filter((e) => !window.layoutChecks.shownWhole(e, content)).map(() => s);
          }),
        };
      }, selectors);
      assert.deepEqual(seen.hidden, []);
      if (fits) assert.ok(seen.fits, 'the page fits in its view');
      await page.close();
    });
  }
});
