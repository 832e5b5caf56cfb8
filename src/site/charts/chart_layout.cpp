#include "site/charts/chart_layout.h"

#include <algorithm>

#include "site/charts/chart_axis.h"
#include "site/charts/chart_text.h"

namespace pitboard {
namespace {

constexpr double AXIS_TITLE_DROP = 30;
constexpr double TICK_LABEL_DROP = 14;
// The least room a name column takes, so a chart of short names still has a frame.
constexpr double MIN_NAME_WIDTH = 40;

}  // namespace

double PlotWidth(int laps) {
  return std::clamp(laps * PREFERRED_LAP_WIDTH, MIN_PLOT_WIDTH, MAX_PLOT_WIDTH);
}

double WidestName(const ChartRace& race) {
  double widest = MIN_NAME_WIDTH;
  for (const ChartDriver& driver : race.drivers) {
    widest = std::max(widest, EstimateTextWidth(ShortLabel(driver.name), LABEL_FONT));
  }
  return widest;
}

ChartSeries SeriesFor(const ChartDriver& driver, int place) {
  ChartSeries series;
  series.name = driver.name;
  series.colour = place % SERIES_COLOURS;
  series.dash = place / SERIES_COLOURS % SERIES_DASHES;
  return series;
}

void AddLapAxis(ChartGeometry& chart, int firstLap, int lastLap, double unitsPerLap) {
  const ChartBox& plot = chart.plot;
  for (ChartText& label :
       LapAxisLabels(firstLap, lastLap, plot.left, unitsPerLap, plot.bottom + TICK_LABEL_DROP)) {
    chart.gridLines.push_back(ChartRule{{label.x, plot.top}, {label.x, plot.bottom}});
    chart.axisLabels.push_back(std::move(label));
  }
  chart.axisTitles.push_back(MakeLabel((plot.left + plot.right) / 2, plot.bottom + AXIS_TITLE_DROP,
                                       "Lap", TextAnchor::Middle));
}

}  // namespace pitboard
