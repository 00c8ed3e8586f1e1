// Whether two builds of the bundle look the same: the home screen of 1,000 cards (top and
// scrolled), the new-character dialog over it, and each wizard page drawn by both in headless Chromium with the sweep held at one
// place, then the number of pixels that differ per screen and the largest channel difference.
//
// usage: node look_diff.mjs <bundle dir> <other bundle dir>   (folders e2e_bundle_files writes)
import { characterAnswer, startBrowser, summaries } from '../pages/real_page.mjs';

const HELD = `.crt-sweep { animation: none !important; transform: translateY(300px) !important; }
  * { transition: none !important; caret-color: transparent !important; }`;
const COUNT = 1000;
const answers = { list_characters: { resolve: summaries(COUNT) }, load_character: { resolve: characterAnswer() },
                  save_character: { resolve: null } };

async function screens(bundleDir) {
  const browser = await startBrowser(bundleDir);
  const { page } = await browser.open(answers);
  await page.setViewportSize({ width: 1280, height: 800 });
  await page.waitForFunction((n) => document.querySelectorAll('.character-card').length === n, COUNT);
  await page.addStyleTag({ content: HELD });
  const shots = [];
  const shoot = async (name) => {
    await page.mouse.move(0, 799);
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
    shots.push({ name, png: (await page.screenshot()).toString('base64') });
  };
  await shoot('home screen');
  await page.evaluate(() => { document.querySelector('.character-library').scrollTop = 4000; });
  await shoot('home screen scrolled');
  await page.click('.header-actions .btn-primary');
  await page.waitForSelector('.modal-overlay .modal');
  await shoot('new-character dialog');
  await page.click('.modal-actions .btn-secondary');
  await page.waitForSelector('.modal-overlay', { state: 'detached' });
  await page.click('.character-card .btn-primary');
  await page.waitForSelector('.wizard-layout .step-content');
  for (let step = 0; step < 6; step++) {
    await page.evaluate((i) => document.querySelectorAll('.stepper-step')[i].click(), step);
    await page.waitForFunction((i) => document.querySelectorAll('.stepper-step')[i].classList.contains('active'), step);
    await shoot(`wizard step ${step + 1}`);
  }
  await browser.close();
  return shots;
}

// Decodes both pictures in a page and compares them pixel by pixel.
async function compare(bundleDir, first, second) {
  const browser = await startBrowser(bundleDir);
  const { page } = await browser.open({});
  for (let i = 0; i < first.length; i++) {
    const { differ, largest } = await page.evaluate(async ([a, b]) => {
      const pixels = async (png) => {
        const image = new Image();
        image.src = `data:image/png;base64,${png}`;
        await image.decode();
        const canvas = document.createElement('canvas');
        [canvas.width, canvas.height] = [image.width, image.height];
        const context = canvas.getContext('2d');
        context.drawImage(image, 0, 0);
        return context.getImageData(0, 0, image.width, image.height).data;
      };
      const [p, q] = [await pixels(a), await pixels(b)];
      let differ = 0, largest = 0;
      for (let k = 0; k < p.length; k += 4) {
        const d = Math.max(Math.abs(p[k] - q[k]), Math.abs(p[k + 1] - q[k + 1]), Math.abs(p[k + 2] - q[k + 2]));
        if (d) differ++;
        largest = Math.max(largest, d);
      }
      return { differ, largest };
    }, [first[i].png, second[i].png]);
    console.log(`${first[i].name}: ${differ} pixels differ, largest channel difference ${largest}`);
  }
  await browser.close();
}

const [one, other] = process.argv.slice(2);
await compare(one, await screens(one), await screens(other));
