// Pictures of a web index for the README: index.html and one letter page at 360 and at 1,280
// pixels, in the system's Chromium.
//   node screenshots.mjs SITE_FOLDER LETTER_PAGE OUT_PREFIX
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { findChromium, launchChromium } from './browser.mjs';

const [site, letterPage, prefix] = process.argv.slice(2);
const chromium = findChromium();
if (!chromium) {
  console.error('no Chromium on PATH (scripts/install-deps.sh installs it)');
  process.exit(1);
}
const browser = await launchChromium(chromium);
for (const [file, name] of [['index.html', 'index'], [letterPage, 'letter']]) {
  for (const [width, height] of [[360, 780], [1280, 800]]) {
    const page = await browser.newPage();
    await page.setViewportSize({ width, height });
    await page.goto(pathToFileURL(join(site, file)).href);
    const out = `${prefix}-${name}-${width}.png`;
    await page.screenshot({ path: out });
    console.log(out);
    await page.close();
  }
}
await browser.close();
