// Checks the pages of sessions with classes, sectors, stints and incidents (a
// multiclass race, a qualifying of ACC's cups; built in code by
// pitboard_detail_pages) in headless Chromium at a desk's width and a phone's,
// in both colour schemes: each class's table holds its cars and its link leads
// to it without script, each class's charts unfold with their own cars, the
// colour bands and marks are readable, nothing scrolls sideways but the boxes,
// nothing is fetched, and axe-core finds nothing serious.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';
import { REPO, fileUrl, launchChromium } from './chromium.mjs';

const AXE_SOURCE = fs.readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
// The tool that writes the pages; PITBOARD_DETAIL_PAGES points at another build of it.
const DETAIL_PAGES =
  process.env.PITBOARD_DETAIL_PAGES || path.join(REPO, 'build/linux/tests/pages/pitboard_detail_pages');
const PAGES = ['multiclass_race.html', 'cup_qualifying.html'];
const WIDTHS = [1280, 390];
const SCHEMES = ['light', 'dark'];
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

// The classification tables, their class links and the marks, read in the page.
function readClasses() {
  const text = (e) => e.textContent.trim();
  const drivers = (table) => [...table.tBodies[0].rows].map((r) => text(r.querySelector('th')));
  // The whole field's: the first classification, before those " of class ...".
  const whole = [...document.querySelectorAll('table')].find((t) => /classification/.test(text(t.caption)));
  return {
    whole: drivers(whole),
    groups: [...document.querySelectorAll('.group')].map((group) => ({
      id: group.id,
      name: text(group.querySelector('h3 .badge')),
      drivers: drivers(group.querySelector('table')),
    })),
    links: [...document.querySelectorAll('nav.classes a')].map((a) => ({ href: a.getAttribute('href'), name: text(a) })),
    bandOf: Object.fromEntries([...whole.tBodies[0].rows].map((r) => [text(r.querySelector('th')), [...r.querySelector('th').classList].find((c) => /^k\d$/.test(c)) ?? ''])),
  };
}

// Text and background of every coloured mark the details add.
function readColours() {
  const background = (e) => {
    for (let node = e; node; node = node.parentElement) {
      const bg = getComputedStyle(node).backgroundColor;
      if (bg !== 'rgba(0, 0, 0, 0)' && bg !== 'transparent') return bg;
    }
    return getComputedStyle(document.body).backgroundColor;
  };
  return [...document.querySelectorAll('.badge, .tyre, .cfastest, .pit, td.void, .cat, td.fastest, td.pb')].map((e) => ({
    what: `${e.className} "${e.textContent.trim()}"`,
    fg: getComputedStyle(e).color,
    bg: background(e),
    stripe: e.matches('.kb') ? getComputedStyle(e).boxShadow : null,
  }));
}

