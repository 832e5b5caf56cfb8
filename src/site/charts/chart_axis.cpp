/*
 * Lays out the labels of a chart's lap axis and picks the scale and tick texts of its gap axis.
 * For laps, a round step is chosen from the estimated label width, then labels that would still
 * crowd each other are dropped, the two ends taking precedence. For gaps, the finest step whose
 * ticks fit the height wins. The functions keep no state between calls.
 */
#include "site/charts/chart_axis.h"

#include <algorithm>
#include <array>
#include <string>

#include "site/charts/chart_text.h"

namespace pitboard {
namespace {

constexpr std::array<int, 3> LAP_STEP_MANTISSAS = {1, 2, 5};
// Must stay ascending: ChooseGapScale takes the first step that fits.
constexpr std::array<int64_t, 17> GAP_STEPS_MS = {100,    200,    500,     1000,    2000,   5000,
                                                  10000,  15000,  30000,   60000,   120000, 300000,
                                                  600000, 900000, 1800000, 3600000, 7200000};
constexpr int64_t MS_PER_SECOND = 1000;
constexpr int64_t MS_PER_MINUTE = 60 * MS_PER_SECOND;
constexpr int64_t MS_PER_HOUR = 60 * MS_PER_MINUTE;

std::string LapText(int lap) { return lap == 0 ? "Grid" : std::to_string(lap); }

// Tries 1, 2, 5, 10, 20, 50 and so on until a step is as wide as the last lap's number plus the
// gap. With room 30 and 4 units per lap, 5 gives 20 and fails, 10 gives 40 and is taken. Reaching
// lastLap also ends the search, however narrow the laps are.
int LapStep(int lastLap, double unitsPerLap) {
  const double room = EstimateTextWidth(std::to_string(lastLap), LABEL_FONT) + AXIS_LABEL_GAP;
  for (int scale = 1;; scale *= 10) {
    for (const int mantissa : LAP_STEP_MANTISSAS) {
      const int step = mantissa * scale;
      if (step * unitsPerLap >= room || step >= lastLap) return step;
    }
  }
}

std::string TwoDigits(int64_t value) {
  std::string digits = std::to_string(value);
  if (value < 10) digits.insert(digits.begin(), '0');
  return digits;
}

// Only the right side of `a` is widened, so `a` must be the label on the left.
bool TooClose(const ChartText& a, const ChartText& b) {
  ChartBox box = BoxOf(a);
  box.right += AXIS_LABEL_GAP;
  return Overlap(box, BoxOf(b));
}

}  // namespace

std::vector<ChartText> LapAxisLabels(int firstLap, int lastLap, double x0, double unitsPerLap,
                                     double baseline) {
  const int step = LapStep(std::max(lastLap, 1), unitsPerLap);
  auto label = [&](int lap) {
    return MakeLabel(x0 + (lap - firstLap) * unitsPerLap, baseline, LapText(lap),
                     TextAnchor::Middle);
  };
  std::vector<ChartText> labels = {label(firstLap)};
  // Starts at the first multiple of the step after firstLap: from lap 3 with step 5, at 5.
  for (int lap = (firstLap / step + 1) * step; lap < lastLap; lap += step) {
    if (!TooClose(labels.back(), label(lap))) labels.push_back(label(lap));
  }
  if (lastLap > firstLap) {
    // The last lap outranks the round ones before it, which give way; the first label stays.
    const ChartText last = label(lastLap);
    while (labels.size() > 1 && TooClose(labels.back(), last)) labels.pop_back();
    // Still too close means that only the first label is left, and then the last is omitted.
    if (!TooClose(labels.back(), last)) labels.push_back(last);
  }
  return labels;
}

GapScale ChooseGapScale(int64_t largestMs, double height, double minSpacing) {
  const auto ticks = static_cast<int64_t>(height / minSpacing);
  const int64_t largest = std::max<int64_t>(largestMs, 1);
  for (const int64_t step : GAP_STEPS_MS) {
    // Rounded up so that the top tick covers the largest gap: 2300 ms at step 500 needs 5 ticks
    // and a top of 2500.
    const int64_t count = (largest + step - 1) / step;
    // The coarsest step is taken even when its ticks don't fit.
    if (count <= ticks || step == GAP_STEPS_MS.back()) {
      return GapScale{step, std::max<int64_t>(count, 1) * step};
    }
  }
  return GapScale{};
}

std::string FormatGapTick(int64_t ms) {
  if (ms == 0) return "0";
  std::string text = "+";
  if (ms < MS_PER_MINUTE) {
    text.append(std::to_string(ms / MS_PER_SECOND));
    // One decimal, the rest cut: 1500 gives "+1.5s". The finest step is 100 ms, so its multiples
    // lose nothing.
    if (ms % MS_PER_SECOND != 0) text.append(".").append(std::to_string(ms % MS_PER_SECOND / 100));
    return text.append("s");
  }
  // The leading unit isn't padded, those after it are: 90000 gives "+1:30", 5400000 gives
  // "+1:30:00".
  if (ms >= MS_PER_HOUR) {
    text.append(std::to_string(ms / MS_PER_HOUR))
        .append(":")
        .append(TwoDigits(ms / MS_PER_MINUTE % 60));
  } else {
    text.append(std::to_string(ms / MS_PER_MINUTE));
  }
  return text.append(":").append(TwoDigits(ms / MS_PER_SECOND % 60));
}

}  // namespace pitboard
