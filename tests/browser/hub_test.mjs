// Builds a site of the real files of every format and the example league's logs
// with `pitboard site`, and checks its drivers' pages and the track records in
// headless Chromium: the totals against drivers.json, the links between the
// pages, no page wider than a 390 px phone or a 1280 px desk, and axe-core
// finds nothing serious in either scheme.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';
import { REPO, buildSiteLeavingOut, fileUrl, launchChromium } from './chromium.mjs';

const AXE_SOURCE = fs.readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const WIDTHS = [390, 1280];
// The one real file without results: left out and named, the site built of the rest.
const NO_RESULTS = 'examples/reallogs/clientjson/assettocorsa/nosessions.json';

describe('drivers and records pages in Chromium', () => {
  let browser;
  let site;
  let drivers;
  let busiest;
  let run;

  before(async () => {
    site = fs.mkdtempSync(path.join(os.tmpdir(), 'pitboard-hub-'));
    run = buildSiteLeavingOut(['examples/reallogs', 'examples/league'], site);
    drivers = JSON.parse(fs.readFileSync(path.join(site, 'drivers.json'), 'utf8')).drivers;
    busiest = drivers.reduce((a, b) => (b.sessions.length > a.sessions.length ? b : a));
    browser = await launchChromium();
  });

  after(async () => {
    await browser?.close();
    fs.rmSync(site, { recursive: true, force: true });
  });

  it('names the file without results and builds the site of the others', () => {
    assert.deepEqual(run, {
      status: 1,
      stderr: `pitboard: ${path.join(REPO, NO_RESULTS)}: No results: the file has no car in any session.\n`,
    });
    for (const file of ['index.html', 'records.html', 'records.json']) assert.ok(fs.existsSync(path.join(site, file)), file);
    assert.ok(drivers.length > 0);
  });

  it('shows each driver his totals of drivers.json and links his sessions', async () => {
    const tab = await browser.newPage();
    await tab.goto(fileUrl(path.join(site, busiest.page)));
    const page = await tab.evaluate(() => {
      const table = (caption) =>
        [...document.querySelectorAll('table')].find((t) => t.caption.textContent === caption);
      const totals = table('Races per season and overall');
      const last = totals.tBodies[0].rows[totals.tBodies[0].rows.length - 1];
      return {
        name: document.querySelector('h1').textContent,
        totals: [...last.cells].slice(1, 9).map((cell) => cell.textContent),
        links: [...table('Every session he took part in, newest first').querySelectorAll('a')].map(
          (a) => a.getAttribute('href')),
        chart: document.querySelectorAll('.places polyline').length,
      };
    });
    assert.equal(page.name, busiest.name);
    assert.deepEqual(page.totals, [busiest.starts, busiest.wins, busiest.podiums, busiest.poles,
      busiest.fastestLaps, busiest.lapsLed, busiest.finishes, busiest.retirements].map(String));
    assert.deepEqual(page.links, busiest.sessions.map((session) => session.page));
    assert.equal(page.chart, 1);
    for (const link of page.links) {
      const [file, anchor] = link.split('#');
      assert.match(fs.readFileSync(path.join(site, file), 'utf8'), new RegExp(`href="${busiest.page}"`), file);
      assert.match(anchor, /^driver-\d+$/);
    }
    await tab.close();
  });

  for (const colorScheme of ['light', 'dark']) {
    for (const width of WIDTHS) {
      it(`fits ${width} px and has no serious accessibility finding (${colorScheme})`, async () => {
        const context = await browser.newContext({ colorScheme, viewport: { width, height: 900 } });
        try {
          const tab = await context.newPage();
          for (const page of ['index.html', 'records.html', busiest.page]) {
            await tab.goto(fileUrl(path.join(site, page)));
            const overflow = await tab.evaluate(
              () => document.documentElement.scrollWidth - document.documentElement.clientWidth);
            assert.ok(overflow <= 0, `${page} is ${overflow} px too wide at ${width} px`);
            await tab.addScriptTag({ content: AXE_SOURCE });
            const violations = await tab.evaluate(async () => {
              const result = await window.axe.run(document, { resultTypes: ['violations'] });
              return result.violations
                .filter((v) => v.impact === 'serious' || v.impact === 'critical')
                .map((v) => `${v.id}: ${v.nodes.slice(0, 3).map((n) => n.target.join(' ')).join(', ')}`);
            });
            assert.deepEqual(violations, [], `${page} (${colorScheme}, ${width} px)`);
          }
        } finally {
          await context.close();
        }
      });
    }
  }
});
