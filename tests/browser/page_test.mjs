// Opens results pages in headless Chromium and checks them as the browser
// built them: the DOM after parsing the page's loose markup, and the computed
// colours.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { convertLog, fileUrl, launchChromium } from './chromium.mjs';

// The palettes as the browser computes them.
const GTR_COLOURS = {
  page: 'rgb(183, 0, 0)', // B70000
  heading: 'rgb(255, 255, 255)', // FFFFFF
  table: 'rgb(221, 221, 221)', // DDDDDD
  cell: 'rgb(0, 0, 0)', // 000000
  cut: 'rgb(153, 153, 153)', // 999999
  best: 'rgb(221, 221, 0)', // DDDD00
};
const GTL_COLOURS = {
  page: 'rgb(29, 53, 65)', // 1D3541
  heading: 'rgb(245, 121, 33)', // F57921
  table: 'rgb(255, 255, 255)', // FFFFFF
  cell: 'rgb(50, 153, 214)', // 3299D6
  cut: 'rgb(187, 187, 187)', // BBBBBB
  best: 'rgb(255, 255, 0)', // FFFF00
};

// drivers: n; chartLaps: laps in the chart, min(maxLaps, 256); cuts: laps
// shown as "Cut". names: every driver, as the page must show him whatever
// character set the browser reads it in (the logs hold names in Windows-1252 and
// in UTF-8). cars/track: texts with markup that must show as text; the script
// among the names sets window.pwned without an "=", at which the reader would
// cut the name.
const PAGES = [
  {
    name: 'GTR example',
    log: 'examples/gtr_race.txt',
    title: 'GTR EXPORTED STANDINGS',
    colours: GTR_COLOURS,
    track: 'Monza',
    date: '11/04/06',
    drivers: 12,
    chartLaps: 10,
    cuts: 2,
    names: [
      'Marco Bellini', 'Tom Harris', '\u00d6rjan Lindqvist', 'J\u00fcrgen Wei\u00df',
      '[R&B] Tim (Rookie)', 'Pieter van Dijk', 'Luca Moretti', "Sam O'Neill", 'Dieter Braun',
      'Alain Lefevre', 'Kenji Sato', 'Raul Ortega',
    ],
  },
  {
    name: 'GTR example without qualifying times',
    log: 'examples/gtr_race_noqual.txt',
    title: 'GTR EXPORTED STANDINGS',
    colours: GTR_COLOURS,
    track: 'Donington_GP',
    date: '11/11/06',
    drivers: 10,
    chartLaps: 8,
    cuts: 1,
    names: [
      'Chris Walker', 'Henrik \u00c5kesson', 'Nico Berger', 'Fran\u00e7ois Dubois',
      'Gary & Son (Privateer)', 'Mark Jennings', 'Paolo Rinaldi', 'Ivan Petrov', 'Ben Clarke',
      'Stefan Hoffmann',
    ],
  },
  {
    name: 'GT Legends example',
    log: 'examples/gtl_race.txt',
    title: 'GT Legend EXPORTED STANDINGS',
    colours: GTL_COLOURS,
    track: 'Spa_1966',
    date: '10/22/05',
    drivers: 12,
    chartLaps: 6,
    cuts: 1,
    names: [
      'Jacky Martens', 'Bob Sutton', 'Ulf \u00d6berg', 'Hiroshi Tanaka', 'Derek [DB] Bellamy',
      'Gianni Russo', 'Hans-Peter M\u00fcller', 'Jim Carver', 'Rolf Kessler', "Peter O'Brien",
      'Marcel Dupont', 'Tony Fox',
    ],
  },
  {
    name: 'markup in names, unknown game',
    log: 'tests/browser/markup_names_race.txt',
    title: '',
    colours: GTL_COLOURS,
    track: '<i>Monza</i> & Co',
    date: '01/23/07',
    drivers: 3,
    chartLaps: 4,
    cuts: 1,
    names: [
      'A & B <b>',
      '<script>Object.assign(window,{pwned:1})</script>',
      'Slow "Joe"',
    ],
    cars: ['"Quoted" <i>car</i>', 'Car <u>2</u>', 'Car 3'],
  },
];

const QUALIFYING_HEADER = ['P', 'DRIVER', 'CAR', 'TIME'];
const STANDINGS_HEADER = ['F', 'S', 'DRIVER', 'CAR', 'INTERVAL', 'LAPS', 'STATUS'];
const FASTEST_LAP_HEADER = ['P', 'DRIVER', 'CAR', 'TIME', 'LAP'];

// How a page reaches the browser: from disk, where Chromium guesses its
// character set, and from a server whose header names one.
const DELIVERIES = [
  { name: 'opened from disk', charset: null, characterSet: null }, // the browser's guess
  { name: 'served as UTF-8', charset: 'utf-8', characterSet: 'UTF-8' },
  { name: 'served as Windows-1252', charset: 'windows-1252', characterSet: 'windows-1252' },
];

