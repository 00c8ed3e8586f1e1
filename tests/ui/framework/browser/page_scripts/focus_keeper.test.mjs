// The focus keeper in headless Chromium on a page of its own: where the focus goes when a change
// takes the focused control or only disables it, and that finding it asks for the layout of only the few
// controls it weighs, even beside a long list whose entries skip their layout out of view.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { after, before, test } from 'node:test';
import { openBrowser } from '../../../../e2e/browser.mjs';

const KEEPER = readFileSync(
  new URL('../../../../../ui/framework/browser/page_scripts/focus_keeper.js', import.meta.url), 'utf8');

// A header, a list of `cards` entries of three buttons each (laid out only when in view), and a
// footer; `window.shown` counts the layout questions asked of elements.
const PAGE = (cards) => `<!DOCTYPE html><html><head><meta charset="utf-8"><style>
  .card { content-visibility: auto; contain-intrinsic-size: auto 120px; height: 120px; }
</style></head><body>
<header><button id="new">New</button><button id="hidden" style="display:none">Hidden</button>
<button id="skipped" tabindex="-1">Skipped</button></header>
<main>${Array.from({ length: cards }, (_, i) =>
    `<div class="card" id="card${i}"><button>Open ${i}</button><button>Export ${i}</button>` +
    `<button>Delete ${i}</button></div>`).join('')}</main>
<footer><button id="minus">-</button><button id="plus">+</button></footer>
</body></html>`;

let browser;
let page;

before(async () => {
  browser = await openBrowser();
  page = await browser.context.newPage();
});
after(async () => browser?.close());

// Loads a fresh page of `cards` entries with the keeper and the layout counter.
async function fresh(cards) {
  await page.setContent(PAGE(cards));
  await page.addScriptTag({ content: `${KEEPER}
    window.keeper = focusKeeper;
    window.shown = 0;
    const ask = Element.prototype.getClientRects;
    Element.prototype.getClientRects = function () { ++window.shown; return ask.call(this); };` });
}

// Each case focuses a control, changes the page around it between `hold` and `restore` as a
// render does, and names the control that must hold the focus then ("TAG:text" or "#id").
const CASES = [
  {
    what: 'an entry in the middle of the list removed: the first control of the entry after it',
    change: () => { document.querySelector('#card500 button').focus(); return () => document.querySelector('#card500').remove(); },
    expected: 'BUTTON:Open 501',
  },
  {
    what: 'the last entry removed: the list\'s first control',
    change: () => {
      const last = document.querySelector('main').lastElementChild;
      last.querySelector('button').focus();
      return () => last.remove();
    },
    expected: 'BUTTON:Open 0',
  },
  {
    what: 'the whole list replaced by a new one: the new list\'s first control',
    change: () => {
      document.querySelector('#card700 button').focus();
      return () => {
        const main = document.querySelector('main');
        const next = main.cloneNode(true);
        next.firstElementChild.firstElementChild.textContent = 'Open again';
        main.replaceWith(next);
      };
    },
    expected: 'BUTTON:Open again',
  },
  // A control only disabled keeps its place: moved to the "+" beside a "-" at its bound, the
  // next press would undo the last.
  ...['#minus', '#plus', '#new'].map((id) => ({
    what: `${id} only disabled: no other control takes the focus`,
    change: `() => { document.querySelector('${id}').focus(); return () => { document.querySelector('${id}').disabled = true; }; }`,
    expected: id,
  })),
  {
    what: 'the footer removed: the page\'s first control',
    change: () => { document.querySelector('#plus').focus(); return () => document.querySelector('footer').remove(); },
    expected: '#new',
  },
];

test('the focus moves to the nearest usable control, weighing only a few', async () => {
  for (const cards of [1000, 10000]) {
    for (const { what, change, expected } of CASES) {
      await fresh(cards);
      const { focused, shown } = await page.evaluate(`(() => {
        const apply = (${change})();
        const held = keeper.hold();
        apply();
        window.shown = 0;
        keeper.restore(held);
        const active = document.activeElement;
        return { focused: active.id ? '#' + active.id : active.tagName + ':' + active.textContent,
                 shown: window.shown };
      })()`);
      assert.equal(focused, expected, `${what}, ${cards} entries`);
      assert.ok(shown <= 4, `${what}, ${cards} entries: ${shown} controls laid out`);
    }
  }
});

test('nothing moves when the focus was not lost or something else took it', async () => {
  await fresh(10);
  const focused = await page.evaluate(() => {
    const results = [];
    document.querySelector('#card3 button').focus();
    let held = keeper.hold();
    keeper.restore(held);
    results.push(document.activeElement.textContent);
    held = keeper.hold();
    document.querySelector('#card3').remove();
    document.querySelector('#plus').focus();
    keeper.restore(held);
    results.push(document.activeElement.id);
    return results;
  });
  assert.deepEqual(focused, ['Open 3', 'plus']);
});
