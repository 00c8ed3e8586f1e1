// The front end in headless Chromium against the built bundle, with a scripted stand-in for the
// host's API object. MG_BUNDLE_DIR holds the bundle's files as the host serves them;
// MG_FIXTURE_GLUE and MG_FIXTURE_MODULE are the test page module (the real page start plus
// entries the tests call).
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { bundleInBrowser, HOST_STAND_IN, PAGE_TIMERS } from './bundle_in_browser.mjs';

const FIXTURE_PAGE = `<!DOCTYPE html><html><head><meta charset="utf-8"></head><body>
<script type="module">
  import init from '/fixture/glue.js';
  window.fixture = await init({ module_or_path: '/fixture/module.wasm' });
</script></body></html>`;

const session = bundleInBrowser({ '/fixture.html': FIXTURE_PAGE }, {
  '/fixture/glue.js': process.env.MG_FIXTURE_GLUE,
  '/fixture/module.wasm': process.env.MG_FIXTURE_MODULE,
});

// Fails once `bound` ms have passed before `promise` settles: a wait for a condition that never
// comes fails its test.
const within = (promise, what, bound = 30000) => Promise.race([promise, new Promise((resolve, reject) => {
  setTimeout(() => reject(new Error(`timed out waiting for ${what}`)), bound).unref();
})]);

// A fresh page with the host stand-in, answering from `hostAnswers` from the start; console
// errors and page errors are collected, and so are console warnings. `settled()` settles once
// nothing more can come of what the page has been given so far: no timer of the page's is pending
// (each later action of its own starts from one; the stand-in answers at once), and every console
// message written until then has reached the test, as a mark the page writes after them has.
async function open(path, hostAnswers = {}) {
  const page = await session.browser.context.newPage();
  const errors = [];
  const warnings = [];
  const marks = new Map();
  let marked = 0;
  page.on('console', (message) => {
    marks.get(message.text())?.();
    if (message.type() === 'warning') warnings.push(message.text());
    // The browser asks for a favicon of its own accord; the bundle has none.
    if (message.type() === 'error' && !message.location().url.endsWith('/favicon.ico')) {
      errors.push(message.text());
    }
  });
  page.on('pageerror', (error) => errors.push(`pageerror: ${error.message}`));
  await page.addInitScript(PAGE_TIMERS + HOST_STAND_IN + '\nwindow.__answers = [];' +
    `\nObject.assign(window.__hostAnswers, ${JSON.stringify(hostAnswers)});`);
  await page.goto(session.server.url + path);
  const settled = async () => {
    await page.waitForFunction(() => window.__timersPending() === 0);
    const mark = `settled ${++marked}`;
    const heard = new Promise((resolve) => marks.set(mark, resolve));
    await page.evaluate((text) => console.debug(text), mark);
    await within(heard, 'the console');
  };
  return { page, errors, warnings, settled };
}

// The page's failures among the console's warnings: the browser warns of its own accord too.
const failuresIn = (warnings) => warnings.filter((w) => / failed: /.test(w));

async function openFixture() {
  const opened = await open('/fixture.html');
  await opened.page.waitForFunction(() => window.fixture !== undefined);
  // A screen is shown once the catalogue has loaded.
  await opened.page.waitForFunction(() => {
    const container = document.querySelector('.game-container');
    return container?.firstElementChild && !container.querySelector('.loading');
  });
  // The library screen lists the library as it starts; the tests count their own calls only.
  await opened.page.waitForFunction(() => window.__hostCalls.some((c) => c.command === 'list_characters'));
  await opened.page.evaluate(() => { window.__hostCalls.length = 0; });
  return opened;
}

// The wizard is named with the label of its active stepper entry.
const shownScreen = (page) => page.evaluate(() => {
  const shown = document.querySelector('.game-container').children;
  return [...shown].map((e) => {
    if (e.classList.contains('home-screen')) return 'HomeScreen';
    if (e.classList.contains('wizard-layout')) {
      return 'WizardShell ' + e.querySelector('.stepper-step.active .step-label').textContent;
    }
    return e.dataset.placeholder;
  }).join(',');
});
const shownElement = (page) => page.evaluateHandle(() => document.querySelector('.game-container').firstElementChild);

