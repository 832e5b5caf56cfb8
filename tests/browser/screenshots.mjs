// Pictures of the example pages for the README, taken in headless Chromium.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { REPO, buildLeagueSite, convertLog, fileUrl, launchChromium } from './chromium.mjs';

const SHOTS = [
  { log: 'examples/gtr_race.txt', png: 'docs/gtr_page.png' },
  { log: 'examples/gtl_race.txt', png: 'docs/gtl_page.png' },
];

const workDir = fs.mkdtempSync(path.join(os.tmpdir(), 'pitboard-shots-'));
const browser = await launchChromium();
try {
  const page = await browser.newPage({ viewport: { width: 1000, height: 800 } });
  for (const shot of SHOTS) {
    const file = convertLog(shot.log, path.join(workDir, `${path.basename(shot.log)}.html`));
    await page.goto(fileUrl(file), { waitUntil: 'load' });
    await page.screenshot({ path: path.join(REPO, shot.png), fullPage: true });
    console.log(shot.png);
  }
  // The example league's standings page, as wide as its table of six rounds needs.
  const site = buildLeagueSite(path.join(REPO, 'examples/league/league.toml'), path.join(workDir, 'league'));
  await page.setViewportSize({ width: 1180, height: 800 });
  await page.goto(fileUrl(path.join(site, 'index.html')), { waitUntil: 'load' });
  const standingsPng = 'docs/standings_page.png';
  await page.screenshot({ path: path.join(REPO, standingsPng), clip: { x: 0, y: 0, width: 1180, height: 760 } });
  console.log(standingsPng);
} finally {
  await browser.close();
  fs.rmSync(workDir, { recursive: true, force: true });
}
