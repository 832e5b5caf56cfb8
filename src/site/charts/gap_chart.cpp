/*
 * Turns the per-lap gaps of a race into the points, rules and texts of a chart. All gaps are
 * pooled first to choose the scale, because the width of its tick labels sets the left margin and
 * so the plot box, which GapGrid needs to turn laps and gaps into points. Axes, driver lines and
 * end names are then appended to one ChartGeometry. The names must follow the lines, since they
 * read each line's last point back from the chart, and the pinned edges are taken once all labels
 * are in.
 */
#include "site/charts/gap_chart.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "site/charts/chart_axis.h"
#include "site/charts/chart_layout.h"
#include "site/charts/chart_text.h"
#include "site/charts/label_layout.h"

namespace pitboard {
namespace {

constexpr double NAME_SPACING = 13;
constexpr double MIN_PLOT_HEIGHT = 280;
constexpr double TICK_SPACING = 24;
// The scale reaches at least this far, and beyond it only as far as
// SCALE_OVER_QUARTILE times the gap that three quarters of all gaps stay within.
constexpr int64_t MIN_SCALE_MS = 10000;
constexpr int64_t SCALE_OVER_QUARTILE = 2;

// Pools the known gaps of all drivers, from index 1 on as LineOf does. A missing gap is left out
// rather than counted as zero, which would pull the quartile down; a negative one counts as 0,
// matching the clamp in GapGrid::Y.
std::vector<int64_t> AllGaps(const ChartRace& race) {
  std::vector<int64_t> gaps;
  for (const ChartDriver& driver : race.drivers) {
    for (std::size_t lap = 1; lap < driver.gapsMs.size(); ++lap) {
      if (driver.gapsMs[lap]) gaps.push_back(std::max<int64_t>(*driver.gapsMs[lap], 0));
    }
  }
  return gaps;
}

// The largest gap the scale must show.
int64_t ScaleReach(std::vector<int64_t> gaps) {
  if (gaps.empty()) return 0;
  std::sort(gaps.begin(), gaps.end());
  // The index rounds down and stays in range for a single gap: 9 gaps give 8 * 3 / 4 = 6, the
  // seventh smallest.
  const int64_t quartile = gaps[(gaps.size() - 1) * 3 / 4];
  // With a quartile of 20000 and a largest gap of 95000 the result is 40000, so one straggler
  // doesn't flatten the other lines. With 3000 and 8000 it is 8000, as the scale needn't pass the
  // largest gap.
  return std::min(gaps.back(), std::max(MIN_SCALE_MS, SCALE_OVER_QUARTILE * quartile));
}

// Maps lap 1 to the plot's left edge and gap 0 to its top, with larger gaps further down. Y
// divides by scale.maxMs, so that must be above zero.
struct GapGrid {
  ChartBox plot;
  double unitsPerLap = 0;
  GapScale scale;
  double X(int lap) const { return plot.left + (lap - 1) * unitsPerLap; }
  double Y(int64_t gapMs) const {
    const int64_t shown = std::clamp<int64_t>(gapMs, 0, scale.maxMs);
    return plot.top +
           (plot.bottom - plot.top) * static_cast<double>(shown) / static_cast<double>(scale.maxMs);
  }
};

// Builds one driver's line, starting a new segment after each stretch of laps without a gap, so
// that unknown laps leave a hole instead of a straight stroke across them.
ChartSeries LineOf(const ChartDriver& driver, int place, const GapGrid& grid) {
  ChartSeries series = SeriesFor(driver, place);
  std::vector<ChartPoint> run;
  ChartPoint last;
  for (std::size_t lap = 1; lap < driver.gapsMs.size(); ++lap) {
    if (!driver.gapsMs[lap]) {
      if (!run.empty()) series.segments.push_back(std::move(run));
      // A moved-from vector has an unspecified content, so it is cleared before it collects the
      // next run.
      run.clear();
      continue;
    }
    last = ChartPoint{grid.X(static_cast<int>(lap)), grid.Y(*driver.gapsMs[lap])};
    run.push_back(last);
  }
  if (!run.empty()) series.segments.push_back(std::move(run));
  // `last` still holds the last known point when the final laps have no gap. Without a segment it
  // was never set, hence the check.
  if (driver.retired && !series.segments.empty()) series.retirement = last;
  return series;
}

// Steps through the same ticks as the width measurement in ComputeGapChart; the two loops must
// agree, or a label could be wider than its margin. Both need a positive step to end.
void AddGapAxis(ChartGeometry& chart, const GapGrid& grid) {
  for (int64_t gap = 0; gap <= grid.scale.maxMs; gap += grid.scale.stepMs) {
    const double y = grid.Y(gap);
    chart.gridLines.push_back(ChartRule{{grid.plot.left, y}, {grid.plot.right, y}});
    chart.axisLabels.push_back(MakeLabel(grid.plot.left - LABEL_GAP, y + BASELINE_DROP,
                                         FormatGapTick(gap), TextAnchor::End));
  }
}

// A name at the end of each line, spread so none touches another, with a
// leader from the line's end to a name that had to move.
void AddEndNames(ChartGeometry& chart, const GapGrid& grid) {
  // These pointers lead into chart.series, so no series may be added while they are in use.
  // `ended`, `wanted` and `placed` share one index; drivers without a segment are in none of them.
  std::vector<const ChartSeries*> ended;
  std::vector<double> wanted;
  for (const ChartSeries& series : chart.series) {
    if (series.segments.empty()) continue;
    ended.push_back(&series);
    wanted.push_back(series.segments.back().back().y);
  }
  // Half a name's room above the bottom edge keeps the last name off the lap axis.
  const double low = grid.plot.top;
  const double high = grid.plot.bottom - NAME_SPACING / 2;
  const std::vector<double> placed = SpreadLabels(wanted, NAME_SPACING, low, high);
  const double x = grid.plot.right + 2 * LABEL_GAP;
  for (std::size_t k = 0; k < ended.size(); ++k) {
    chart.nameLabels.push_back(
        MakeLabel(x, placed[k] + BASELINE_DROP, ShortLabel(ended[k]->name), TextAnchor::Start));
    const ChartPoint end = ended[k]->segments.back().back();
    // The exact comparison works because a label standing alone gets its wanted centre back
    // unchanged. A line that stops before the right edge gets a leader even when its name hasn't
    // moved.
    if (placed[k] != wanted[k] || end.x < grid.plot.right) {
      chart.leaders.push_back(ChartRule{end, {x - LABEL_GAP / 2, placed[k]}});
    }
  }
}

}  // namespace

ChartGeometry ComputeGapChart(const ChartRace& race) {
  const std::vector<int64_t> gaps = AllGaps(race);
  const int64_t reach = ScaleReach(gaps);
  const auto drivers = static_cast<double>(race.drivers.size());
  // Leaves every driver's name its spacing: 20 drivers need 13 * 21 = 273 and get the minimum of
  // 280, while 30 drivers get 403.
  const double plotHeight = std::max(MIN_PLOT_HEIGHT, NAME_SPACING * (drivers + 1));
  const GapScale scale = ChooseGapScale(reach, plotHeight, TICK_SPACING);
  double tickWidth = 0;
  for (int64_t gap = 0; gap <= scale.maxMs; gap += scale.stepMs) {
    tickWidth = std::max(tickWidth, EstimateTextWidth(FormatGapTick(gap), LABEL_FONT));
  }
  // At least two laps, since the lap width below is divided by laps - 1.
  const int laps = std::max(race.laps, 2);
  const double left = CHART_MARGIN + tickWidth + LABEL_GAP;

  ChartGeometry chart;
  chart.title = "Gap chart";
  chart.description =
      "Gap of each driver to the leader at the end of every lap, from lap 1 to "
      "lap " +
      std::to_string(race.laps) + ".";
  if (!gaps.empty() && *std::max_element(gaps.begin(), gaps.end()) > scale.maxMs) {
    chart.description += std::string(" Gaps beyond ")
                             .append(FormatGapTick(scale.maxMs))
                             .append(" are drawn on the bottom edge.");
  }
  chart.plot = ChartBox{left, CHART_MARGIN + LABEL_FONT, left + PlotWidth(laps - 1),
                        CHART_MARGIN + LABEL_FONT + plotHeight};
  const GapGrid grid{chart.plot, (chart.plot.right - chart.plot.left) / (laps - 1), scale};
  chart.width = chart.plot.right + 2 * LABEL_GAP + WidestName(race) + CHART_MARGIN;
  chart.height = chart.plot.bottom + LAP_AXIS_HEIGHT;

  AddGapAxis(chart, grid);
  AddLapAxis(chart, 1, std::max(race.laps, 1), grid.unitsPerLap);
  for (std::size_t place = 0; place < race.drivers.size(); ++place) {
    chart.series.push_back(LineOf(race.drivers[place], static_cast<int>(place), grid));
  }
  AddEndNames(chart, grid);
  chart.pinnedLeft = LeftOfPlot(chart);
  chart.pinnedRight = RightOfPlot(chart);
  return chart;
}

}  // namespace pitboard
