// axe-core on every screen of the real bundle, with a scripted host: the library empty, with
// cards and with its failure lines, the new-character dialog, each wizard step with a full
// character, with its findings and with its failure lines. No screen has a violation of serious
// or critical impact, and no content stands outside a landmark.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { axeViolations, installAxe } from './axe_checks.mjs';
import { bundleInBrowser } from './bundle_in_browser.mjs';
import { fullCharacter, summaries } from './characters.mjs';
import { openLibrary, showStep } from './screens.mjs';

const session = bundleInBrowser();

const refused = (text) => ({ reject: text });
const full = fullCharacter();

const click = (selector) => (page) => page.click(selector);
const shown = (selector) => (page) => page.waitForSelector(selector);
const step = (n) => (page) => showStep(page, n);
const newCharacter = [click('button:text-is("New Character")'), shown('.modal')];

// Each screen: how the page is opened (as `openLibrary` takes it) and the steps that reach it.
const SCREENS = [
  ['the empty library', {}, []],
  ['the library with cards', { entries: summaries(12) }, []],
  ['a library that could not be listed', { answers: { list_characters: refused('Permission denied') } },
    [shown('.library-error')]],
  ['a failed import and a failed deletion', {
    entries: summaries(3),
    answers: { import_character_file: refused('Not a character file'), delete_character: refused('Busy') },
  }, [click('button:text-is("Import")'), shown('.home-screen > .action-error'),
    click('.character-card >> nth=0 >> button:text-is("Delete")'), shown('.character-card .action-error')]],
  ['the new-character dialog', {}, newCharacter],
  ['the new-character dialog after a failed create', { answers: { save_character: refused('Disk full') } },
    [...newCharacter, (page) => page.fill('#char-name', 'Kestrel'), click('.modal button:text-is("Create")'),
      shown('.modal .action-error')]],
  // The full character overspends and holds too many qualities and restricted gear: steps 3 to 5
  // show their findings.
  ...[1, 2, 3, 4, 5, 6].map((n) => [`wizard step ${n} with a full character`,
    { entries: summaries(1), character: full }, [step(n), ...(n >= 3 && n <= 5 ? [shown('.advisory-banner')] : [])]]),
  ['wizard step 2 with priorities to assign', { entries: summaries(1), character: fullCharacter({ unassigned: true }) },
    [step(2), shown('.block-issues'), shown('.priority-status')]],
  ['a failed save and a failed export on wizard step 6', {
    entries: summaries(1), character: full,
    answers: { save_character: refused('Disk full'), export_foundry_json: refused('Read-only folder') },
  }, [step(6), shown('.wizard-rail .action-error'), click('button:text-is("Export Foundry JSON")'),
    shown('.export-actions + .action-error')]],
];

// The violations that must not be: serious or critical ones, and content outside any landmark.
const barred = (violation) => ['serious', 'critical'].includes(violation.impact) || violation.id === 'region';

describe('accessibility of every screen', () => {
  for (const [name, opening, steps] of SCREENS) {
    test(name, async (t) => {
      const { page, errors } = await openLibrary(session, { ...opening, prepare: installAxe });
      for (const reach of steps) await reach(page);
      const violations = await axeViolations(page);
      for (const { line } of violations) t.diagnostic(line);
      // Counted by rule: the diagnostics above name every element.
      const counts = {};
      for (const { id, impact } of violations.filter(barred)) counts[`${id} (${impact})`] = (counts[`${id} (${impact})`] ?? 0) + 1;
      assert.deepEqual(counts, {});
      assert.deepEqual(errors, []);
      await page.close();
    });
  }
});
