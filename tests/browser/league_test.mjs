// Builds the example league's site with `pitboard site --league` and checks its
// standings page in headless Chromium: the tables against standings.json, the
// colours and their contrast in both schemes, the links to the rounds' pages,
// the stewards' decisions on a race page, the phone width, and that nothing
// leaves the page.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { REPO, buildLeagueSite, fileUrl, launchChromium } from './chromium.mjs';

const LEAGUE = 'examples/league/league.toml';
const ROUNDS = 6;
const PHONE_WIDTH = 390;
const MIN_CONTRAST = 4.5;

// WCAG contrast of two computed colours "rgb(r, g, b)".
function contrast(a, b) {
  const luminance = (rgb) => {
    const [r, g, bl] = rgb.match(/\d+(\.\d+)?/g).slice(0, 3).map(Number).map((v) => {
      const c = v / 255;
      return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * bl;
  };
  const [high, low] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (high + 0.05) / (low + 0.05);
}

// Rows of a standings table as the browser shows them.
function tableRows(page, caption) {
  return page.$$eval('table', (tables, wanted) => {
    const table = tables.find((t) => t.caption && t.caption.textContent === wanted);
    if (!table) return null;
    return [...table.tBodies[0].rows].map((row) => ({
      cells: [...row.cells].map((cell) => cell.textContent),
      struck: row.querySelectorAll('del').length,
    }));
  }, caption);
}

describe('league standings page in Chromium', () => {
  let browser;
  let page;
  let site;
  let standings;
  const outside = [];

  before(async () => {
    site = fs.mkdtempSync(path.join(os.tmpdir(), 'pitboard-league-'));
    buildLeagueSite(path.join(REPO, LEAGUE), site);
    standings = JSON.parse(fs.readFileSync(path.join(site, 'standings.json'), 'utf8'));
    browser = await launchChromium();
    page = await browser.newPage({ viewport: { width: 1200, height: 900 } });
    page.on('request', (request) => {
      if (!request.url().startsWith('file:')) outside.push(request.url());
    });
    await page.goto(fileUrl(path.join(site, 'index.html')), { waitUntil: 'load' });
  });

  after(async () => {
    await browser?.close();
    fs.rmSync(site, { recursive: true, force: true });
  });

  it('lists every driver once, in the order and with the points of standings.json', async () => {
    const rows = await tableRows(page, "Drivers' standings");
    assert.equal(rows.length, standings.drivers.length);
    rows.forEach((row, i) => {
      const driver = standings.drivers[i];
      assert.deepEqual(row.cells.slice(0, 5), [
        String(driver.position), driver.name, driver.team ?? '', driver.class ?? '', String(driver.points)]);
      assert.equal(row.cells.length, 5 + ROUNDS, driver.name);
    });
    assert.equal(new Set(rows.map((row) => row.cells[1])).size, rows.length);
    assert.equal(standings.rounds.length, ROUNDS);
  });

  it('strikes through each dropped result, one per driver', async () => {
    const rows = await tableRows(page, "Drivers' standings");
    rows.forEach((row, i) => {
      const dropped = standings.drivers[i].results.filter((r) => r.dropped).length;
      assert.equal(row.struck, dropped, row.cells[1]);
      assert.equal(dropped, 1, row.cells[1]);
    });
  });

  it('has a teams table and a table per class', async () => {
    assert.equal((await tableRows(page, "Teams' standings")).length, standings.teams.length);
    for (const group of standings.classes) {
      const rows = await tableRows(page, `Standings of class ${group.name}`);
      assert.deepEqual(rows.map((row) => row.cells[1]), group.drivers.map((d) => d.name));
    }
  });

  for (const scheme of ['light', 'dark']) {
    it(`colours podium places with readable text (${scheme})`, async () => {
      await page.emulateMedia({ colorScheme: scheme });
      const cells = await page.$$eval('td.p1, td.p2, td.p3, td.pts', (all) =>
        all.map((cell) => {
          const style = getComputedStyle(cell);
          return { cls: cell.className, bg: style.backgroundColor, fg: style.color };
        }));
      assert.ok(cells.some((cell) => cell.cls === 'r p1'));
      const backgrounds = new Set(cells.map((cell) => `${cell.cls} ${cell.bg}`));
      assert.equal(new Set(cells.map((cell) => cell.cls)).size, 4);
      assert.equal(backgrounds.size, 4, [...backgrounds].join('; '));
      for (const cell of cells) {
        assert.ok(contrast(cell.fg, cell.bg) >= MIN_CONTRAST, `${cell.cls}: ${cell.fg} on ${cell.bg}`);
      }
      await page.emulateMedia({ colorScheme: 'light' });
    });
  }

  it('links every round heading and session, the records and each driver to a page of the site', async () => {
    const links = await page.$$eval('a[href]', (all) => all.map((a) => a.getAttribute('href')));
    const pages = links.filter((href) => !href.startsWith('#'));
    const sessions = fs.readdirSync(site).filter((f) => /^round\d+-.*\.html$/.test(f));
    const drivers = JSON.parse(fs.readFileSync(path.join(site, 'drivers.json'), 'utf8')).drivers;
    assert.equal(sessions.length, ROUNDS * 4);
    assert.deepEqual([...pages].sort(), [...sessions, 'records.html', ...drivers.map((d) => d.page)].sort());
    for (const href of pages) assert.ok(fs.existsSync(path.join(site, href)), href);
    const anchors = links.filter((href) => href.startsWith('#round-'));
    for (const anchor of anchors) assert.ok(await page.$(anchor), anchor);
  });

  it('shows a penalty and the place before it on the race page', async () => {
    const race = await browser.newPage();
    await race.goto(fileUrl(path.join(site, 'round03-monza_race1.html')), { waitUntil: 'load' });
    const decision = await race.$$eval('#stewards ~ .box tbody tr', (rows) =>
      rows.map((row) => [...row.cells].map((cell) => cell.textContent)));
    assert.equal(decision.length, 1);
    assert.deepEqual(decision[0].slice(0, 3), ['Ingrid Visser', '+5 s', 'Track limits at the first chicane']);
    const [before, afterPlace] = decision[0].slice(3).map(Number);
    assert.ok(afterPlace > before, decision[0].join(' | '));
    const classified = await race.$$eval('table', (tables) =>
      [...tables[0].tBodies[0].rows].map((row) => row.querySelector('th').textContent));
    assert.equal(classified[afterPlace - 1], 'Ingrid Visser');
    await race.close();
  });

  it('fits a phone without sideways scrolling and fetches nothing', async () => {
    await page.setViewportSize({ width: PHONE_WIDTH, height: 800 });
    const width = await page.evaluate(() => document.scrollingElement.scrollWidth);
    assert.ok(width <= PHONE_WIDTH, `page is ${width} px wide`);
    assert.deepEqual(outside, []);
  });
});

describe('league standings page of drivers named with markup', () => {
  it('shows the names as text and runs no script', async () => {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'pitboard-league-markup-'));
    const browser = await launchChromium();
    try {
      const log = path.join(REPO, 'tests/browser/markup_names_race.txt');
      const league = path.join(folder, 'league.toml');
      fs.writeFileSync(league, `name = "<b>Cup</b>"\n[[round]]\nname = "<i>R1</i>"\nlogs = [${JSON.stringify(log)}]\n`);
      buildLeagueSite(league, path.join(folder, 'site'));
      const standings = JSON.parse(fs.readFileSync(path.join(folder, 'site', 'standings.json'), 'utf8'));
      const page = await browser.newPage();
      await page.goto(fileUrl(path.join(folder, 'site', 'index.html')), { waitUntil: 'load' });
      const names = await page.$$eval('table', (tables) =>
        [...tables[0].tBodies[0].rows].map((row) => row.querySelector('th').textContent));
      assert.deepEqual(names, standings.drivers.map((driver) => driver.name));
      assert.ok(names.some((name) => name.includes('<script>')));
      assert.equal(await page.textContent('h1'), '<b>Cup</b>');
      assert.equal(await page.evaluate(() => window.pwned), undefined);
    } finally {
      await browser.close();
      fs.rmSync(folder, { recursive: true, force: true });
    }
  });
});

