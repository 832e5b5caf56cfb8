// Builds a results site with `pitboard site` from logs of every shape and
// checks each page in headless Chromium: every driver once per table, one chart
// line per driver, chart texts apart and inside their picture, nothing fetched,
// no sideways scroll on a phone, no serious accessibility finding in either
// colour scheme, names with markup shown as text.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';
import { buildSite, fileUrl, launchChromium } from './chromium.mjs';
import { generateRaceLog } from './generated_logs.mjs';

const AXE_SOURCE = fs.readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const PHONE_WIDTH = 390;

// The logs of the site, one of each shape, and what the checks expect of them.
const LOGS = [
  'examples/gtr_race.txt', // GTR, with qualifying times
  'examples/gtl_race.txt', // GT Legends
  'examples/gtr2_against_ai.txt', // GTR 2 without lap lines
  'examples/race07_weekend', // RACE 07: practice, qualifying, two races
  'examples/raceroom_two_sessions.txt', // two sessions in one file
  'examples/gtr_qualifying.txt', // qualifying
  'tests/browser/markup_names_race.txt', // names with markup
];
const MARKUP_NAMES = ['A & B <b>', '<script>Object.assign(window,{pwned:1})</script>', 'Slow "Joe"'];
// Drivers, laps, and the day in June 2025 each race is run.
const GENERATED = [
  [2, 3, 1],
  [50, 300, 2],
  [20, 30, 3],
];
const LARGEST_PAGE = '2025-06-02_generated_race1.html';

// Everything the checks need, read in the page.
function readPage() {
  const text = (e) => e.textContent.trim();
  // The field's tables; each driver's own section holds a table of his laps.
  const fieldTables = [...document.querySelectorAll('table')].filter((t) => !t.closest('.drv'));
  const tables = fieldTables.map((t) => ({
    caption: text(t.caption),
    drivers: [...t.tBodies[0].rows].map((r) => text(r.querySelector('th'))),
    timedRows: [...t.tBodies[0].rows].filter((r) =>
      [...r.cells].some((c) => /^\d+:\d\d\.\d{3}$/.test(text(c)) && !c.classList.contains('missing')),
    ).length,
    headerCells: t.tHead.querySelectorAll('th').length,
  }));
  const charts = [...document.querySelectorAll('svg.chart:not(.pin)')].map((svg) => {
    const view = svg.viewBox.baseVal;
    return {
      id: svg.querySelector('title').id,
      name: svg.getAttribute('aria-labelledby') && document.getElementById(svg.getAttribute('aria-labelledby')).textContent,
      role: svg.getAttribute('role'),
      lines: [...svg.querySelectorAll('path.line')].map((p) => p.querySelector('title').textContent),
      view: { width: view.width, height: view.height },
      texts: [...svg.querySelectorAll('text')].map((t) => {
        const box = t.getBBox();
        return { text: t.textContent, x: box.x, y: box.y, width: box.width, height: box.height };
      }),
    };
  });
  const classification = tables.find((t) => /classification/.test(t.caption));
  return {
    lang: document.documentElement.lang,
    charset: document.characterSet,
    viewport: document.querySelector('meta[name=viewport]')?.content,
    scripts: document.scripts.length,
    pwned: typeof window.pwned,
    unexpectedElements: [...document.body.querySelectorAll('b, i, u, script')].length,
    tables,
    drivers: classification ? classification.drivers : [],
    driverSections: document.querySelectorAll('section.drv').length,
    laps: classification
      ? fieldTables[tables.indexOf(classification)].tBodies[0].rows.length
      : 0,
    charts,
    scrollWidth: document.documentElement.scrollWidth,
  };
}

const sorted = (list) => [...list].sort();

function overlaps(a, b) {
  // Glyph boxes include the line's leading; half a unit of touching is allowed.
  const slack = 0.5;
  return a.x + slack < b.x + b.width && b.x + slack < a.x + a.width && a.y + slack < b.y + b.height && b.y + slack < a.y + a.height;
}