describe('pages of sessions with classes, sectors, stints and incidents', () => {
  let browser;
  let folder;
  const requests = [];

  before(async () => {
    folder = fs.mkdtempSync(path.join(os.tmpdir(), 'pitboard-detail-'));
    execFileSync(DETAIL_PAGES, [folder], { stdio: ['ignore', 'pipe', 'pipe'], timeout: 60_000 });
    browser = await launchChromium();
  });
  after(async () => {
    await browser?.close();
    fs.rmSync(folder, { recursive: true, force: true });
  });

  async function open(page, width, colorScheme) {
    const context = await browser.newContext({ colorScheme, viewport: { width, height: 900 } });
    const tab = await context.newPage();
    await tab.route('**/*', (route) => {
      const url = route.request().url();
      if (url.startsWith(fileUrl(folder))) return route.continue();
      requests.push(url);
      return route.abort();
    });
    await tab.goto(fileUrl(path.join(folder, page)), { waitUntil: 'load' });
    return { context, tab };
  }

  it('gives each class a table of its cars, reached by its link without script', async () => {
    const expected = {
      'multiclass_race.html': ['Hypercar', 'LMP2', 'LMGT3'],
      'cup_qualifying.html': ['Pro', 'Silver', 'Am'],
    };
    for (const page of PAGES) {
      const { context, tab } = await open(page, 1280, 'light');
      try {
        const dom = await tab.evaluate(readClasses);
        assert.deepEqual(dom.groups.map((g) => g.name), expected[page], page);
        assert.deepEqual(dom.links.map((l) => l.name), expected[page], page);
        // Every car in exactly one class table, in the whole field's order.
        const classed = dom.groups.flatMap((g) => g.drivers);
        assert.deepEqual([...classed].sort(), [...dom.whole].sort(), page);
        for (const group of dom.groups) {
          assert.deepEqual(group.drivers, dom.whole.filter((d) => group.drivers.includes(d)), `${page} ${group.id}`);
          assert.equal(new Set(group.drivers.map((d) => dom.bandOf[d])).size, 1, `${page} ${group.id}`);
        }
        assert.equal(new Set(dom.groups.map((g) => dom.bandOf[g.drivers[0]])).size, dom.groups.length, page);
        for (const link of dom.links) {
          await tab.click(`nav.classes a[href="${link.href}"]`);
          const target = await tab.evaluate(() => document.querySelector(':target')?.id);
          assert.equal(`#${target}`, link.href, page);
          const inView = await tab.evaluate((id) => {
            const box = document.getElementById(id).getBoundingClientRect();
            return box.top >= 0 && box.top < window.innerHeight;
          }, target);
          assert.ok(inView, `${page} ${link.href}`);
        }
      } finally {
        await context.close();
      }
    }
  });

  it("unfolds each class's charts with a line for each of its cars", async () => {
    const { context, tab } = await open('multiclass_race.html', 1280, 'light');
    try {
      const folded = await tab.evaluate(() =>
        [...document.querySelectorAll('details')]
          .filter((d) => d.querySelector('svg.chart'))
          .map((d) => d.open || d.querySelector('svg').checkVisibility()));
      assert.deepEqual(folded, [false, false, false]);
      const dom = await tab.evaluate(readClasses);
      for (const [i, group] of dom.groups.entries()) {
        // The class charts' folds; the incidents' list is folded too.
        const chartFolds = () => [...document.querySelectorAll('details')].filter((d) => d.querySelector('svg.chart'));
        await tab.evaluate(`(${chartFolds})()[${i}].querySelector('summary').click()`);
        const charts = await tab.evaluate((n) => {
          const details = [...document.querySelectorAll('details')].filter((d) => d.querySelector('svg.chart'))[n];
          return [...details.querySelectorAll('svg.chart:not(.pin)')].map((svg) => ({
            shown: svg.checkVisibility(),
            height: svg.getBoundingClientRect().height,
            lines: [...svg.querySelectorAll('path.line')].map((p) => p.querySelector('title').textContent),
            name: document.getElementById(svg.getAttribute('aria-labelledby')).textContent,
          }));
        }, i);
        assert.equal(charts.length, 2, group.name);
        for (const chart of charts) {
          assert.ok(chart.shown && chart.height > 50, `${group.name}: ${chart.name}`);
          assert.match(chart.name, new RegExp(` of class ${group.name}$`));
          assert.deepEqual([...chart.lines].sort(), [...group.drivers].sort(), chart.name);
        }
      }
    } finally {
      await context.close();
    }
  });

  for (const colorScheme of SCHEMES) {
    it(`keeps the class colours, tyres and marks readable (${colorScheme})`, async () => {
      for (const page of PAGES) {
        const { context, tab } = await open(page, 1280, colorScheme);
        try {
          const colours = await tab.evaluate(readColours);
          assert.ok(colours.length > 20, page);
          for (const c of colours) {
            assert.ok(contrast(c.fg, c.bg) >= MIN_CONTRAST, `${page}: ${c.what}: ${c.fg} on ${c.bg}`);
          }
        } finally {
          await context.close();
        }
      }
    });
  }

  for (const width of WIDTHS) {
    for (const colorScheme of SCHEMES) {
      it(`reads at ${width} px (${colorScheme}) with no serious accessibility finding`, async () => {
        for (const page of PAGES) {
          const { context, tab } = await open(page, width, colorScheme);
          try {
            await tab.evaluate(() => document.querySelectorAll('details').forEach((d) => { d.open = true; }));
            const scrollWidth = await tab.evaluate(() => document.documentElement.scrollWidth);
            assert.ok(scrollWidth <= width, `${page}: ${scrollWidth} px wide at ${width}`);
            await tab.addScriptTag({ content: AXE_SOURCE });
            const violations = await tab.evaluate(async () => {
              const result = await window.axe.run(document, { resultTypes: ['violations'] });
              return result.violations
                .filter((v) => v.impact === 'serious' || v.impact === 'critical')
                .map((v) => `${v.id}: ${v.nodes.slice(0, 3).map((n) => n.target.join(' ')).join(', ')}`);
            });
            assert.deepEqual(violations, [], `${page} at ${width} px (${colorScheme})`);
          } finally {
            await context.close();
          }
        }
        assert.deepEqual(requests, []);
      });
    }
  }
});
