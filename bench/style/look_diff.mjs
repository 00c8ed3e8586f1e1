// Whether two builds of the bundle look the same, drawn by both in headless Chromium at every
// device scale given: the home screen of 1,000 cards with the band stopped at a few moments of
// its run, then with the sweep held at one place the home screen (top and scrolled), the
// new-character dialog over it, and each wizard page. Prints per screen the number of pixels
// that differ, the largest channel difference and the mean signed difference (how much darker or
// lighter the second build is on average, in levels of 255). With MG_LOOK_SHOTS set to a folder,
// both builds' screenshots are written there as PNG files.
//
// usage: node look_diff.mjs <bundle dir> <other bundle dir> [device scales, default 1]
//        (folders e2e_bundle_files writes)
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { characterAnswer, startBrowser, summaries } from '../pages/real_page.mjs';

const HELD = `.crt-sweep { animation: none !important; transform: translateY(300px) !important; }
  * { transition: none !important; caret-color: transparent !important; }`;
const COUNT = 1000;
const answers = { list_characters: { resolve: summaries(COUNT) }, load_character: { resolve: characterAnswer() },
                  save_character: { resolve: null } };

// Moments of the band's run at which it is stopped, in milliseconds.
const MOMENTS = [1200, 4000, 5500, 8800];

async function screens(bundleDir, scale) {
  const browser = await startBrowser(bundleDir, { deviceScaleFactor: scale });
  const { page } = await browser.open(answers);
  await page.setViewportSize({ width: 1280, height: 800 });
  await page.waitForFunction((n) => document.querySelectorAll('.character-card').length === n, COUNT);
  const shots = [];
  const shoot = async (name) => {
    await page.mouse.move(0, 799);
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
    shots.push({ name: `${name} at scale ${scale}`, png: (await page.screenshot()).toString('base64') });
  };
  for (const ms of MOMENTS) {
    await page.evaluate((t) => document.getAnimations().forEach((a) => { a.pause(); a.currentTime = t; }), ms);
    await shoot(`home screen, band stopped at ${ms} ms`);
  }
  await page.addStyleTag({ content: HELD });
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
  const steps = await page.evaluate(() => document.querySelectorAll('.stepper-step').length);
  for (let step = 0; step < steps; step++) {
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
    const { differ, largest, mean } = await page.evaluate(async ([a, b]) => {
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
      let differ = 0, largest = 0, signed = 0;
      for (let k = 0; k < p.length; k += 4) {
        const d = Math.max(Math.abs(p[k] - q[k]), Math.abs(p[k + 1] - q[k + 1]), Math.abs(p[k + 2] - q[k + 2]));
        if (d) differ++;
        largest = Math.max(largest, d);
        signed += (q[k] - p[k] + q[k + 1] - p[k + 1] + q[k + 2] - p[k + 2]) / 3;
      }
      return { differ, largest, mean: signed / (p.length / 4) };
    }, [first[i].png, second[i].png]);
    console.log(`${first[i].name}: ${differ} pixels differ, largest channel difference ${largest},` +
                ` mean signed difference ${mean.toFixed(4)}`);
  }
  await browser.close();
}

// Both builds' screenshots as files, named by build and screen.
function keep(folder, build, shots) {
  mkdirSync(folder, { recursive: true });
  for (const { name, png } of shots) {
    writeFileSync(join(folder, `${build} ${name}.png`.replace(/[^\w.-]+/g, '_')), Buffer.from(png, 'base64'));
  }
}

const [one, other, ...scales] = process.argv.slice(2);
for (const scale of scales.length ? scales.map(Number) : [1]) {
  const [first, second] = [await screens(one, scale), await screens(other, scale)];
  if (process.env.MG_LOOK_SHOTS) {
    keep(process.env.MG_LOOK_SHOTS, 'first', first);
    keep(process.env.MG_LOOK_SHOTS, 'second', second);
  }
  await compare(one, first, second);
}
