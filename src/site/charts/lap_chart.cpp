/*
 * Lays out a race as rows of positions against columns of laps. The row count and the first lap
 * fix the plot box, and LapGrid turns each lap and position into a point inside it. One pass over
 * the drivers builds their lines and collects the rows wanted for their names at both ends, which
 * SpreadLabels then moves apart. The left pinned edge is taken last, when the numbers and names it
 * may hold are in the chart.
 */
#include "site/charts/lap_chart.h"

#include <algorithm>
#include <string>
#include <vector>

#include "site/charts/chart_layout.h"
#include "site/charts/chart_text.h"
#include "site/charts/label_layout.h"

namespace pitboard {
namespace {

constexpr double ROW_HEIGHT = 20;
// Room for a position number of two digits.
constexpr double NUMBER_WIDTH = 18;

// One row per driver, or more when a recorded position exceeds the number of drivers: 18 drivers
// with a position 20 among them give 20 rows. An empty race still gets one row, so the plot has a
// height.
int RowCount(const ChartRace& race) {
  int rows = static_cast<int>(race.drivers.size());
  for (const ChartDriver& driver : race.drivers) {
    for (const int position : driver.positions) rows = std::max(rows, position);
  }
  return std::max(rows, 1);
}

// Where lap and position meet in the plot, from `firstLap` at its left edge.
struct LapGrid {
  ChartBox plot;
  int firstLap = 0;
  double unitsPerLap = 0;
  double X(int lap) const { return plot.left + (lap - firstLap) * unitsPerLap; }
  // The half puts the point in the middle of its row: position 1 lies 10 below the top, position 3
  // lies 50 below it.
  double Y(int position) const { return plot.top + (position - 0.5) * ROW_HEIGHT; }
};

// Starts at the grid's first lap, so entry 0 is passed over when the chart has no grid column. An
// unknown position ends the current segment, and the next known one begins another.
ChartSeries LineOf(const ChartDriver& driver, int place, const LapGrid& grid) {
  ChartSeries series = SeriesFor(driver, place);
  std::vector<ChartPoint> run;
  ChartPoint last;
  for (auto lap = static_cast<std::size_t>(grid.firstLap); lap < driver.positions.size(); ++lap) {
    const int position = driver.positions[lap];
    if (position == UNKNOWN_POSITION) {
      if (!run.empty()) series.segments.push_back(std::move(run));
      // Makes the moved-from vector empty for certain before it is filled again.
      run.clear();
      continue;
    }
    last = ChartPoint{grid.X(static_cast<int>(lap)), grid.Y(position)};
    run.push_back(last);
  }
  if (!run.empty()) series.segments.push_back(std::move(run));
  // The mark goes to the last known position, even if unknown laps follow it; a driver without any
  // point gets none.
  if (driver.retired && !series.segments.empty()) series.retirement = last;
  return series;
}

// The row a driver's name stands at on the left: his grid position, else his
// first known position, else his place in the classification.
int StartRow(const ChartDriver& driver) {
  for (const int position : driver.positions) {
    if (position != UNKNOWN_POSITION) return position;
  }
  return driver.classified;
}

// Names in a column at `x`, each as near its wanted row as the others let it.
void AddNameColumn(ChartGeometry& chart, const ChartRace& race, const std::vector<int>& rows,
                   const LapGrid& grid, double x, TextAnchor anchor) {
  std::vector<double> wanted;
  for (const int row : rows) wanted.push_back(grid.Y(row));
  // The bounds are the centres of the first and last rows. As there are at least as many rows as
  // drivers, all names fit between them, even when several want the same row.
  const std::vector<double> placed =
      SpreadLabels(wanted, ROW_HEIGHT, grid.Y(1), grid.plot.bottom - ROW_HEIGHT / 2);
  // SpreadLabels answers in input order, so index k means the same driver in `rows`, `placed` and
  // race.drivers. `rows` must therefore hold one entry per driver, in race order.
  for (std::size_t k = 0; k < rows.size(); ++k) {
    chart.nameLabels.push_back(
        MakeLabel(x, placed[k] + BASELINE_DROP, ShortLabel(race.drivers[k].name), anchor));
  }
}

// Writes each number on both sides of the plot, with a grid line through the middle of its row,
// where the drivers' points lie.
void AddPositionNumbers(ChartGeometry& chart, int rows, const LapGrid& grid) {
  for (int position = 1; position <= rows; ++position) {
    const double y = grid.Y(position) + BASELINE_DROP;
    const std::string number = std::to_string(position);
    chart.axisLabels.push_back(MakeLabel(grid.plot.left - LABEL_GAP, y, number, TextAnchor::End));
    chart.axisLabels.push_back(
        MakeLabel(grid.plot.right + LABEL_GAP, y, number, TextAnchor::Start));
    chart.gridLines.push_back(
        ChartRule{{grid.plot.left, grid.Y(position)}, {grid.plot.right, grid.Y(position)}});
  }
}

}  // namespace

ChartGeometry ComputeLapChart(const ChartRace& race) {
  const int rows = RowCount(race);
  const int firstLap = HasGrid(race) ? 0 : 1;
  // Counts the steps between columns, not the columns: 30 laps make 30 steps from the grid but 29
  // from lap 1. The minimum of 1 keeps the division for unitsPerLap valid.
  const int laps = std::max(race.laps - firstLap, 1);
  const double nameWidth = WidestName(race);
  // Used as the margin on both sides, so it must cover what numberSpan below sets aside for the
  // numbers, plus the widest name and the chart's margin.
  const double side = CHART_MARGIN + nameWidth + LABEL_GAP + NUMBER_WIDTH + LABEL_GAP;

  ChartGeometry chart;
  chart.title = "Lap chart";
  chart.description = std::string("Position of each driver at the end of every lap, ") +
                      (firstLap == 0 ? "from the grid (lap 0)" : "from lap 1") + " to lap " +
                      std::to_string(race.laps) + "; a cross marks a retirement.";
  chart.plot =
      ChartBox{side, CHART_MARGIN, side + PlotWidth(laps), CHART_MARGIN + rows * ROW_HEIGHT};
  chart.width = chart.plot.right + side;
  chart.height = chart.plot.bottom + LAP_AXIS_HEIGHT;
  const LapGrid grid{chart.plot, firstLap, (chart.plot.right - chart.plot.left) / laps};

  AddPositionNumbers(chart, rows, grid);
  // The last lap is never before the first, even for a race of no laps charted from lap 1.
  AddLapAxis(chart, firstLap, std::max(race.laps, firstLap), grid.unitsPerLap);
  std::vector<int> startRows;
  std::vector<int> endRows;
  for (std::size_t place = 0; place < race.drivers.size(); ++place) {
    const ChartDriver& driver = race.drivers[place];
    chart.series.push_back(LineOf(driver, static_cast<int>(place), grid));
    startRows.push_back(StartRow(driver));
    endRows.push_back(driver.classified);
  }
  const double numberSpan = LABEL_GAP + NUMBER_WIDTH + LABEL_GAP;
  AddNameColumn(chart, race, startRows, grid, chart.plot.left - numberSpan, TextAnchor::End);
  AddNameColumn(chart, race, endRows, grid, chart.plot.right + numberSpan, TextAnchor::Start);
  // On a narrow screen the names at the start stay; those at the end come into
  // view as the laps do.
  chart.pinnedLeft = LeftOfPlot(chart);
  return chart;
}

}  // namespace pitboard