describe('league standings page of a season of shared cars', () => {
  let browser;
  let page;
  let site;
  let standings;

  before(async () => {
    site = fs.mkdtempSync(path.join(os.tmpdir(), 'pitboard-endurance-'));
    buildLeagueSite(path.join(REPO, 'examples/endurance_league/league.toml'), site);
    standings = JSON.parse(fs.readFileSync(path.join(site, 'standings.json'), 'utf8'));
    browser = await launchChromium();
    page = await browser.newPage({ viewport: { width: PHONE_WIDTH, height: 800 } });
    await page.goto(fileUrl(path.join(site, 'index.html')), { waitUntil: 'load' });
  });

  after(async () => {
    await browser?.close();
    fs.rmSync(site, { recursive: true, force: true });
  });

  it('lists every car once, with its number, its drivers and the points of standings.json', async () => {
    const rows = await tableRows(page, "Cars' standings");
    assert.equal(rows.length, standings.entries.length);
    rows.forEach((row, i) => {
      const car = standings.entries[i];
      assert.deepEqual(row.cells.slice(0, 6), [String(car.position), car.number ?? '', car.name,
        car.crew.join(', '), car.class ?? '', String(car.points)]);
    });
    for (const group of standings.classes) {
      const classRows = await tableRows(page, `Cars' standings of class ${group.name}`);
      assert.deepEqual(classRows.map((row) => row.cells[2]), group.entries.map((car) => car.name));
    }
  });

  it('keeps the car and its points in view on a phone when the table scrolls', async () => {
    const width = await page.evaluate(() => document.scrollingElement.scrollWidth);
    assert.ok(width <= PHONE_WIDTH, `page is ${width} px wide`);
    const seen = await page.evaluate(() => {
      const table = [...document.querySelectorAll('table')]
        .find((t) => t.caption.textContent === "Cars' standings");
      const box = table.closest('.box');
      box.scrollLeft = box.scrollWidth;
      const frame = box.getBoundingClientRect();
      const row = table.tBodies[0].rows[0];
      const inside = (cell) => {
        const rect = cell.getBoundingClientRect();
        return rect.left >= frame.left - 1 && rect.right <= frame.right + 1;
      };
      return { scrolls: box.scrollWidth > box.clientWidth, car: inside(row.querySelector('th')),
        points: inside(row.querySelector('.res')) };
    });
    assert.deepEqual(seen, { scrolls: true, car: true, points: true });
  });
});
