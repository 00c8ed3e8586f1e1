// A key typed into a wizard field of a long character (100 contacts, 100 knowledge skills, 100
// gear lines) changes the document only where the key shows: the field's own row, the list a
// search filters, the rail's dossier line for the name. A change anywhere else would have the
// browser restyle and lay out the whole long page after every key.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { bundleInBrowser } from './bundle_in_browser.mjs';
import { fullCharacter, summaries } from './characters.mjs';
import { openLibrary, showStep } from './screens.mjs';

const session = bundleInBrowser();

function longCharacter() {
  const character = fullCharacter();
  const lines = (list) => Array.from({ length: 100 }, (_, n) => ({ ...list[n % list.length] }));
  return { ...character, contacts: lines(character.contacts), knowledge_skills: lines(character.knowledge_skills),
    gear: lines(character.gear) };
}

const last = (placeholder) => `[...document.querySelectorAll('.step-content input[placeholder="${placeholder}"]')].at(-1)`;

// Each field on its step, and where its keys may change the document: `inside` is an expression
// for the field that gives the element holding every change; `changes` whether some must happen.
const FIELDS = [
  { name: 'the name', step: 1, find: "document.querySelector('#char-name')",
    inside: () => "document.querySelector('.rail-dossier')", changes: true },
  { name: 'the archetype', step: 1, find: "document.querySelector('#char-archetype')", inside: null },
  { name: 'a history text', step: 1, find: "document.querySelector('#char-notes')", inside: null },
  { name: 'the quality search', step: 3, find: last('Search...'),
    inside: () => "document.querySelector('.quality-list')", changes: true },
  { name: 'the gear search', step: 5, find: last('Search gear...'),
    inside: () => "document.querySelector('.gear-catalog')", changes: true },
  { name: "the last contact's name", step: 6, find: last('Name'),
    inside: (field) => `${field}.closest('.contact-row')`, changes: true },
  { name: "the last contact's archetype", step: 6, find: last('Archetype'), inside: null },
  { name: "the last knowledge skill's name", step: 6, find: last('Skill name'),
    inside: (field) => `${field}.closest('.contact-row')`, changes: true },
];

// Types `text` into the field and answers the changes the document saw, each as whether it lay
// inside the allowed element, and the field's value after.
async function typeAndWatch(page, field, text) {
  await page.evaluate(`(() => {
    const field = ${field.find};
    field.focus();
    field.setSelectionRange?.(field.value.length, field.value.length);
    window.__inside = ${field.inside ? field.inside(field.find) : 'null'};
    window.__changes = [];
    window.__watch = new MutationObserver((records) => {
      for (const r of records) {
        const node = r.target.nodeType === Node.ELEMENT_NODE ? r.target : r.target.parentElement;
        window.__changes.push({ inside: window.__inside !== null && window.__inside.contains(node),
          what: r.type + ' ' + (r.attributeName ?? '') + ' on ' + node.tagName.toLowerCase() + '.' + node.className });
      }
    });
    window.__watch.observe(document.documentElement, { subtree: true, childList: true, attributes: true,
      characterData: true });
  })()`);
  await page.keyboard.type(text);
  // The changes of the last key are in once a frame has passed after it.
  await page.evaluate('new Promise((done) => requestAnimationFrame(() => setTimeout(done, 0)))');
  return page.evaluate(`(() => { window.__watch.disconnect(); window.__watch.takeRecords();
    return { changes: window.__changes, value: ${field.find}.value }; })()`);
}

describe('typing into a long character', () => {
  test('a key changes the document only where it shows', async () => {
    const { page, errors } = await openLibrary(session, { entries: summaries(1), character: longCharacter() });
    for (const field of FIELDS) {
      await showStep(page, field.step);
      const { changes, value } = await typeAndWatch(page, field, 'zq');
      assert.ok(value.endsWith('zq'), `${field.name}: the keys reached the field (${value})`);
      const outside = changes.filter((c) => !c.inside).map((c) => c.what);
      assert.deepEqual(outside, [], `${field.name}: nothing outside changes`);
      if (field.changes) assert.ok(changes.length > 0, `${field.name}: what the keys show changed`);
    }
    assert.deepEqual(errors, []);
    await page.close();
  });
});
