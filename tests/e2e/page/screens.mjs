// The screens of the real bundle in a test's browser: the home screen over a scripted library,
// and the wizard's steps reached by their stepper entries.
import { HOST_STAND_IN } from './bundle_in_browser.mjs';

// The program's window, and the smallest inner size it can be given (host/start/config.cpp).
export const WINDOW = { width: 1280, height: 800 };
export const SMALLEST_WINDOW = { width: 1024, height: 600 };

// A page of `session`'s browser at `size`, showing the home screen once it lists `entries`;
// Open loads `character`, and `answers` holds the stand-in's answers to other commands (a
// rejected listing shows its failure in place of the cards). `prepare(page)` runs before the
// page loads. Page errors are collected in `errors`.
export async function openLibrary(session, { entries = [], character = null, size = WINDOW, answers = {},
  prepare = async () => {} } = {}) {
  const page = await session.browser.context.newPage();
  await page.setViewportSize(size);
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await prepare(page);
  const scripted = { list_characters: { resolve: entries }, load_character: { resolve: character }, ...answers };
  await page.addInitScript(`${HOST_STAND_IN}
    Object.assign(window.__hostAnswers, ${JSON.stringify(scripted)});`);
  await page.goto(session.server.url + '/index.html');
  await page.waitForFunction((count) => {
    const listed = document.querySelector('.character-library .empty-state, .character-library .library-error');
    const cards = document.querySelectorAll('.character-card').length;
    return cards === count && (count > 0 || listed !== null);
  }, 'reject' in scripted.list_characters ? 0 : entries.length);
  return { page, errors };
}

// Opens the first card's character and shows wizard step `step` (from 1) by its stepper entry.
export async function showStep(page, step) {
  if (await page.locator('.wizard-layout').count() === 0) {
    await page.locator('.character-card').first().locator('button:text-is("Open")').click();
    await page.waitForSelector('.wizard-layout');
  }
  await page.locator('.stepper-step').nth(step - 1).click();
  await page.waitForFunction((n) => document.querySelectorAll('.stepper-step')[n]?.classList.contains('active'),
    step - 1);
}