describe('page start', () => {
  test('the body holds only #app-wrap after start, with the library screen', async () => {
    const { page, errors } = await open('/index.html');
    await page.waitForSelector('.home-screen', { state: 'attached' });
    const body = await page.evaluate(() => [...document.body.children].map((e) => e.tagName + '#' + e.id));
    assert.deepEqual(body, ['DIV#app-wrap']);
    assert.equal(await page.evaluate(() => document.body.childNodes.length), 1);
    const frame = await page.evaluate(() => [...document.querySelector('#app-wrap').children].map((e) => e.className));
    assert.deepEqual(frame, ['crt-sweep', 'game-container']);
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('the shipped catalogue loads from the bundle: neither the loading line nor an error stays', async () => {
    const { page, errors } = await open('/index.html');
    await page.waitForSelector('.home-screen', { state: 'attached' });
    assert.equal(await page.locator('.game-container .loading, .game-container .error').count(), 0);
    assert.deepEqual(errors, []);
    await page.close();
  });
});

describe('screen switch', () => {
  test('wizard steps keep the wizard; Home replaces it', async () => {
    const { page } = await openFixture();
    assert.equal(await shownScreen(page), 'HomeScreen');
    await page.evaluate(() => window.fixture.goToStep(2));
    assert.equal(await shownScreen(page), 'WizardShell 2  PRIORITIES');
    await (await shownElement(page)).evaluate((e) => { e.__marked = true; });
    await page.evaluate(() => window.fixture.goToStep(5));
    assert.equal(await shownScreen(page), 'WizardShell 5  GEAR');
    assert.equal(await (await shownElement(page)).evaluate((e) => e.__marked), true);
    await page.evaluate(() => window.fixture.goToStep(0));
    assert.equal(await shownScreen(page), 'HomeScreen');
    await page.evaluate(() => window.fixture.goToStep(1));
    assert.equal(await (await shownElement(page)).evaluate((e) => e.__marked), undefined);
    await page.close();
  });
});

describe('exceptions', () => {
  test('a throw caught inside the module leaves the page running', async () => {
    const { page, errors } = await openFixture();
    assert.equal(await page.evaluate(() => window.fixture.catchInside('spent')), 'caught: spent');
    await page.evaluate(() => window.fixture.goToStep(3));
    assert.equal(await shownScreen(page), 'WizardShell 3  QUALITIES');
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('a throw escaping an entry is a panic reported on console.error in the stated form', async () => {
    const { page, errors } = await openFixture();
    const escaped = await page.evaluate(() => {
      try {
        window.fixture.throwOut('no such gear');
        return 'returned';
      } catch (error) {
        return 'stopped';
      }
    });
    assert.equal(escaped, 'stopped');
    const report = errors.find((e) => e.startsWith('panicked at'));
    assert.ok(report, `no panic report among ${JSON.stringify(errors)}`);
    assert.match(report, /^panicked at throwOut: uncaught exception: no such gear\n\nStack:\n\n\S[\s\S]*\n\n$/);
    await page.close();
  });
});

describe('invoke', () => {
  const answers = (page) => page.evaluate(() => window.__answers);

  test('hands on the host\'s answer, a text included, apart from its refusal', async () => {
    const { page } = await openFixture();
    await page.evaluate(() => {
      window.__hostAnswers.list_characters = { resolve: [{ id: 'a' }] };
      window.__hostAnswers.delete_character = { reject: 'No such file or directory (os error 2)' };
      window.__hostAnswers.load_character = { resolve: 'a document that is a string' };
      window.__hostAnswers.export_foundry_json = { resolve: '/home/user/Kes.json' };
      window.__hostAnswers.save_character = { reject: '"quoted" and not JSON' };
      window.fixture.invokeJson('list_characters', 'null');
      window.fixture.invokeJson('delete_character', '{"id":"a"}');
      window.fixture.invokeJson('load_character', '{"id":"a"}');
      window.fixture.invokeJson('import_character_file', 'null');
      window.fixture.invokeJson('export_foundry_json', '{}');
      window.fixture.invokeJson('save_character', '{}');
    });
    await page.waitForFunction(() => window.__answers.length === 6);
    assert.deepEqual(await answers(page), [
      { refused: false, json: '[{"id":"a"}]' },
      { refused: true, json: 'No such file or directory (os error 2)' },
      { refused: false, json: '"a document that is a string"' },
      { refused: false, json: 'null' },
      { refused: false, json: '"/home/user/Kes.json"' },
      { refused: true, json: '"quoted" and not JSON' },
    ]);
    const calls = await page.evaluate(() => window.__hostCalls);
    assert.deepEqual(calls.map((c) => c.command),
      ['list_characters', 'delete_character', 'load_character', 'import_character_file',
       'export_foundry_json', 'save_character']);
    assert.equal(calls[0].args, 'null');
    await page.close();
  });

  test('sends empty texts and lists as "" and [] and single-precision numbers widened', async () => {
    const { page } = await openFixture();
    await page.evaluate(() => window.fixture.saveWithEmptyValues());
    await page.waitForFunction(() => window.__answers.length === 1);
    const [call] = await page.evaluate(() => window.__hostCalls);
    assert.equal(call.command, 'save_character');
    assert.deepEqual(JSON.parse(call.args), {
      character: { id: 'c1', meta: { name: '', table_comfort: [] }, essence_cost: 0.10000000149011612 },
      summary: { id: 'c1', name: '', last_modified: '', file_path: '' },
    });
    assert.match(call.args, /"essence_cost":0\.10000000149011612/);
    await page.close();
  });

  test('the catalogue reaches the host with essence widened from single precision and absent costs left out', async () => {
    const { page } = await openFixture();
    await page.evaluate(() => window.fixture.printWithShippedCatalogue());
    await page.waitForFunction(() => window.__answers.length === 1);
    assert.deepEqual(await answers(page), [{ refused: false, json: 'null' }]);
    const [call] = await page.evaluate(() => window.__hostCalls);
    assert.equal(call.command, 'print_character_sheet');
    const items = JSON.parse(call.args).gameData.gear.categories.flatMap((c) => c.gear);
    const item = (id) => items.find((i) => i.id === id);
    assert.equal(item('datajack').essence_cost, 0.10000000149011612);
    assert.match(call.args, /"essence_cost":0\.10000000149011612[,}]/);
    assert.ok(item('knife'), 'the knife is in the catalogue sent');
    assert.equal('essence_cost' in item('knife'), false);
    assert.equal(items.filter((i) => 'essence_cost' in i).length, 10);
    await page.close();
  });
});

describe('wizard frame', () => {
  const saves = (page) => page.evaluate(() => window.__hostCalls
    .filter((c) => c.command === 'save_character').map((c) => JSON.parse(c.args)));

  test('the arrows switch steps outside text fields and only move the caret inside them', async () => {
    const { page, errors } = await openFixture();
    await page.evaluate(() => window.fixture.goToStep(1));
    await page.keyboard.press('ArrowRight');
    assert.equal(await shownScreen(page), 'WizardShell 2  PRIORITIES');
    await page.keyboard.press('ArrowRight');  // a new record has no priorities: step 2 holds
    assert.equal(await shownScreen(page), 'WizardShell 2  PRIORITIES');
    await page.keyboard.press('ArrowLeft');
    assert.equal(await shownScreen(page), 'WizardShell 1  ROLE & HISTORY');

    // The page's own fields: a text input and a text area take the arrows for the caret.
    const fields = await page.evaluate(() => [...document.querySelectorAll(
      '.step-content input[type=text], .step-content textarea')].map((f) => f.id));
    assert.ok(fields.length >= 2, fields.join());
    for (const field of fields) {
      await page.click(`#${field}`);
      await page.keyboard.type('abc');
      await page.keyboard.press('ArrowLeft');
      await page.keyboard.press('ArrowLeft');
      await page.keyboard.press('ArrowRight');
      assert.equal(await shownScreen(page), 'WizardShell 1  ROLE & HISTORY', field);
      assert.equal(await page.evaluate((id) => document.getElementById(id).selectionStart, field), 2, field);
    }

    // A check box takes no text: the arrows switch steps from there.
    await page.focus('.step-content input[type=checkbox]');
    await page.keyboard.press('ArrowRight');
    assert.equal(await shownScreen(page), 'WizardShell 2  PRIORITIES');
    await page.keyboard.press('ArrowLeft');

    // Escape leaves from inside a text field all the same.
    await page.click(`#${fields[0]}`);
    await page.keyboard.press('Escape');
    assert.equal(await shownScreen(page), 'HomeScreen');
    await page.keyboard.press('ArrowRight');
    assert.equal(await shownScreen(page), 'HomeScreen');
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('the page timer saves the opened record once, half a second later', async () => {
    const { page, errors, settled } = await openFixture();
    const waited = await page.evaluate(() => new Promise((resolve) => {
      const opened = performance.now();
      window.fixture.goToStep(1);
      const poll = () => (window.__hostCalls.some((c) => c.command === 'save_character')
        ? resolve(performance.now() - opened) : setTimeout(poll, 5));
      poll();
    }));
    assert.ok(waited >= 495, `saved after ${waited} ms`);
    await settled();
    const [save, ...more] = await saves(page);
    assert.equal(more.length, 0);
    assert.equal(save.character.meta.name, '');
    assert.deepEqual(Object.keys(save.summary).sort(), ['archetype', 'file_path', 'id', 'last_modified', 'metatype', 'name']);
    assert.equal(save.summary.id, save.character.id);
    assert.equal(save.summary.metatype, 'Human');
    assert.equal(save.summary.file_path, '');
    assert.match(save.summary.last_modified, /^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z$/);
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('a rejected save is one console warning', async () => {
    const { page, errors, settled } = await openFixture();
    const warnings = [];
    page.on('console', (message) => { if (message.type() === 'warning') warnings.push(message.text()); });
    await page.evaluate(() => {
      window.__hostAnswers.save_character = { reject: 'No space left on device (os error 28)' };
      window.fixture.goToStep(1);
    });
    await page.waitForFunction(() => window.__hostCalls.some((c) => c.command === 'save_character'));
    await settled();
    assert.deepEqual(warnings, ['auto-save failed: No space left on device (os error 28)']);
    assert.equal(await shownScreen(page), 'WizardShell 1  ROLE & HISTORY');
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('leaving before the timer fires sends the waiting save at once, and only once', async () => {
    const { page, settled } = await openFixture();
    const sentAtOnce = await page.evaluate(() => {
      window.fixture.goToStep(1);
      document.dispatchEvent(new KeyboardEvent('keydown', { key: 'Escape' }));
      return window.__hostCalls.filter((c) => c.command === 'save_character').length;
    });
    assert.equal(sentAtOnce, 1);
    assert.equal(await shownScreen(page), 'HomeScreen');
    await settled();
    assert.equal((await saves(page)).length, 1);
    await page.close();
  });
});

describe('library screen', () => {
  const entry = (id, name) => ({
    id, name, metatype: 'Ork', archetype: 'Street Samurai', last_modified: '2026-12-15T21:30:00.000Z', file_path: '',
  });
  const KES = '0a1b2c3d-4e5f-4061-8728-394a5b6c7d8e';
  const ZED = 'ffffffff-0000-4000-8000-000000000001';
  const calls = (page, command) => page.evaluate(
    (name) => window.__hostCalls.filter((c) => c.command === name).map((c) => JSON.parse(c.args)), command);

  test('lists the host\'s answer, saves a new character through invoke and opens the wizard', async () => {
    const { page, errors } = await open('/index.html', {
      list_characters: { resolve: [entry(ZED, 'Zed'), entry(KES.toUpperCase(), 'Kes')] },
    });
    await page.waitForFunction(() => document.querySelectorAll('.character-card').length === 2);
    assert.deepEqual(await page.locator('.character-name').allTextContents(), ['Zed', 'Kes']);
    assert.deepEqual(await page.locator('.character-meta').allTextContents(),
      ['Ork \u2014 Street Samurai', 'Ork \u2014 Street Samurai']);

    await page.click('button:text-is("New Character")');
    await page.fill('#char-name', '  Vex  ');
    await page.selectOption('#char-metatype', 'Elf');
    await page.click('button:text-is("Create")');
    await page.waitForSelector('.home-screen', { state: 'detached' });

    const [save] = await calls(page, 'save_character');
    assert.deepEqual(Object.keys(save), ['character', 'summary']);
    assert.match(save.summary.id, /^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/);
    assert.deepEqual(save.summary, {
      id: save.summary.id, name: '  Vex  ', metatype: 'Elf', archetype: '', last_modified: '', file_path: '',
    });
    assert.equal(save.character.id, save.summary.id);
    assert.equal(save.character.meta.name, '  Vex  ');
    assert.equal(save.character.meta.metatype, 'Elf');
    assert.equal(await shownScreen(page), 'WizardShell 1  ROLE & HISTORY');
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('a typed name reaches the record as typed, whatever its letters and length', async () => {
    // The page writes an event's texts into the module's memory: non-ASCII letters, letters
    // outside the basic plane and texts longer than the room first made must arrive whole.
    const names = [
      ['ASCII', 'Vex'],
      ['accented and CJK', 'Zo\u00eb \u00c6r\u00f8 \u540d\u524d'],
      ['outside the basic plane', 'Kes \u{1F409}'],
      ['longer than the first room', 'Ash '.repeat(120)],
      ['a lone surrogate, as the replacement character', 'a\ud800b'],
    ];
    for (const [what, name] of names) {
      const { page, errors } = await open('/index.html', { list_characters: { resolve: [] } });
      await page.click('button:text-is("New Character")');
      await page.fill('#char-name', name);
      await page.click('button:text-is("Create")');
      await page.waitForSelector('.home-screen', { state: 'detached' });
      const [save] = await calls(page, 'save_character');
      assert.equal(save.summary.name, name.replace('\ud800', '\ufffd'), what);
      assert.equal(save.character.meta.name, name.replace('\ud800', '\ufffd'), what);
      assert.deepEqual(errors, [], what);
      await page.close();
    }
  });

  test('a card sends the lower-case id; a failed delete is a warning, a delete answered null removes the card', async () => {
    const { page, errors, warnings, settled } = await open('/index.html', {
      list_characters: { resolve: [entry(`{${KES.toUpperCase()}}`, 'Kes')] },
      delete_character: { reject: 'Permission denied (os error 13)' },
    });
    await page.waitForSelector('.character-card');
    await page.click('.character-card button:text-is("Delete")');
    await page.waitForFunction(() => window.__hostCalls.some((c) => c.command === 'delete_character'));
    assert.deepEqual(await calls(page, 'delete_character'), [{ id: KES }]);
    // Console messages reach the test on their own schedule: once the page has settled.
    // The browser warns of its own accord too (about preloads): only the page's failures count.
    await settled();
    assert.deepEqual(failuresIn(warnings), ['delete_character failed: Permission denied (os error 13)']);
    assert.equal(await page.locator('.character-card').count(), 1);

    await page.evaluate(() => { window.__hostAnswers.delete_character = { resolve: null }; });
    await page.click('.character-card button:text-is("Delete")');
    await page.waitForSelector('.character-card', { state: 'detached' });
    assert.equal(await page.locator('.empty-state').textContent(), 'No characters yet. Create one.');
    assert.equal((await calls(page, 'list_characters')).length, 1);
    assert.deepEqual(errors, []);
    await page.close();
  });
});

describe('library screen failures', () => {
  const KES = '0a1b2c3d-4e5f-4061-8728-394a5b6c7d8e';
  const kes = { id: KES, name: 'Kes', metatype: 'Elf', archetype: 'Face', last_modified: '', file_path: '' };

  test('an unreadable library is told with the host\'s text, not shown as empty', async () => {
    const { page, errors } = await open('/index.html', {
      list_characters: { reject: 'expected value at line 1 column 1' },
    });
    await page.waitForSelector('.library-error');
    assert.equal(await page.locator('.library-error').textContent(),
      'The library could not be read: expected value at line 1 column 1');
    assert.equal(await page.locator('.empty-state').count(), 0);
    assert.equal(await page.locator('.library-error').isVisible(), true);
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('a failed Create is told in the dialog and keeps the console line', async () => {
    const { page, errors, warnings, settled } = await open('/index.html', {
      list_characters: { resolve: [] },
      save_character: { reject: 'Read-only file system (os error 30)' },
    });
    await page.click('button:text-is("New Character")');
    await page.fill('#char-name', 'Vex');
    await page.click('button:text-is("Create")');
    await page.waitForSelector('.modal .action-error');
    assert.equal(await page.locator('.modal .action-error').textContent(),
      'The character could not be saved: Read-only file system (os error 30)');
    await settled();
    assert.deepEqual(failuresIn(warnings), ['save_character failed: Read-only file system (os error 30)']);
    assert.equal(await page.inputValue('#char-name'), 'Vex');
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('a failed Import is told on the screen; a card whose file is missing answers Open with a message', async () => {
    const { page, errors, warnings, settled } = await open('/index.html', {
      list_characters: { resolve: [kes] },
      import_character_file: { reject: 'stream did not contain valid UTF-8' },
      load_character: { reject: 'No such file or directory (os error 2)' },
    });
    await page.waitForSelector('.character-card');
    await page.click('button:text-is("Import")');
    await page.waitForSelector('.home-screen > .action-error');
    assert.equal(await page.locator('.home-screen > .action-error').textContent(),
      'The file could not be imported: stream did not contain valid UTF-8');
    await settled();
    assert.deepEqual(failuresIn(warnings), ['import_character_file failed: stream did not contain valid UTF-8']);

    for (const [label, told] of [
      ['Open', 'The character could not be opened: No such file or directory (os error 2)'],
      ['PDF', 'The sheet could not be printed: No such file or directory (os error 2)'],
      ['Foundry', 'The character could not be exported: No such file or directory (os error 2)'],
    ]) {
      await page.click(`.character-card button:text-is("${label}")`);
      await page.waitForFunction((text) => document.querySelector('.character-card .action-error')?.textContent === text, told);
      assert.equal(await page.locator('.character-card .action-error').isVisible(), true, label);
    }
    assert.equal(await shownScreen(page), 'HomeScreen');
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('a failure told on a card moves none of its buttons, so a second press meets the same one', async () => {
    const { page, errors } = await open('/index.html', {
      list_characters: { resolve: [kes, { ...kes, id: '1a1b2c3d-4e5f-4061-8728-394a5b6c7d8e', name: 'Ash' }] },
      load_character: { reject: 'No such file or directory (os error 2)' },
      delete_character: { reject: 'Permission denied (os error 13)' },
    });
    await page.waitForSelector('.character-card');
    const boxes = () => page.evaluate(() => [...document.querySelectorAll('.character-card button')]
      .map((b) => { const r = b.getBoundingClientRect(); return `${b.textContent} ${r.x},${r.y}`; }));
    const before = await boxes();
    for (const label of ['Open', 'PDF', 'Foundry', 'Delete']) {
      await page.evaluate(() => document.querySelector('.character-card .action-error')?.remove());
      await page.click(`.character-card button:text-is("${label}")`);
      await page.waitForSelector('.character-card .action-error');
      assert.deepEqual(await boxes(), before, label);
    }
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('a failed export is told on the card, a written one is not, and its success clears the line', async () => {
    const record = await (async () => {
      const { page } = await openFixture();
      await page.evaluate(() => window.fixture.goToStep(1));
      await page.waitForFunction(() => window.__hostCalls.some((c) => c.command === 'save_character'));
      const save = await page.evaluate(() => JSON.parse(window.__hostCalls.find((c) => c.command === 'save_character').args));
      await page.close();
      return { ...save.character, id: KES };
    })();
    const { page, errors, settled } = await open('/index.html', {
      list_characters: { resolve: [kes] },
      load_character: { resolve: record },
      export_foundry_json: { reject: 'Permission denied (os error 13)' },
    });
    await page.waitForSelector('.character-card');
    await page.click('.character-card button:text-is("Foundry")');
    await page.waitForSelector('.character-card .action-error');
    assert.equal(await page.locator('.character-card .action-error').textContent(),
      'The character could not be exported: Permission denied (os error 13)');

    await page.evaluate(() => { window.__hostAnswers.export_foundry_json = { resolve: '/home/user/Kes.json' }; });
    await page.click('.character-card button:text-is("Foundry")');
    await page.waitForSelector('.character-card .action-error', { state: 'detached' });
    await page.waitForFunction(() => window.__hostCalls.filter((c) => c.command === 'export_foundry_json').length === 2);
    await settled();
    assert.equal(await page.locator('.action-error').count(), 0, 'the written path is no failure');
    assert.deepEqual(errors, []);
    await page.close();
  });
});

describe('new-character dialog focus', () => {
  // The focused element as "#id" or "TAG:text", once the page has settled: the focus may come
  // round a moment after the key.
  const focusSettles = async ({ page, settled }) => {
    await settled();
    return page.evaluate(() => {
      const e = document.activeElement;
      return e.id ? `#${e.id}` : `${e.tagName}:${e.textContent}`;
    });
  };

  test('focus goes to Name, Tab and Shift+Tab cycle the four controls, and comes back to New Character', async () => {
    const opened = await open('/index.html', {
      list_characters: { resolve: [{ id: '0a1b2c3d-4e5f-4061-8728-394a5b6c7d8e', name: 'Kes', metatype: 'Elf',
        archetype: 'Face', last_modified: '', file_path: '' }] },
    });
    const { page, errors, settled } = opened;
    await page.waitForSelector('.character-card');
    await page.click('button:text-is("New Character")');
    assert.equal(await focusSettles(opened), '#char-name');

    const cycle = ['#char-metatype', 'BUTTON:Cancel', 'BUTTON:Create', '#char-name', '#char-metatype'];
    for (const expected of cycle) {
      await page.keyboard.press('Tab');
      assert.equal(await focusSettles(opened), expected);
    }
    const back = ['#char-name', 'BUTTON:Create', 'BUTTON:Cancel'];
    for (const expected of back) {
      await page.keyboard.press('Shift+Tab');
      assert.equal(await focusSettles(opened), expected);
    }

    // Nothing behind the overlay reacts: a click on a card's button there, or Space on it.
    const before = await page.evaluate(() => window.__hostCalls.length);
    await page.locator('.character-card button:text-is("PDF")').click({ force: true }).catch(() => {});
    await page.evaluate(() => document.querySelector('.character-card button').focus());
    await page.keyboard.press('Space');
    await settled();
    assert.equal(await page.evaluate(() => window.__hostCalls.length), before);
    assert.equal(await page.evaluate(() => document.querySelector('.character-library').inert), true);

    await page.click('button:text-is("Cancel")');
    assert.equal(await focusSettles(opened), 'BUTTON:New Character');
    assert.equal(await page.evaluate(() => document.querySelector('.character-library').inert), false);
    assert.deepEqual(errors, []);
    await page.close();
  });
});

describe('customization page', () => {
  const savedSpecialization = (page) => page.evaluate(() => {
    const saves = window.__hostCalls.filter((c) => c.command === 'save_character');
    return saves.length === 0 ? undefined : JSON.parse(saves.at(-1).args).character.skills.firearms.specialization;
  });
  const field = (page) => page.locator('.skill-row', { has: page.locator('.attr-name', { hasText: /^Firearms$/ }) })
    .locator('.spec-input');
  const shown = (page) => field(page).evaluate((input) => ({ value: input.value, caret: input.selectionStart }));

  test('a specialization typed key by key keeps both blanks, and the caret stays where the user typed', async () => {
    const { page, errors, settled } = await openFixture();
    await page.evaluate(() => window.fixture.goToStep(4));
    await field(page).focus();
    const typed = ' Sprint ';
    for (let n = 1; n <= typed.length; n++) {
      await page.keyboard.type(typed[n - 1]);
      assert.deepEqual(await shown(page), { value: typed.slice(0, n), caret: n }, `after ${n} keys`);
    }
    await page.waitForFunction(() => window.__hostCalls.some((c) => c.command === 'save_character'));
    await settled();
    assert.equal(await savedSpecialization(page), ' Sprint ');

    // A key typed inside the text leaves the caret right after it, not at the end.
    await field(page).evaluate((input) => input.setSelectionRange(1, 1));
    await page.keyboard.type('X');
    assert.deepEqual(await shown(page), { value: ' XSprint ', caret: 2 });
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('blanks alone store no specialization and stay in the field', async () => {
    const { page, errors, settled } = await openFixture();
    await page.evaluate(() => window.fixture.goToStep(4));
    await field(page).focus();
    await page.keyboard.type('  ');
    assert.deepEqual(await shown(page), { value: '  ', caret: 2 });
    await page.waitForFunction(() => window.__hostCalls.some((c) => c.command === 'save_character'));
    await settled();
    assert.equal(await savedSpecialization(page), undefined);
    assert.deepEqual(errors, []);
    await page.close();
  });
});

describe('finishing page', () => {
  test('a chosen category survives the select\'s input event and reaches the record', async () => {
    const { page, errors } = await openFixture();
    await page.evaluate(() => window.fixture.goToStep(6));
    await page.click('text=+ Add Skill');
    await page.selectOption('select.gear-select', 'Language');
    assert.equal(await page.inputValue('select.gear-select'), 'Language');
    // The record took it: the selected option follows the record after the re-render.
    assert.equal(await page.evaluate(() => document.querySelector('option[value="Language"]').hasAttribute('selected')), true);
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('the exports send the record, the catalogue and the proposed name, and change nothing but a refusal\'s line', async () => {
    const { page, errors, settled } = await openFixture();
    await page.evaluate(() => {
      window.__hostAnswers.export_foundry_json = { reject: 'Permission denied' };
      window.fixture.goToStep(6);
    });
    const before = await page.evaluate(() => document.querySelector('.step-content').outerHTML);
    await page.click('text=Export PDF');
    await page.click('text=Export Foundry JSON');
    const calls = await page.waitForFunction(() => {
      const exports = window.__hostCalls.filter((c) => c.command !== 'save_character');
      return exports.length === 2 && exports;
    });
    const [sheet, foundry] = (await calls.jsonValue()).map((c) => ({ command: c.command, args: JSON.parse(c.args) }));
    assert.equal(sheet.command, 'print_character_sheet');
    assert.deepEqual(Object.keys(sheet.args).sort(), ['character', 'gameData']);
    assert.equal(foundry.command, 'export_foundry_json');
    assert.equal(foundry.args.defaultName, '.json');
    assert.ok(foundry.args.gameData.qualities.qualities.length > 0);
    await page.waitForSelector('.step-content > .action-error');
    assert.equal(await page.locator('.step-content > .action-error').textContent(),
      'The character could not be exported: Permission denied');
    assert.equal(await page.evaluate(() => {
      const content = document.querySelector('.step-content').cloneNode(true);
      content.querySelector('.action-error').remove();
      return content.outerHTML;
    }), before);

    // Tried again and answered with the written file's path: the line goes and nothing else shows.
    await page.evaluate(() => { window.__hostAnswers.export_foundry_json = { resolve: '/home/user/.json' }; });
    await page.click('text=Export Foundry JSON');
    await page.waitForFunction(() => window.__hostCalls.filter((c) => c.command === 'export_foundry_json').length === 2);
    await settled();
    assert.equal(await page.evaluate(() => document.querySelector('.step-content').outerHTML), before);
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('the karma spent shown and exported is the customization step\'s own figure', async () => {
    const { page, errors } = await openFixture();
    await page.evaluate(() => window.fixture.goToStep(4));
    // With no priorities every point is priced in karma.
    const plus = page.locator('.attr-row', { has: page.locator('.attr-name', { hasText: /^Body$/ }) })
      .locator('button:text-is("+")');
    await plus.click();
    await plus.click();
    const remaining = await page.locator('.karma-bar .karma-remaining').textContent();
    const spent = 50 - Number(remaining.split(' / ')[0]);
    assert.ok(spent > 0, remaining);
    await page.evaluate(() => window.fixture.goToStep(6));
    const line = page.locator('.summary-line', { has: page.locator('.summary-key', { hasText: 'Karma spent:' }) });
    assert.equal(await line.locator('.summary-val').first().textContent(), `${spent}/50`);
    await page.click('text=Export Foundry JSON');
    const call = await page.waitForFunction(() => window.__hostCalls.find((c) => c.command === 'export_foundry_json'));
    assert.equal(JSON.parse((await call.jsonValue()).args).character.karma.spent, spent);
    await page.waitForFunction(() => window.__hostCalls.some((c) => c.command === 'save_character' &&
      JSON.parse(c.args).character.karma.spent > 0), null, { timeout: 3000 });
    assert.deepEqual(errors, []);
    await page.close();
  });
});

describe('wizard failures and selects', () => {
  test('a failed automatic save is told in the rail, tried again at the next change and cleared by a success', async () => {
    const { page, errors } = await openFixture();
    await page.evaluate(() => {
      window.__hostAnswers.save_character = { reject: 'No space left on device (os error 28)' };
      window.fixture.goToStep(1);
    });
    await page.waitForSelector('.wizard-rail .action-error');
    assert.equal(await page.locator('.wizard-rail .action-error').textContent(),
      'The character could not be saved: No space left on device (os error 28)');
    assert.equal(await page.locator('.wizard-rail .action-error').getAttribute('role'), 'alert');
    await page.evaluate(() => { window.__hostAnswers.save_character = { resolve: null }; });
    await page.fill('#char-name', 'Vex');
    await page.waitForSelector('.wizard-rail .action-error', { state: 'detached' });
    const saved = await page.evaluate(() => JSON.parse(window.__hostCalls.filter((c) => c.command === 'save_character').at(-1).args));
    assert.equal(saved.character.meta.name, 'Vex');
    assert.equal(await page.inputValue('#char-name'), 'Vex');
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('a select whose record value is not among its options shows a blank choice, and any pick is stored', async () => {
    const { page, errors } = await openFixture();
    await page.evaluate(() => window.fixture.goToStep(2));
    // Magic at A: the record keeps Mundane, which A does not offer.
    await page.locator('.priority-row:not(.priority-header-row)').first().locator('.priority-cell').nth(3).click();
    const select = page.locator('#magic-type-select');
    await select.waitFor();
    assert.deepEqual(await select.evaluate((s) => ({ value: s.value, index: s.selectedIndex })),
      { value: '', index: -1 });
    await select.selectOption('full_magician');
    await page.waitForFunction(() => window.__hostCalls.some((c) => c.command === 'save_character' &&
      JSON.parse(c.args).character.priorities.magic_type === 'FullMagician'), null, { timeout: 3000 });
    assert.equal(await select.inputValue(), 'full_magician');
    assert.deepEqual(errors, []);
    await page.close();
  });
});
