// The stylesheet as the bundle serves it, applied to a sample of the screens' markup in headless
// Chromium: the computed look where element and class rules overlap, the frame's geometry, and
// the overlays that must never catch the pointer. MG_BUNDLE_DIR holds the bundle's files.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe, test } from 'node:test';
import { bundleInBrowser } from './bundle_in_browser.mjs';

const index = readFileSync(join(process.env.MG_BUNDLE_DIR, 'index.html'), 'utf8');
const stylesheet = index.match(/<link rel="stylesheet" href="([^"]+)"/)[1];

const SAMPLE = `<!DOCTYPE html><html><head><meta charset="utf-8">
<link rel="stylesheet" href="${stylesheet}"></head><body>
<div id="app-wrap"><div class="crt-sweep"></div><div class="game-container">
  <div class="wizard-layout">
    <nav class="wizard-rail"><div class="stepper">
      <div class="stepper-step active" id="active-step"><span class="step-indicator step-indicator--active">&gt;</span></div>
      <div class="stepper-step completed" id="done-step"></div>
    </div><button class="btn-secondary rail-library-btn" id="library">Back to Library</button></nav>
    <div class="wizard-main"><div class="wizard-content" id="content"><div class="step-content">
      <h2 id="title">GEAR</h2>
      <div class="karma-bar karma-over" id="karma"><span>Karma</span><span class="karma-remaining" id="karma-left">-3</span></div>
      <div class="nuyen-bar" id="nuyen"><span class="nuyen-remaining" id="nuyen-left">5</span></div>
      <input class="form-input" id="text"><input type="checkbox" id="box">
      <ul class="comfort-list"><li><label class="comfort-item"><input type="checkbox" id="comfort">Gore</label></li></ul>
      <select class="form-select" id="form-select"></select>
      <select id="plain-select"></select>
      <select class="gear-select" id="gear-select"></select>
      <textarea class="form-textarea" id="area"></textarea>
      <div class="contact-row"><input class="contact-input" id="contact"></div>
      <button class="attr-btn" disabled id="attr-disabled">-</button>
      <button class="attr-btn btn-remove" id="remove">Remove</button>
      <button class="btn-primary" id="primary">Next</button>
      <button class="tab-btn" id="tab">POSITIVE</button>
      <div class="priority-cell other-selected" id="other">B</div>
      <div class="priority-cell selected" role="button" tabindex="0" id="cell">A</div>
      <div style="height: 3000px"></div>
    </div></div></div>
  </div>
</div></div></body></html>`;

