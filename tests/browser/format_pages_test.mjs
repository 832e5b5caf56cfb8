// The session pages of every format Pitboard reads (the GTR family's text logs,
// the rFactor lineage's XML, the servers' JSON), in Chromium at a desk's 1280 px
// and a phone's 390 px: each chart's pinned names and scale stand level with the
// lines they name; on a phone the classification shows each driver's best lap
// unscrolled, and keeps his place and name on top while it scrolls.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { buildSite, fileUrl, launchChromium } from './chromium.mjs';

// One site a format, so that each page's name tells its format.
const FORMATS = {
  gtr_text: 'examples/gtr_race.txt',
  gtr2_qualifying_text: 'examples/reallogs/gtr2/GTRSpain_2011_04_27_20_11_02_UNIDO.txt',
  race07_text: 'examples/reallogs/race07/1h-Racer_2010_09_20_22_37_09_Race1.txt',
  lmu_xml: 'examples/reallogs/rfactor/lmu/2024_10_24_23_38_59-61R1.xml',
  rfactor2_xml: 'examples/reallogs/rfactor/rfactor2/race_with_penalties.xml',
  rfactor2_qualifying_xml: 'examples/reallogs/rfactor/rfactor2/gpvwc_quali-example.xml',
  automobilista_xml: 'examples/reallogs/rfactor/automobilista/race.xml',
  rfactor1_xml: 'examples/reallogs/rfactor/rfactor1/race.xml',
  acc_json: 'examples/reallogs/serverjson/acc/191003_235558_R.json',
  ac_json: 'examples/reallogs/serverjson/ac/2019_2_15_21_16_RACE.json',
  raceroom_json: 'examples/reallogs/serverjson/raceroom/qualify.and.race.json',
};
const WIDTHS = [1280, 390];
// A label is level with its line within a pixel.
const SLACK = 1;

// Each pinned text of a chart: where its own strip puts it and where the chart
// beside it puts the same point, both on screen.
function pinnedLabels() {
  const onScreen = (svg, x, y) => new DOMPoint(x, y).matrixTransform(svg.getScreenCTM());
  return [...document.querySelectorAll('.pins')].flatMap((pins) => {
    const chart = pins.querySelector('svg.chart:not(.pin)');
    return [...pins.querySelectorAll('svg.pin text')].map((text) => {
      const x = Number(text.getAttribute('x'));
      const y = Number(text.getAttribute('y'));
      return {
        chart: chart.querySelector('title').textContent,
        text: text.textContent,
        shown: onScreen(text.ownerSVGElement, x, y).y,
        line: onScreen(chart, x, y).y,
      };
    });
  });
}

// The classification tables: for each row, whether its best lap is in view, and
// whether its place and name are what shows at their own centre, with the table
// scrolled to `fraction` of its width.
function classificationRows(fraction) {
  const hit = (cell) => {
    const r = cell.getBoundingClientRect();
    return cell.contains(document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2));
  };
  return [...document.querySelectorAll('.box > table')]
    .filter((table) => /classification/.test(table.caption.textContent))
    .flatMap((table) => {
      const box = table.parentElement;
      const headings = [...table.tHead.rows[0].cells].map((th) => th.textContent);
      const best = headings.indexOf('Best lap');
      box.scrollLeft = (box.scrollWidth - box.clientWidth) * fraction;
      const view = box.getBoundingClientRect();
      const rows = [...table.tBodies[0].rows].map((row) => {
        row.scrollIntoView({ block: 'center' });
        const cell = best < 0 ? null : row.cells[best].getBoundingClientRect();
        return {
          driver: row.querySelector('th').textContent,
          bestInView: cell ? cell.left >= view.left && cell.right <= view.right : null,
          placeOnTop: hit(row.cells[0]),
          driverOnTop: hit(row.querySelector('th')),
        };
      });
      box.scrollLeft = 0;
      return rows.map((row) => ({ ...row, table: table.caption.textContent, hasBest: best >= 0 }));
    });
}

describe('session pages of every format', () => {
  let browser;
  let workDir;
  const pages = [];

  before(async () => {
    workDir = fs.mkdtempSync(path.join(os.tmpdir(), 'pitboard-formats-'));
    for (const [format, file] of Object.entries(FORMATS)) {
      const site = buildSite([file], path.join(workDir, format));
      for (const name of fs.readdirSync(site).filter((f) => f !== 'index.html' && f.endsWith('.html'))) {
        pages.push({ name: `${format}/${name}`, file: path.join(site, name) });
      }
    }
    browser = await launchChromium();
  });
  after(async () => {
    await browser?.close();
    fs.rmSync(workDir, { recursive: true, force: true });
  });

  for (const width of WIDTHS) {
    it(`stands each chart's pinned names and scale level with its lines at ${width} px`, async () => {
      const tab = await browser.newPage({ viewport: { width, height: 900 } });
      const charted = new Set();
      try {
        for (const page of pages) {
          await tab.goto(fileUrl(page.file));
          for (const label of await tab.evaluate(pinnedLabels)) {
            charted.add(page.name.split('/')[0]);
            const off = label.shown - label.line;
            assert.ok(Math.abs(off) <= SLACK, `${page.name}: ${label.chart}: "${label.text}" ${off.toFixed(1)} px off`);
          }
        }
      } finally {
        await tab.close();
      }
      // Every format with a race has its charts checked.
      assert.deepEqual([...charted].sort(), Object.keys(FORMATS).filter((f) => !/qualifying/.test(f)).sort());
    });
  }

  it('shows a driver his best lap on a phone, and keeps his place and name on top while the table scrolls', async () => {
    const tab = await browser.newPage({ viewport: { width: 390, height: 900 } });
    try {
      for (const page of pages) {
        await tab.goto(fileUrl(page.file));
        for (const fraction of [0, 0.25, 0.5, 0.75, 1]) {
          for (const row of await tab.evaluate(classificationRows, fraction)) {
            const at = `${page.name}: ${row.table}: "${row.driver}" scrolled ${fraction * 100} %`;
            if (fraction === 0) assert.ok(!row.hasBest || row.bestInView, `${at}: best lap out of view`);
            assert.ok(row.placeOnTop, `${at}: place painted over`);
            assert.ok(row.driverOnTop, `${at}: name painted over`);
          }
        }
      }
    } finally {
      await tab.close();
    }
  });
});
