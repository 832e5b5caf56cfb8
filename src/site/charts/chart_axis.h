#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "site/charts/chart_geometry.h"

namespace pitboard {

// The least room between two axis labels, in user units.
inline constexpr double AXIS_LABEL_GAP = 6;

// The labels of a lap axis from `firstLap` to `lastLap` (lap 0 reads "Grid"),
// lap k at x = x0 + (k - firstLap) * unitsPerLap, on `baseline`: the first and
// the last lap, and every `step` laps between, step the smallest of 1, 2, 5,
// 10, 20, 50, 100, ... that leaves AXIS_LABEL_GAP between labels. A label that
// would still touch its neighbour is left out; the last lap's goes before any
// other but the first's.
std::vector<ChartText> LapAxisLabels(int firstLap, int lastLap, double x0, double unitsPerLap,
                                     double baseline);

// The vertical scale of a gap chart: ticks every `stepMs`, from 0 to `maxMs`.
struct GapScale {
  int64_t stepMs = 0;
  int64_t maxMs = 0;
};

// The scale that shows gaps up to `largestMs` on `height` units with ticks at
// least `minSpacing` apart: the finest step of 0.1, 0.2, 0.5, 1, 2, 5, 10, 15,
// 30 s, 1, 2, 5, 10, 15, 30 min, 1 h... that fits.
GapScale ChooseGapScale(int64_t largestMs, double height, double minSpacing);

// A gap tick: "0", "+0.5s", "+10s", "+1:30", "+1:00:00".
std::string FormatGapTick(int64_t ms);

}  // namespace pitboard
