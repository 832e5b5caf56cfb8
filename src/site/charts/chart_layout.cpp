#include "site/charts/chart_layout.h"

#include <algorithm>

#include "site/charts/chart_axis.h"
#include "site/charts/chart_text.h"

namespace pitboard {
namespace {

constexpr double AXIS_TITLE_DROP = 30;
constexpr double TICK_LABEL_DROP = 14;
// Room around the texts of an edge kept in view.
constexpr double PIN_SPARE = 1;
// The least room a name column takes, so a chart of short names still has a frame.
constexpr double MIN_NAME_WIDTH = 40;

// The box of the texts of `chart` that `beside` picks, a unit wider on each
// side; empty when it picks none.
template <typename Pick>
ChartBox AroundTexts(const ChartGeometry& chart, Pick beside) {
  ChartBox around{chart.width, chart.height, 0, 0};
  for (const auto* group : {&chart.axisLabels, &chart.nameLabels}) {
    for (const ChartText& text : *group) {
      const ChartBox box = BoxOf(text);
      if (!beside(box)) continue;
      around = ChartBox{std::min(around.left, box.left - PIN_SPARE), 0,
                        std::max(around.right, box.right + PIN_SPARE),
                        std::max(around.bottom, box.bottom + PIN_SPARE)};
    }
  }
  return around;
}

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

ChartBox LeftOfPlot(const ChartGeometry& chart) {
  ChartBox left =
      AroundTexts(chart, [&](const ChartBox& box) { return box.right <= chart.plot.left; });
  left.left = 0;
  return left;
}

ChartBox RightOfPlot(const ChartGeometry& chart) {
  ChartBox right =
      AroundTexts(chart, [&](const ChartBox& box) { return box.left >= chart.plot.right; });
  if (right.right > right.left) right.right = chart.width;
  return right;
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
