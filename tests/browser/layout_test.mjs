// Every kind of page (race, qualifying and practice, index, a league's
// standings and its rounds' pages) in Chromium at a desk's 1280 px and a
// phone's 390 px: nothing cut, and on the phone every table keeps its place,
// driver and result columns, and its first column's heading, on screen without
// scrolling sideways.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { REPO, buildLeagueSite, buildSite, fileUrl, launchChromium } from './chromium.mjs';
import { generateRaceLog } from './generated_logs.mjs';

const DESK = 1280;
const PHONE = 390;
const LOGS = [
  'examples/gtr_race.txt',
  'examples/gtl_race.txt',
  'examples/gtr2_against_ai.txt',
  'examples/race07_weekend',
  'examples/raceroom_two_sessions.txt',
  'examples/gtr_qualifying.txt',
  'examples/reallogs/race07',
  'examples/reallogs/gtr2',
  'examples/reallogs/raceroom',
  'tests/browser/markup_names_race.txt',
];
// Half a pixel of rounding either way.
const SLACK = 0.5;

// What the page shows where a text or a column could be cut, read in the page.
function measure() {
  const rect = (e) => e.getBoundingClientRect();
  const label = (e) => `${e.tagName.toLowerCase()} "${e.textContent.trim().slice(0, 40)}"`;
  // Texts wider than their own box: in a block that hides or scrolls its overflow.
  const cut = [...document.querySelectorAll('th, td, caption, h1, h2, h3, p, li, dt, dd, figcaption')]
    .filter((e) => e.scrollWidth > e.clientWidth + 1)
    .map(label);
  // A driver's own lap table has no driver column to keep in view.
  const tables = [...document.querySelectorAll('.box > table')].filter((table) => !table.closest('.drv')).map((table) => {
    const box = table.parentElement;
    const inner = rect(box);
    const view = { left: inner.left + box.clientLeft, right: inner.left + box.clientLeft + box.clientWidth };
    const rows = [...table.tBodies[0].rows].map((row) => {
      const header = row.querySelector('th[scope=row]');
      const first = row.cells[0];
      const columns = {
        place: first !== header && first.classList.contains('num') ? first : null,
        driver: header,
        result: row.querySelector('.res'),
      };
      const shown = {};
      for (const [name, cell] of Object.entries(columns)) {
        if (!cell) continue;
        const r = rect(cell);
        shown[name] = { left: r.left, right: r.right, text: cell.textContent };
      }
      return shown;
    });
    return {
      caption: table.caption.textContent,
      scrolls: box.scrollWidth > box.clientWidth,
      view,
      rows,
    };
  });
  return { cut, tables, pageWidth: document.documentElement.scrollWidth };
}

// The chart boxes: for each, whether it scrolls, and where the names and scale
// it keeps in view stand once it has scrolled to its end.
async function scrolledCharts(tab) {
  return tab.evaluate(() =>
    [...document.querySelectorAll('figure .box')].map((box) => {
      const chart = box.querySelector('svg.chart:not(.pin)');
      box.scrollLeft = box.scrollWidth;
      const inner = box.getBoundingClientRect();
      const view = { left: inner.left + box.clientLeft, right: inner.left + box.clientLeft + box.clientWidth };
      const pinned = [...box.querySelectorAll('svg.pin text')].map((t) => {
        const r = t.getBoundingClientRect();
        return { text: t.textContent, left: r.left, right: r.right };
      });
      const lines = chart.querySelectorAll('path.line').length;
      const names = [...box.querySelectorAll('svg.pin g.names text')].length;
      box.scrollLeft = 0;
      return { id: chart.querySelector('title').id, scrolls: box.scrollWidth > box.clientWidth, view, pinned, lines, names };
    }),
  );
}

function within(cell, view) {
  return cell.left >= view.left - SLACK && cell.right <= view.right + SLACK;
}