// Serves the pages of `folder` on localhost, GET /CHARSET/FILE with the header
// "Content-Type: text/html; charset=CHARSET".
function servePages(folder) {
  const server = http.createServer((request, response) => {
    const [, charset, file] = decodeURIComponent(request.url).split('/');
    if (!file) {
      response.writeHead(404).end(); // the browser asks for /favicon.ico
      return;
    }
    fs.readFile(path.join(folder, path.basename(file)), (error, bytes) => {
      if (error) {
        response.writeHead(404).end();
        return;
      }
      response.writeHead(200, { 'Content-Type': `text/html; charset=${charset}` }).end(bytes);
    });
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// Everything the checks need, read in the page.
function readDom() {
  const style = (e) => getComputedStyle(e);
  const text = (e) => e.textContent.trim();
  const blocks = [...document.body.children].filter((e) =>
    ['H1', 'H3', 'TABLE'].includes(e.tagName),
  );
  return {
    title: document.title,
    characterSet: document.characterSet,
    bodyText: document.body.textContent,
    pwned: typeof window.pwned,
    bodyBackground: style(document.body).backgroundColor,
    markupElements: [...document.querySelectorAll('body *')]
      .map((e) => e.tagName)
      .filter((tag) => !['H1', 'H3', 'BR', 'TABLE', 'TBODY', 'TR', 'TD', 'DIV', 'FONT'].includes(tag)),
    nestedTables: document.querySelectorAll('table table').length,
    blocks: blocks.map((e) =>
      e.tagName === 'TABLE'
        ? {
            tag: 'TABLE',
            background: style(e).backgroundColor,
            rows: [...e.rows].map((r) => ({
              color: style(r).color,
              cells: [...r.cells].map((c) => ({
                text: text(c),
                background: style(c).backgroundColor,
                color: style(c).color,
                fonts: [...c.querySelectorAll('font')].map((f) => ({
                  text: f.textContent,
                  color: style(f).color,
                })),
              })),
            })),
          }
        : { tag: e.tagName, text: text(e), color: style(e).color },
    ),
  };
}

// Each page is a new document, so nothing of the previous one stays in `window`.
async function openPage(tab, url) {
  await tab.goto(url, { waitUntil: 'load' });
  return tab.evaluate(readDom);
}

const cellTexts = (row) => row.cells.map((c) => c.text);
const column = (rows, k) => rows.map((r) => r.cells[k].text);
const sorted = (list) => [...list].sort();

// The drivers each table shows, in each table's own order sorted.
function driversOfTables(dom) {
  const [qualifying, standings, fastest, chart] = dom.blocks.filter((b) => b.tag === 'TABLE');
  const drivers = (t, k) => sorted(column(t.rows.slice(1), k));
  return {
    qualifying: drivers(qualifying, 1),
    standings: drivers(standings, 2),
    fastest: drivers(fastest, 1),
    chart: sorted(cellTexts(chart.rows[0]).slice(1, -1)),
    chartFoot: sorted(cellTexts(chart.rows.at(-1)).slice(1, -1)),
  };
}

describe('results page in Chromium', () => {
  let browser;
  let tab;
  let workDir;
  let server;
  before(async () => {
    workDir = fs.mkdtempSync(path.join(os.tmpdir(), 'pitboard-browser-'));
    browser = await launchChromium();
    tab = await browser.newPage();
    server = await servePages(workDir);
  });
  after(async () => {
    server?.close();
    await browser?.close();
    fs.rmSync(workDir, { recursive: true, force: true });
  });

  for (const c of PAGES) {
    describe(c.name, () => {
      let file;
      let dom;
      let tables;
      before(async () => {
        file = convertLog(c.log, path.join(workDir, `${path.basename(c.log)}.html`));
        dom = await openPage(tab, fileUrl(file));
        tables = dom.blocks.filter((b) => b.tag === 'TABLE');
      });

      it('has the title and the headings, each table after its heading', () => {
        assert.equal(dom.title, 'Race Standings');
        assert.deepEqual(
          dom.blocks.map((b) => (b.tag === 'TABLE' ? 'TABLE' : `${b.tag} ${b.text}`.trim())),
          [
            `H1 ${c.title}`.trim(),
            `H3 Track: ${c.track}`,
            `H3 Date: ${c.date}`,
            'H3 Session: Qualifying',
            'TABLE',
            'H3 Session: Race',
            'H3 OFFICIAL STANDINGS',
            'TABLE',
            'H3 FASTEST LAP',
            'TABLE',
            'H3 LAP CHART',
            'TABLE',
          ],
          c.log,
        );
        assert.equal(dom.nestedTables, 0, c.log);
      });

      it('builds every table with its rows and cells', () => {
        const [qualifying, standings, fastest, chart] = tables;
        const n = c.drivers;
        const shape = (t) => t.rows.map((r) => r.cells.length);
        assert.deepEqual(shape(qualifying), Array(1 + n).fill(4), `${c.log} qualifying`);
        assert.deepEqual(shape(standings), Array(1 + n).fill(7), `${c.log} standings`);
        assert.deepEqual(shape(fastest), Array(1 + n).fill(5), `${c.log} fastest laps`);
        assert.deepEqual(shape(chart), Array(c.chartLaps + 2).fill(n + 2), `${c.log} lap chart`);

        assert.deepEqual(cellTexts(qualifying.rows[0]), QUALIFYING_HEADER, c.log);
        assert.deepEqual(cellTexts(standings.rows[0]), STANDINGS_HEADER, c.log);
        assert.deepEqual(cellTexts(fastest.rows[0]), FASTEST_LAP_HEADER, c.log);

        // The chart is headed and footed by LAP and the drivers of the standings, in race order.
        const chartHeader = ['LAP', ...column(standings.rows.slice(1), 2), 'LAP'];
        assert.deepEqual(cellTexts(chart.rows[0]), chartHeader, c.log);
        assert.deepEqual(cellTexts(chart.rows.at(-1)), chartHeader, c.log);
        chart.rows.slice(1, -1).forEach((row, i) => {
          const lap = String(i + 1);
          assert.deepEqual([row.cells[0].text, row.cells.at(-1).text], [lap, lap], `${c.log} lap ${lap}`);
        });
      });

      it('paints the colours of the game', () => {
        const colours = c.colours;
        assert.equal(dom.bodyBackground, colours.page, c.log);
        for (const h of dom.blocks.filter((b) => b.tag !== 'TABLE')) {
          assert.equal(h.color, colours.heading, `${c.log}: ${h.tag} ${h.text}`);
        }
        tables.forEach((t, i) => {
          assert.equal(t.background, colours.table, `${c.log} table ${i + 1}`);
          t.rows.forEach((row, r) => {
            const where = `${c.log} table ${i + 1} row ${r}`;
            assert.equal(row.color, colours.table, where);
            for (const cell of row.cells) {
              assert.deepEqual([cell.background, cell.color], [colours.cell, colours.table], `${where}: ${cell.text}`);
            }
          });
        });
      });

      it("marks each driver's best lap and the cut laps in the chart", () => {
        const [, , fastest, chart] = tables;
        const colours = c.colours;
        for (const t of tables.slice(0, 3)) {
          assert.deepEqual(t.rows.flatMap((r) => r.cells.flatMap((cell) => cell.fonts)), [], c.log);
        }
        // Best lap per driver, as the fastest lap table gives it.
        const best = new Map(fastest.rows.slice(1).map((r) => [r.cells[1].text, r.cells.slice(3).map((x) => x.text)]));
        const drivers = cellTexts(chart.rows[0]).slice(1, -1);
        let cuts = 0;
        drivers.forEach((driver, k) => {
          const [time, lap] = best.get(driver);
          const marked = [];
          chart.rows.slice(1, -1).forEach((row, i) => {
            for (const font of row.cells[k + 1].fonts) {
              if (font.text === 'Cut') {
                assert.equal(font.color, colours.cut, `${c.log} ${driver} lap ${i + 1}`);
                cuts++;
              } else {
                assert.equal(font.color, colours.best, `${c.log} ${driver} lap ${i + 1}`);
                marked.push({ lap: String(i + 1), text: font.text.trim() });
              }
            }
          });
          const inChart = Number(lap) >= 1 && Number(lap) <= c.chartLaps;
          assert.deepEqual(marked.map((m) => m.lap), inChart ? [lap] : [], `${c.log} ${driver}`);
          for (const m of marked) {
            // The chart cuts a lap time after nine characters.
            assert.ok(time.startsWith(m.text), `${c.log} ${driver}: best lap ${time}, marked ${m.text}`);
          }
        });
        assert.equal(cuts, c.cuts, c.log);
      });

      it('is ASCII, and shows every name as intended whatever character set the browser reads', async () => {
        assert.ok(/^[\x00-\x7f]*$/.test(fs.readFileSync(file, 'latin1')), `${c.log}: a byte from 0x80 up`);
        const names = sorted(c.names);
        for (const delivery of DELIVERIES) {
          const url = delivery.charset
            ? `http://127.0.0.1:${server.address().port}/${delivery.charset}/${path.basename(file)}`
            : fileUrl(file);
          const seen = await openPage(tab, url);
          const where = `${c.log} ${delivery.name}`;
          if (delivery.characterSet) assert.equal(seen.characterSet, delivery.characterSet, where);
          assert.ok(!seen.bodyText.includes('\ufffd'), `${where}: a replacement character`);
          assert.deepEqual(
            driversOfTables(seen),
            { qualifying: names, standings: names, fastest: names, chart: names, chartFoot: names },
            where,
          );
          assert.deepEqual(seen.blocks.filter((b) => b.tag === 'H3')[0].text, `Track: ${c.track}`, where);
        }
      });

      if (c.cars) {
        it('shows names with markup as plain text and runs no script', () => {
          assert.equal(dom.pwned, 'undefined', c.log);
          assert.deepEqual(dom.markupElements, [], c.log);
          const standings = tables[1];
          assert.deepEqual(sorted(column(standings.rows.slice(1), 3)), sorted(c.cars), `${c.log} cars`);
        });
      }
    });
  }
});
