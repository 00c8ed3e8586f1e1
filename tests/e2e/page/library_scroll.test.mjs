// A library of 200 cards scrolls inside the frame under the mouse wheel, and the header with its
// two buttons stays where it is.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { bundleInBrowser, HOST_STAND_IN } from './bundle_in_browser.mjs';
import { summaries } from './characters.mjs';

const session = bundleInBrowser();

// Where a control is and whether a click at its centre reaches it.
const reach = (page, selector) => page.locator(selector).last().evaluate((element) => {
  const box = element.getBoundingClientRect();
  const hit = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
  return { top: Math.round(box.top), bottom: Math.round(box.bottom), reached: element.contains(hit) };
});

test('the mouse wheel brings the last of 200 cards into view below a header that stays', async () => {
  const page = await session.browser.context.newPage();
  await page.setViewportSize({ width: 1280, height: 800 });
  await page.addInitScript(`${HOST_STAND_IN}
    window.__hostAnswers.list_characters = { resolve: ${JSON.stringify(summaries(200))} };`);
  await page.goto(session.server.url + '/index.html');
  await page.waitForFunction(() => document.querySelectorAll('.character-card').length === 200);

  const header = { import: 'button:text-is("Import")', create: 'button:text-is("New Character")' };
  const headerBefore = [await reach(page, header.import), await reach(page, header.create)];
  assert.ok(headerBefore.every((b) => b.reached), 'the header buttons can be clicked');
  const lastOpen = '.character-card:last-child button:text-is("Open")';
  assert.ok((await reach(page, lastOpen)).top > 800, 'the last card starts out of sight');

  await page.mouse.move(640, 500);
  for (let turns = 0; turns < 200 && !(await reach(page, lastOpen)).reached; turns++) {
    await page.mouse.wheel(0, 400);
  }
  const last = await reach(page, lastOpen);
  assert.ok(last.reached && last.bottom <= 800, `the last card's Open is in view (${JSON.stringify(last)})`);
  assert.deepEqual([await reach(page, header.import), await reach(page, header.create)], headerBefore);
  assert.equal(await page.evaluate(() => document.scrollingElement.scrollTop), 0, 'the window itself did not scroll');
  await page.close();
});
