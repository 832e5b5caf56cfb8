// Pictures of a race page of the examples' site for the README, taken in
// headless Chromium: wide and phone-sized, in the light and the dark scheme.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { REPO, buildSite, fileUrl, launchChromium } from './chromium.mjs';

const PAGE = '2006-11-04_monza_race1.html';
const SHOTS = [
  { png: 'docs/site_race_wide_light.png', width: 1280, height: 900, colorScheme: 'light', fullPage: true },
  { png: 'docs/site_race_wide_dark.png', width: 1280, height: 900, colorScheme: 'dark', fullPage: true },
  { png: 'docs/site_race_phone_light.png', width: 390, height: 1400, colorScheme: 'light', fullPage: false },
  { png: 'docs/site_race_phone_dark.png', width: 390, height: 1400, colorScheme: 'dark', fullPage: false },
];

const workDir = fs.mkdtempSync(path.join(os.tmpdir(), 'pitboard-site-shots-'));
const browser = await launchChromium();
try {
  const site = buildSite(['examples/gtr_race.txt'], path.join(workDir, 'site'));
  for (const shot of SHOTS) {
    const context = await browser.newContext({
      viewport: { width: shot.width, height: shot.height },
      colorScheme: shot.colorScheme,
    });
    const page = await context.newPage();
    await page.goto(fileUrl(path.join(site, PAGE)), { waitUntil: 'load' });
    await page.screenshot({ path: path.join(REPO, shot.png), fullPage: shot.fullPage });
    await context.close();
    console.log(shot.png);
  }
} finally {
  await browser.close();
  fs.rmSync(workDir, { recursive: true, force: true });
}
