// The stylesheet as the bundle serves it, applied to a sample of the screens' markup in headless
// Chromium: the computed look where element and class rules overlap, the frame's geometry, and
// the overlays that must never catch the pointer. MG_BUNDLE_DIR holds the bundle's files.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { openBrowser } from '../browser.mjs';
import { serve } from '../serve.mjs';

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

let server;
let browser;

before(async () => {
  server = await serve(process.env.MG_BUNDLE_DIR, { '/sample.html': SAMPLE });
  browser = await openBrowser();
});
after(async () => {
  await browser?.close();
  await server?.close();
});

async function openSample(width = 1600, height = 800) {
  const page = await browser.context.newPage();
  await page.setViewportSize({ width, height });
  await page.goto(server.url + '/sample.html');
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
      ['a form select takes its class ground', '#form-select', 'background-color', BG_2],
      ['a form select shows no arrow', '#form-select', 'background-image', 'none'],
      ['a form select takes its class border', '#form-select', 'border-top-color', LINE_2],
      ['a gear select shows no arrow', '#gear-select', 'background-image', 'none'],
      ['a plain select keeps room for its arrow', '#plain-select', 'padding-right', '32px'],
      ['a text area takes its class whole', '#area', 'background-color', BG_2],
      ['a text area grows only downwards', '#area', 'resize', 'vertical'],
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
      ['the scan lines ignore the pointer', '.game-container', 'pointer-events', 'none', '::after'],
      ['the scan lines lie over the screens', '.game-container', 'z-index', '90', '::after'],
      ['the scan lines multiply', '.game-container', 'mix-blend-mode', 'multiply', '::after'],
    ];
    for (const [name, selector, property, expected, pseudo] of cases) {
      assert.equal(await style(page, selector, property, pseudo), expected, name);
    }
    await page.close();
  });

  test('hovering a cell taken by another priority keeps its border', async () => {
    const page = await openSample();
    await page.hover('#other');
    assert.equal(await style(page, '#other', 'border-top-color'), LINE);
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
    const wide = await openSample(1600, 800);
    assert.deepEqual(await frame(wide), { left: 160, width: 1280, height: 800 });
    await wide.close();
    const narrow = await openSample(1000, 700);
    assert.deepEqual(await frame(narrow), { left: 0, width: 1000, height: 700 });
    await narrow.close();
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
