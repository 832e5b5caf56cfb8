/*
 * Runs the lap axis and the gap scale over tables of inputs and compares labels, steps and tick
 * texts with expected values. The lap axis cases go through LapAxisLabels and then BoxOf, so the
 * expected label lists depend on the estimated character widths as well as on the choice of step.
 * The gap scale cases check step and top together, and the tick texts are checked on their own.
 */
#include "site/charts/chart_axis.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pitboard {
namespace {

std::vector<std::string> Texts(const std::vector<ChartText>& labels) {
  std::vector<std::string> texts;
  for (const ChartText& label : labels) texts.push_back(label.text);
  return texts;
}

TEST(LapAxisTest, LabelsEveryFewLapsAndAlwaysTheLast) {
  struct Case {
    int firstLap;
    int lastLap;
    double unitsPerLap;
    std::vector<std::string> texts;
  };
  // Two digits take 2 * 0.76 * 11 = 16.72 units, 22.72 with the gap. At 12 units a lap step 2
  // gives 24 and fits, but lap 30 stands only 12 from lap 31 and is dropped.
  const Case cases[] = {
      {0, 3, 80, {"Grid", "1", "2", "3"}},
      {1, 3, 120, {"1", "2", "3"}},
      {0, 10, 28, {"Grid", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
      {1, 30, 900.0 / 29, {"1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10",
                           "11", "12", "13", "14", "15", "16", "17", "18", "19", "20",
                           "21", "22", "23", "24", "25", "26", "27", "28", "29", "30"}},
      {0,
       31,
       12,
       {"Grid", "2", "4", "6", "8", "10", "12", "14", "16", "18", "20", "22", "24", "26", "28",
        "31"}},
      {0,
       300,
       3,
       {"Grid", "20", "40", "60", "80", "100", "120", "140", "160", "180", "200", "220", "240",
        "260", "280", "300"}},
      {0, 0, 240, {"Grid"}},
  };
  for (const Case& c : cases) {
    const std::vector<ChartText> labels =
        LapAxisLabels(c.firstLap, c.lastLap, 100, c.unitsPerLap, 50);
    EXPECT_EQ(Texts(labels), c.texts) << c.firstLap << ".." << c.lastLap;
    for (std::size_t k = 1; k < labels.size(); ++k) {
      EXPECT_LE(BoxOf(labels[k - 1]).right + AXIS_LABEL_GAP, BoxOf(labels[k]).left)
          << c.lastLap << " at " << labels[k].text;
    }
    // The last label has to stand at its own lap even when the step doesn't reach it. For 0..0 the
    // same label is both first and last.
    EXPECT_DOUBLE_EQ(labels.back().x, 100 + (c.lastLap - c.firstLap) * c.unitsPerLap);
  }
}

TEST(GapScaleTest, FinestStepThatFits) {
  struct Case {
    int64_t largestMs;
    double height;
    int64_t stepMs;
    int64_t maxMs;
  };
  // With 24 units between ticks, 240 units hold at most 10 steps: 24000 would need 12 steps of
  // 2000, so it takes 5000 and the top rounds up to 25000. A largest gap of 0 still gets one step,
  // so the scale is never of zero height.
  const Case cases[] = {
      {0, 240, 100, 100},           {850, 240, 100, 900},
      {9999, 240, 1000, 10000},     {24000, 240, 5000, 25000},
      {95000, 240, 10000, 100000},  {95000, 650, 5000, 95000},
      {600000, 240, 60000, 600000}, {50000000, 240, 7200000, 50400000},
  };
  for (const Case& c : cases) {
    const GapScale scale = ChooseGapScale(c.largestMs, c.height, 24);
    EXPECT_EQ(scale.stepMs, c.stepMs) << c.largestMs;
    EXPECT_EQ(scale.maxMs, c.maxMs) << c.largestMs;
  }
}

TEST(GapScaleTest, TickTexts) {
  struct Case {
    int64_t ms;
    std::string text;
  };
  const Case cases[] = {{0, "0"},           {500, "+0.5s"},        {1000, "+1s"},
                        {15000, "+15s"},    {60000, "+1:00"},      {90000, "+1:30"},
                        {600000, "+10:00"}, {3600000, "+1:00:00"}, {5430000, "+1:30:30"}};
  for (const Case& c : cases) EXPECT_EQ(FormatGapTick(c.ms), c.text) << c.ms;
}

}  // namespace
}  // namespace pitboard