const AMBER = 'rgb(255, 179, 0)';
const RED = 'rgb(255, 90, 82)';
const BG = 'rgb(10, 9, 7)';
const BG_2 = 'rgb(16, 13, 10)';
const LINE = 'rgba(255, 179, 0, 0.18)';
const LINE_2 = 'rgba(255, 179, 0, 0.32)';
const ARROW = /^url\("data:image\/svg\+xml,/;

const session = bundleInBrowser({ '/sample.html': SAMPLE });

async function openSample(width = 1600, height = 800) {
  const page = await session.browser.context.newPage();
  await page.setViewportSize({ width, height });
  await page.goto(session.server.url + '/sample.html');
  return page;
}

const style = (page, selector, property, pseudo = null) => page.evaluate(
  ([s, p, e]) => getComputedStyle(document.querySelector(s), e).getPropertyValue(p),
  [selector, property, pseudo]);

describe('stylesheet', () => {
  test('overlapping element and class rules settle as the screens need', async () => {
    const page = await openSample();
    const cases = [
      ['a text input keeps the element rule over its class', '#text', 'border-top-color', AMBER],
      ['a text input keeps the element ground', '#text', 'background-color', BG],
      ['a text input keeps the element padding', '#text', 'padding-left', '12px'],
      ...['form', 'gear'].flatMap((kind) => [
        [`a ${kind} select takes its class ground`, `#${kind}-select`, 'background-color', BG_2],
        [`a ${kind} select keeps the drawn arrow`, `#${kind}-select`, 'background-image', ARROW],
        [`a ${kind} select keeps room for its arrow`, `#${kind}-select`, 'padding-right', '32px'],
      ]),
      ['a form select takes its class border', '#form-select', 'border-top-color', LINE_2],
      ['an unticked comfort box is drawn with an amber border', '#comfort', 'border-top-color', AMBER],
      ['an unticked comfort box shows the page ground', '#comfort', 'background-color', BG],
      ['an unticked comfort box is drawn by the stylesheet', '#comfort', 'appearance', 'none'],
      ['a plain select keeps room for its arrow', '#plain-select', 'padding-right', '32px'],
      ['a text area takes its class whole', '#area', 'background-color', BG_2],
      ['a text area grows only downwards', '#area', 'resize', 'vertical'],
      ['a text area writes at the theme\'s size', '#area', 'font-size', '16px'],
      ['a contact field keeps the element border', '#contact', 'border-top-color', AMBER],
      ['a contact field takes its minimum width', '#contact', 'min-width', '100px'],
      ['a contact field takes the free width', '#contact', 'flex-grow', '1'],
      ['a disabled spinner button is faint', '#attr-disabled', 'opacity', '0.3'],
      ['a disabled spinner button has the default cursor', '#attr-disabled', 'cursor', 'default'],
      ['a remove button is red', '#remove', 'color', RED],
      ['a remove button takes its own padding', '#remove', 'padding-left', '8px'],
      ['a primary button is filled', '#primary', 'background-color', AMBER],
      ['a primary button writes on the ground colour', '#primary', 'color', BG],
      ['a tab keeps the button font size', '#tab', 'font-size', '16px'],
      ['a tab has no side border', '#tab', 'border-left-style', 'none'],
      ['the current step is violet', '#active-step', 'color', 'rgb(212, 155, 255)'],
      ['a completed step is amber', '#done-step', 'color', 'rgb(231, 171, 72)'],
      ['a page title is amber', '#title', 'color', AMBER],
      ['the karma bar sticks to the top', '#karma', 'position', 'sticky'],
      ['an overspent karma figure is red', '#karma-left', 'color', RED],
      ['an overspent karma bar has a red border', '#karma', 'border-top-color', RED],
      ['the nuyen bar scrolls away', '#nuyen', 'position', 'static'],
      ['an other-selected cell is faint', '#other', 'opacity', '0.4'],
      ['an other-selected cell has the default cursor', '#other', 'cursor', 'default'],
      ['the sweep ignores the pointer', '.crt-sweep', 'pointer-events', 'none'],
      ['the sweep lies over the scan lines', '.crt-sweep', 'z-index', '91'],
      ['the sweep moves', '.crt-sweep', 'animation-name', 'crt-sweep'],
      ['the sweep moves on a layer of its own', '.crt-sweep', 'will-change', 'transform'],
      ['the scan lines ignore the pointer', '.game-container', 'pointer-events', 'none', '::after'],
      ['the scan lines lie over the screens', '.game-container', 'z-index', '90', '::after'],
      ['the scan lines paint black without a blend mode', '.game-container', 'mix-blend-mode', 'normal', '::after'],
      ['the scan lines are sized by their border box', '.game-container', 'box-sizing', 'border-box', '::after'],
      ['an element is sized by its border box', '#primary', 'box-sizing', 'border-box'],
    ];
    for (const [name, selector, property, expected, pseudo] of cases) {
      const actual = await style(page, selector, property, pseudo);
      if (expected instanceof RegExp) assert.match(actual, expected, name);
      else assert.equal(actual, expected, name);
    }
    await page.close();
  });

  test('whatever Tab reaches wears a ring in the focus colour, a text field as much as a button', async () => {
    const page = await openSample();
    const ring = (selector) => page.evaluate((s) => {
      const style = getComputedStyle(document.querySelector(s));
      return `${style.outlineStyle} ${style.outlineWidth} ${style.outlineColor}`;
    }, selector);
    const VIOLET_2 = 'rgb(212, 155, 255)';
    const cases = [
      ['a text field', '#text'],
      ['a form select', '#form-select'],
      ['a text area', '#area'],
      ['a remove button', '#remove'],
      ['a primary button', '#primary'],
      ['a priority cell', '#cell'],
    ];
    for (const [name, selector] of cases) {
      const unfocused = await style(page, selector, 'outline-style');
      for (let tab = 0; tab < 30 && !(await page.evaluate((s) => document.activeElement.matches(s), selector)); tab++) {
        await page.keyboard.press('Tab');
      }
      assert.deepEqual({ unfocused, focused: await ring(selector) },
        { unfocused: 'none', focused: `solid 2px ${VIOLET_2}` }, name);
    }
    await page.close();
  });

  test('hovering a cell taken by another priority keeps its border', async () => {
    const page = await openSample();
    await page.hover('#other');
    assert.equal(await style(page, '#other', 'border-top-color'), LINE, 'the taken cell under the pointer');
    // Buttons fade to their hover ground: wait for the end of the transition.
    await page.hover('#library');
    await page.waitForFunction(() => getComputedStyle(document.querySelector('#library'))
      .backgroundColor === 'rgb(29, 22, 12)');
    await page.close();
  });

  test('the frame is 1280 pixels wide and centred, and shrinks with a narrower window', async () => {
    const frame = (page) => page.evaluate(() => {
      const box = document.querySelector('.game-container').getBoundingClientRect();
      return { left: box.left, width: box.width, height: box.height };
    });
    const cases = [
      ['a window wider than the frame', 1600, 800, { left: 160, width: 1280, height: 800 }],
      ['a narrower window', 1000, 700, { left: 0, width: 1000, height: 700 }],
    ];
    for (const [name, width, height, expected] of cases) {
      const page = await openSample(width, height);
      assert.deepEqual(await frame(page), expected, name);
      await page.close();
    }
  });

  // Their sizes are set rather than found from what they hold, so that a change inside either is
  // laid out there alone: they must still fill the frame, with a tall page and with an empty one.
  test('the rail and the scrolling page fill the frame whatever they hold', async () => {
    const page = await openSample(1280, 800);
    const boxes = () => page.evaluate(() => Object.fromEntries(['.wizard-rail', '.wizard-main', '.wizard-content']
      .map((s) => { const b = document.querySelector(s).getBoundingClientRect(); return [s, [b.left, b.top, b.width, b.height]]; })));
    const tall = await boxes();
    assert.deepEqual(tall['.wizard-content'], tall['.wizard-main'], 'the page fills its column');
    assert.equal(tall['.wizard-rail'][3], tall['.wizard-main'][3], 'the rail is as high as the column');
    await page.evaluate(() => {
      document.querySelector('.step-content').replaceChildren();
      document.querySelector('.wizard-rail').replaceChildren();
    });
    assert.deepEqual(await boxes(), tall, 'emptied, both keep their sizes');
    await page.close();
  });

  test('the karma bar stays in sight while the content scrolls', async () => {
    const page = await openSample();
    const top = (selector) => page.evaluate((s) => document.querySelector(s).getBoundingClientRect().top, selector);
    const scroll = (y) => page.evaluate((to) => { document.querySelector('#content').scrollTop = to; }, y);
    const contentTop = await top('#content');
    await scroll(1500);
    const stuck = await top('#karma');
    assert.ok(stuck >= contentTop, `the karma bar is in sight (${stuck} below ${contentTop})`);
    await scroll(2000);
    assert.equal(await top('#karma'), stuck);
    assert.ok(await top('#nuyen') < contentTop, 'the nuyen bar scrolled out of sight');
    await page.close();
  });

  test('clicks pass through the sweep and the scan lines; the dialog covers both', async () => {
    const page = await openSample();
    const hit = () => page.evaluate(() => {
      const sweep = document.querySelector('.crt-sweep').getBoundingClientRect();
      const y = Math.min(Math.max(sweep.top + sweep.height / 2, 5), 795);
      return document.elementFromPoint(640, y).closest('.crt-sweep, .modal-overlay, .game-container')?.className;
    });
    assert.equal(await hit(), 'game-container');
    await page.evaluate(() => {
      const overlay = document.createElement('div');
      overlay.className = 'modal-overlay';
      overlay.innerHTML = '<div class="modal">New</div>';
      document.querySelector('.game-container').append(overlay);
    });
    assert.equal(await style(page, '.modal-overlay', 'z-index'), '100');
    assert.equal(await hit(), 'modal-overlay');
    await page.close();
  });
});

// The band moved by its top edge over a multiplied overlay: the costly way of drawing the same
// look, laid over the shipped rules as the reference for the screenshots.
const REFERENCE_SWEEP = `
.crt-sweep { will-change: auto; transform: none; animation-name: reference-sweep; }
@keyframes reference-sweep { from { top: -130px; } to { top: 830px; } }
#app-wrap > .game-container::after { mix-blend-mode: multiply; }`;

// The window at `ms` into the sweep, every animation held there.
async function stillAt(page, ms) {
  await page.evaluate((t) => document.getAnimations().forEach((a) => { a.pause(); a.currentTime = t; }), ms);
  return page.screenshot();
}

// The largest difference of one colour channel between two screenshots of the same size.
const largestDifference = (page, a, b) => page.evaluate(async (images) => {
  const pixels = await Promise.all(images.map(async (base64) => {
    const image = new Image();
    image.src = `data:image/png;base64,${base64}`;
    await image.decode();
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    return context.getImageData(0, 0, image.width, image.height).data;
  }));
  let largest = 0;
  for (let i = 0; i < pixels[0].length; i++) largest = Math.max(largest, Math.abs(pixels[0][i] - pixels[1][i]));
  return largest;
}, [a.toString('base64'), b.toString('base64')]);

describe('sweep and scan lines', () => {
  test('look as the band moved by its top edge over a multiplied overlay does, all the way down', async () => {
    const page = await openSample(1280, 800);
    const times = [0, 1200, 4000, 5500, 8800, 10900];
    const shipped = [];
    for (const ms of times) shipped.push(await stillAt(page, ms));
    await page.addStyleTag({ content: REFERENCE_SWEEP });
    for (const [n, ms] of times.entries()) {
      // One or two levels of 255: the rounding of a layer composited in 8 bits.
      const largest = await largestDifference(page, shipped[n], await stillAt(page, ms));
      assert.ok(largest <= 2, `at ${ms} ms a colour differs by ${largest} levels`);
    }
    // The band shows in the screenshots: the comparison above has something to compare.
    const moved = await largestDifference(page, shipped[2], shipped[3]);
    assert.ok(moved >= 5, `the band moved between 4 s and 5.5 s (${moved} levels)`);
    await page.close();
  });

  test('the band\'s top edge runs from -130px to 830px in 11 s, in 320 even steps of 3px', async () => {
    const page = await openSample(1280, 800);
    // A step lasts 11000 / 320 = 34.375 ms; the last one starts at 827px.
    const cases = [[0, -130], [34, -130], [35, -127], [2750, 110], [5500, 350], [8250, 590], [10999, 827]];
    for (const [ms, top] of cases) {
      await stillAt(page, ms);
      const edge = await page.evaluate(() => document.querySelector('.crt-sweep').getBoundingClientRect().top);
      assert.ok(Math.abs(edge - top) < 0.1, `at ${ms} ms the top edge is at ${edge}, not ${top}`);
    }
    const [animation] = await page.evaluate(() => document.getAnimations().map((a) => {
      const timing = a.effect.getComputedTiming();
      return { duration: timing.duration, iterations: timing.iterations, easing: timing.easing,
               steps: a.effect.getKeyframes()[0].easing };
    }));
    assert.deepEqual(animation, { duration: 11000, iterations: Infinity, easing: 'linear', steps: 'steps(320)' });
    await page.close();
  });
});