describe('results site in Chromium', () => {
  let browser;
  let tab;
  let workDir;
  let site;
  const requests = [];
  // The sessions' pages; the track records' and the drivers' pages.
  const pages = [];
  const hubPages = [];

  before(async () => {
    workDir = fs.mkdtempSync(path.join(os.tmpdir(), 'pitboard-site-'));
    const generated = GENERATED.map(([drivers, laps, day]) => {
      const file = path.join(workDir, `generated_${drivers}x${laps}_Race1.txt`);
      fs.writeFileSync(file, generateRaceLog(drivers, laps, day));
      return file;
    });
    site = path.join(workDir, 'site');
    buildSite([...LOGS, ...generated], site);
    const drivers = JSON.parse(fs.readFileSync(path.join(site, 'drivers.json'), 'utf8')).drivers;
    hubPages.push('records.html', ...drivers.map((driver) => driver.page));
    pages.push(...fs.readdirSync(site)
      .filter((f) => f.endsWith('.html') && f !== 'index.html' && !hubPages.includes(f)).sort());
    browser = await launchChromium();
    tab = await browser.newPage({ viewport: { width: 1280, height: 900 } });
    await tab.route('**/*', (route) => {
      const url = route.request().url();
      if (url.startsWith(fileUrl(site))) return route.continue();
      requests.push(url);
      return route.abort();
    });
  });
  after(async () => {
    await browser?.close();
    fs.rmSync(workDir, { recursive: true, force: true });
  });

  it('has a page for every session and an index linking each once, the records and each driver', async () => {
    // GTR, GT Legends, GTR 2, four of the weekend, two of one file, qualifying,
    // markup, three generated.
    assert.equal(pages.length, 14, pages.join(' '));
    assert.ok(hubPages.every((page) => fs.existsSync(path.join(site, page))), hubPages.join(' '));
    await tab.goto(fileUrl(path.join(site, 'index.html')));
    const links = await tab.evaluate(() => [...document.querySelectorAll('main a')].map((a) => a.getAttribute('href')));
    assert.deepEqual(sorted(links), sorted([...pages, ...hubPages]));
    assert.deepEqual(requests, []);
  });

  it('reads every page as a browser would', async () => {
    for (const page of pages) {
      await tab.setViewportSize({ width: 1280, height: 900 });
      await tab.goto(fileUrl(path.join(site, page)), { waitUntil: 'load' });
      const dom = await tab.evaluate(readPage);
      assert.equal(dom.lang, 'en', page);
      assert.equal(dom.charset, 'UTF-8', page);
      assert.match(dom.viewport ?? '', /width=device-width/, page);
      assert.equal(dom.scripts, 0, page);
      assert.ok(dom.drivers.length > 0, page);
      assert.equal(dom.driverSections, dom.drivers.length, `${page}: a section for each driver`);

      // Every driver once in each table.
      for (const table of dom.tables) {
        assert.deepEqual(sorted(table.drivers), sorted(dom.drivers), `${page}: ${table.caption}`);
        assert.ok(table.headerCells > 0, `${page}: ${table.caption}`);
      }

      // One line per driver who has a place on the chart, each driver once.
      for (const chart of dom.charts) {
        const where = `${page}: ${chart.id}`;
        assert.equal(chart.role, 'img', where);
        assert.ok(chart.name, where);
        assert.equal(new Set(chart.lines).size, chart.lines.length, where);
        for (const line of chart.lines) assert.ok(dom.drivers.includes(line), `${where}: ${line}`);
        if (chart.id.startsWith('lap-chart')) assert.equal(chart.lines.length, dom.drivers.length, where);
        if (chart.id.startsWith('gap-chart')) {
          const lapTimes = dom.tables.find((t) => /Lap times/.test(t.caption));
          assert.equal(chart.lines.length, lapTimes.timedRows, where);
        }
        // Texts inside the picture, none on another.
        for (const [k, a] of chart.texts.entries()) {
          assert.ok(a.x >= -0.5 && a.y >= -0.5, `${where}: ${a.text}`);
          assert.ok(a.x + a.width <= chart.view.width + 0.5 && a.y + a.height <= chart.view.height + 0.5, `${where}: ${a.text}`);
          for (const b of chart.texts.slice(k + 1)) {
            assert.ok(!overlaps(a, b), `${where}: "${a.text}" and "${b.text}"`);
          }
        }
      }

      // On a phone only the boxes of tables and charts scroll sideways.
      await tab.setViewportSize({ width: PHONE_WIDTH, height: 800 });
      const scrollWidth = await tab.evaluate(() => document.documentElement.scrollWidth);
      assert.ok(scrollWidth <= PHONE_WIDTH, `${page}: ${scrollWidth} px wide at ${PHONE_WIDTH}`);
    }
    // The records' and drivers' pages: the same frame, nothing run or fetched.
    for (const page of hubPages) {
      await tab.setViewportSize({ width: PHONE_WIDTH, height: 800 });
      await tab.goto(fileUrl(path.join(site, page)), { waitUntil: 'load' });
      const dom = await tab.evaluate(() => ({
        lang: document.documentElement.lang,
        charset: document.characterSet,
        viewport: document.querySelector('meta[name=viewport]')?.content,
        scripts: document.scripts.length,
        scrollWidth: document.documentElement.scrollWidth,
      }));
      assert.deepEqual([dom.lang, dom.charset, dom.scripts], ['en', 'UTF-8', 0], page);
      assert.match(dom.viewport ?? '', /width=device-width/, page);
      assert.ok(dom.scrollWidth <= PHONE_WIDTH, `${page}: ${dom.scrollWidth} px wide at ${PHONE_WIDTH}`);
    }
    assert.deepEqual(requests, []);
  });

  it('draws the race pages with a lap chart and a gap chart where the log has laps', async () => {
    const chartsOf = async (page) => {
      await tab.goto(fileUrl(path.join(site, page)));
      return tab.evaluate(() => [...document.querySelectorAll('svg.chart:not(.pin) > title')].map((t) => t.id));
    };
    assert.deepEqual(await chartsOf('2006-11-04_monza_race1.html'), ['lap-chart-title', 'gap-chart-title']);
    assert.deepEqual(await chartsOf(LARGEST_PAGE), ['lap-chart-title', 'gap-chart-title']);
    // GTR 2 against the AI writes no lap lines: no charts, and no laps shown as cut.
    const gtr2 = pages.find((p) => /anderstorp_race1/.test(p) && p.startsWith('2024-04'));
    assert.deepEqual(await chartsOf(gtr2), []);
    const text = await tab.evaluate(() => document.body.textContent);
    assert.doesNotMatch(text, /\bCut\b/);
  });

  it('shows names with markup as text and runs no script', async () => {
    const page = pages.find((p) => /monza-i-co/.test(p));
    assert.ok(page, pages.join(' '));
    await tab.goto(fileUrl(path.join(site, page)));
    const dom = await tab.evaluate(readPage);
    assert.equal(dom.pwned, 'undefined');
    assert.equal(dom.unexpectedElements, 0);
    assert.deepEqual(sorted(dom.drivers), sorted(MARKUP_NAMES));
    for (const chart of dom.charts) assert.deepEqual(sorted(chart.lines), sorted(MARKUP_NAMES), chart.id);
  });

  for (const colorScheme of ['light', 'dark']) {
    it(`has no serious accessibility finding in the ${colorScheme} scheme`, async () => {
      const context = await browser.newContext({ colorScheme, viewport: { width: 1280, height: 900 } });
      try {
        const axeTab = await context.newPage();
        // The largest page has the markup of the others, 15 000 cells of it: axe
        // would take a minute over it to find nothing new.
        for (const page of ['index.html', ...pages.filter((p) => p !== LARGEST_PAGE)]) {
          await axeTab.goto(fileUrl(path.join(site, page)));
          await axeTab.addScriptTag({ content: AXE_SOURCE });
          const violations = await axeTab.evaluate(async () => {
            const result = await window.axe.run(document, { resultTypes: ['violations'] });
            return result.violations
              .filter((v) => v.impact === 'serious' || v.impact === 'critical')
              .map((v) => `${v.id}: ${v.nodes.slice(0, 3).map((n) => n.target.join(' ')).join(', ')}`);
          });
          assert.deepEqual(violations, [], `${page} (${colorScheme})`);
        }
      } finally {
        await context.close();
      }
    });
  }
});