describe('pages at a desk and on a phone', () => {
  let browser;
  let workDir;
  const pages = [];

  before(async () => {
    workDir = fs.mkdtempSync(path.join(os.tmpdir(), 'pitboard-layout-'));
    const generated = path.join(workDir, 'generated_50x300_Race1.txt');
    fs.writeFileSync(generated, generateRaceLog(50, 300, 4));
    const site = buildSite([...LOGS, generated], path.join(workDir, 'site'));
    const league = buildLeagueSite(path.join(REPO, 'examples/league/league.toml'), path.join(workDir, 'league'));
    for (const folder of [site, league]) {
      for (const name of fs.readdirSync(folder).filter((f) => f.endsWith('.html')).sort()) {
        pages.push(path.join(folder, name));
      }
    }
    browser = await launchChromium();
  });
  after(async () => {
    await browser?.close();
    fs.rmSync(workDir, { recursive: true, force: true });
  });

  it('has every kind of page', () => {
    const names = pages.map((p) => path.basename(p));
    for (const kind of [/race1\.html$/, /qualifying1\.html$/, /practice1\.html$/, /^index\.html$/, /^round\d+-.*race1\.html$/]) {
      assert.ok(names.some((n) => kind.test(n)), `${kind}`);
    }
    assert.equal(names.filter((n) => n === 'index.html').length, 2);  // the site's, the standings
  });

  for (const [width, scheme] of [[DESK, 'light'], [PHONE, 'dark']]) {
    it(`cuts no text at ${width} px`, async () => {
      const tab = await browser.newPage({ viewport: { width, height: 900 }, colorScheme: scheme });
      try {
        for (const page of pages) {
          await tab.goto(fileUrl(page));
          const where = `${path.relative(workDir, page)} at ${width} px`;
          const seen = await tab.evaluate(measure);
          assert.deepEqual(seen.cut, [], where);
          assert.ok(seen.pageWidth <= width, `${where}: ${seen.pageWidth} px wide`);
          for (const table of seen.tables) {
            const at = `${where}: ${table.caption}`;
            // A desk's window shows each table whole but the lap times, a
            // column a lap, which scroll under the names.
            if (width === DESK && !/^Lap times/.test(table.caption)) assert.ok(!table.scrolls, `${at} scrolls`);
            for (const row of table.rows) {
              for (const [column, cell] of Object.entries(row)) {
                assert.ok(within(cell, table.view), `${at}: ${column} "${cell.text}" is off screen`);
              }
              if (row.place) assert.ok(row.place.right <= row.driver.left + SLACK, `${at}: place under the driver`);
              if (row.result) assert.ok(row.driver.right <= row.result.left + SLACK, `${at}: "${row.result.text}" over "${row.driver.text}"`);
            }
            // On a phone a table too wide for it keeps its result in view.
            if (table.scrolls && /^[\w-]+ classification|standings$/.test(table.caption)) {
              assert.ok(table.rows.every((row) => row.result), `${at}: no result column`);
            }
          }
        }
      } finally {
        await tab.close();
      }
    });
  }

  it('keeps the place and the driver in view while a table scrolls on a phone', async () => {
    const tab = await browser.newPage({ viewport: { width: PHONE, height: 900 } });
    try {
      for (const page of pages) {
        await tab.goto(fileUrl(page));
        await tab.evaluate(() => {
          for (const box of document.querySelectorAll('.box')) box.scrollLeft = box.scrollWidth;
        });
        const seen = await tab.evaluate(measure);
        for (const table of seen.tables.filter((t) => t.scrolls)) {
          const at = `${path.basename(page)}: ${table.caption}`;
          for (const row of table.rows) {
            assert.ok(within(row.driver, table.view), `${at}: "${row.driver.text}" scrolled away`);
            if (row.place) assert.ok(within(row.place, table.view), `${at}: place of "${row.driver.text}" scrolled away`);
          }
        }
        // The heading of the first column shows over those sliding under it.
        const covered = await tab.evaluate(() =>
          [...document.querySelectorAll('.box > table')]
            .filter((table) => table.parentElement.scrollWidth > table.parentElement.clientWidth)
            .flatMap((table) => {
              const first = table.tHead.rows[0].cells[0];
              first.scrollIntoView({ block: 'center', inline: 'nearest' });
              const r = first.getBoundingClientRect();
              const shown = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
              return first.contains(shown) ? [] : [`${table.caption.textContent}: "${first.textContent}" under "${shown?.textContent}"`];
            }));
        assert.deepEqual(covered, [], path.basename(page));
      }
    } finally {
      await tab.close();
    }
  });

  it('keeps the names and the scale of a chart in view while it scrolls', async () => {
    const tab = await browser.newPage({ viewport: { width: PHONE, height: 900 } });
    let scrolled = 0;
    try {
      for (const page of pages.filter((p) => /race\d\.html$/.test(p))) {
        await tab.goto(fileUrl(page));
        for (const chart of await scrolledCharts(tab)) {
          const at = `${path.basename(page)}: ${chart.id}`;
          if (!chart.scrolls) continue;
          scrolled += 1;
          // The lap chart's names at the grid, the gap chart's at the lines' ends.
          assert.equal(chart.names, chart.lines, at);
          for (const text of chart.pinned) assert.ok(within(text, chart.view), `${at}: "${text.text}" scrolled away`);
        }
      }
    } finally {
      await tab.close();
    }
    assert.ok(scrolled > 0);
  });
});
