// The browser backends in headless Chromium: one batch holding every document operation, read back
// from the page's document, and the user events the page hands back with their flags, as the
// module receives them. MG_BATCH_GLUE and MG_BATCH_MODULE are the test's page module.
import assert from 'node:assert/strict';
import { dirname } from 'node:path';
import { after, before, test } from 'node:test';
import { openBrowser } from '../../../e2e/browser.mjs';
import { serve } from '../../../e2e/serve.mjs';

const PAGE = `<!DOCTYPE html><html><head><meta charset="utf-8"></head><body>
<script type="module">
  import init from '/module/glue.js';
  window.__events = [];
  window.batch = await init({ module_or_path: '/module/module.wasm' });
</script></body></html>`;

let server;
let browser;
let page;
let ids;
const errors = [];

before(async () => {
  const glue = process.env.MG_BATCH_GLUE;
  server = await serve(dirname(glue), { '/batch.html': PAGE }, {
    '/module/glue.js': glue,
    '/module/module.wasm': process.env.MG_BATCH_MODULE,
  });
  browser = await openBrowser();
  page = await browser.context.newPage();
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(server.url + '/batch.html');
  await page.waitForFunction(() => window.batch !== undefined);
  ids = await page.evaluate(() => window.batch.applyEveryOperation());
});
after(async () => {
  await browser?.close();
  await server?.close();
});

// The body's elements but the page's own script, and the elements that carry a routing id.
const shownDocument = () => page.evaluate(() => {
  const shown = [...document.body.children].filter((e) => e.tagName !== 'SCRIPT');
  return {
    html: shown.map((e) => e.outerHTML),
    checked: document.querySelector('input[type=checkbox]').checked,
    value: document.querySelector('input:not([type])').value,
    routed: [...document.querySelectorAll('*')].filter((e) => e.__mg !== undefined)
      .map((e) => [e.tagName, e.__mg]),
  };
});

const LIST = `<ul class="rows" data-note="${'n'.repeat(70)}">` +
  '<li>Armour, worn over the whole body</li><li>Zweihänder</li></ul>';

test('one batch of every operation builds the document it describes', async () => {
  assert.deepEqual(await shownDocument(), {
    html: [LIST, '<input type="checkbox">', '<input>', '<div></div>'],
    checked: true,
    value: 'typed',
    routed: [['BODY', 1], ['LI', ids.armour], ['INPUT', ids.box], ['INPUT', ids.field]],
  });
  assert.deepEqual(errors, []);
});

test('a released id names a fresh node in a later batch', async () => {
  const fresh = await page.evaluate((parent) => window.batch.appendFresh(parent), ids.emptied);
  assert.ok(ids.released.includes(fresh), `${fresh} is one of ${ids.released}`);
  const shown = await shownDocument();
  assert.deepEqual(shown.html,
                   [LIST, '<input type="checkbox">', '<input>', '<div><span>fresh</span></div>']);
  assert.deepEqual(errors, []);
});

// The events that reached the module since the last call.
const takeEvents = () => page.evaluate(() => window.__events.splice(0));
// The events of `type` among `events`, with the fields named.
const fieldsOf = (events, type, fields) => events.filter((event) => event.type === type)
  .map((event) => Object.fromEntries(fields.map((field) => [field, event[field]])));

test('user events reach the module with their target and flags', async () => {
  await takeEvents();
  await page.click('li:first-child');
  const clicks = fieldsOf(await takeEvents(), 'click', ['target', 'checked', 'textEntry', 'shift']);
  assert.deepEqual(clicks, [{ target: ids.armour, checked: false, textEntry: false, shift: false }]);

  // The box starts ticked: the first click clears it, the second ticks it again.
  await page.click('input[type=checkbox]');
  await page.click('input[type=checkbox]');
  assert.deepEqual(fieldsOf(await takeEvents(), 'change', ['target', 'checked']),
                   [{ target: ids.box, checked: false }, { target: ids.box, checked: true }]);

  await page.focus('input[type=checkbox]');
  await page.keyboard.press('b');
  assert.deepEqual(fieldsOf(await takeEvents(), 'keydown', ['target', 'key', 'textEntry', 'shift']),
                   [{ target: ids.box, key: 'b', textEntry: false, shift: false }]);

  await page.focus('input:not([type])');
  await page.evaluate(() => {
    const field = document.querySelector('input:not([type])');
    field.setSelectionRange(field.value.length, field.value.length);
  });
  await page.keyboard.press('Shift+A');
  const events = await takeEvents();
  assert.deepEqual(fieldsOf(events, 'keydown', ['target', 'key', 'textEntry', 'shift']), [
    { target: ids.field, key: 'Shift', textEntry: true, shift: true },
    { target: ids.field, key: 'A', textEntry: true, shift: true },
  ]);
  assert.deepEqual(fieldsOf(events, 'input', ['target', 'value', 'textEntry', 'shift']),
                   [{ target: ids.field, value: 'typedA', textEntry: true, shift: false }]);
  assert.deepEqual(errors, []);
});
