#pragma once

#include <vector>

#include "site/charts/chart_geometry.h"
#include "site/charts/chart_input.h"

namespace pitboard {

// Measures shared by the lap chart and the gap chart, in user units.
inline constexpr double CHART_MARGIN = 6;
inline constexpr double LABEL_GAP = 6;
inline constexpr double LAP_AXIS_HEIGHT = 34;
// How far a label's baseline lies below its centre.
inline constexpr double BASELINE_DROP = 0.35 * LABEL_FONT;

// The width of the plot for `laps` laps: about PREFERRED_LAP_WIDTH a lap, within
// MIN_PLOT_WIDTH and MAX_PLOT_WIDTH, so 3 laps don't sprawl and 300 stay on a page.
inline constexpr double PREFERRED_LAP_WIDTH = 44;
inline constexpr double MIN_PLOT_WIDTH = 440;
inline constexpr double MAX_PLOT_WIDTH = 1100;
double PlotWidth(int laps);

// The widest of the short labels of the drivers' names.
double WidestName(const ChartRace& race);

// A driver's series, without points: his name, colour and dash by his place.
ChartSeries SeriesFor(const ChartDriver& driver, int place);

// The edge of `chart` from its left side that holds the texts left of its
// plot (names, scale), and the one to its right side that holds the texts right
// of the plot; empty when there are none.
ChartBox LeftOfPlot(const ChartGeometry& chart);
ChartBox RightOfPlot(const ChartGeometry& chart);

// The lap axis under the plot: its labels, and a vertical grid line at each.
void AddLapAxis(ChartGeometry& chart, int firstLap, int lastLap, double unitsPerLap);

}  // namespace pitboard
