// Lap chart and gap chart geometry, from 2 to 50 drivers and 3 to 300 laps:
// every driver drawn once, nothing outside the viewBox, no two texts touching.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "site/charts/chart_text.h"
#include "site/charts/gap_chart.h"
#include "site/charts/lap_chart.h"

namespace pitboard {
namespace {

// MakeRace cycles through these and appends the place, so names stay distinct in a field of 50.
// Between them they bring long, multi-byte, very wide and very narrow texts, and characters that
// mean something in markup.
const char* const NAMES[] = {
    "Anna Berg",
    "Wolfgang Maximilian Wawrzyniak-Montgomery",
    "MOT\xC3\x96RHEAD",
    "\xE4\xBD\x90\xE8\x97\xA4\xE5\xA4\xAA\xE9\x83\x8E",  // Sato Taro in kanji
    "<b>Bold</b> & Co",
    "W. M. W. M. W. M. W. M. W. M. W. M.",
    "li",
    "Jonas Nyberg"};

// A race of `drivers` and `laps` in which positions change every lap, the last
// third of the field retires along the way, and the last finisher is lapped.
ChartRace MakeRace(int drivers, int laps) {
  ChartRace race;
  race.laps = laps;
  // Integer division: a field of 2 has no retirements, a field of 12 has 4.
  const int retiring = drivers / 3;
  for (int place = 0; place < drivers; ++place) {
    ChartDriver driver;
    driver.name = std::string(NAMES[place % std::size(NAMES)]) + " " + std::to_string(place + 1);
    driver.classified = place + 1;
    driver.retired = place >= drivers - retiring;
    int completed = laps;
    // Later places stop earlier. With 12 drivers and 10 laps, place 8 completes 10 * 4 / 5 = 8
    // laps and place 11 completes 2. In short races this reaches 0, which leaves a driver with a
    // grid position and no laps.
    if (driver.retired) completed = laps * (drivers - place) / (retiring + 1);
    // The last driver not retired finishes one lap down; in a race of one lap he completes none.
    // The test on `place` keeps a lone driver on the full distance.
    if (place == drivers - retiring - 1 && place > 0) completed = std::max(laps - 1, 0);
    // The grid slots are distinct only while 7 doesn't divide the number of drivers, which holds
    // for the field sizes used here. A field of 14 would put two drivers on each slot it fills.
    driver.positions.push_back((place * 7) % drivers + 1);
    driver.gapsMs.push_back(std::nullopt);
    for (int lap = 1; lap <= completed; ++lap) {
      // Everybody drops one place a lap and the last wraps round to first: of 20 drivers, place 19
      // is at (19 + 1) % 20 + 1 = 1 after lap 1. Positions within a lap stay distinct.
      driver.positions.push_back((place + lap) % drivers + 1);
      // The gap grows by 850 ms per place and lap, with 4 s more on every third lap, so the lines
      // have kinks and even place 0 leaves the zero line.
      driver.gapsMs.push_back(int64_t{lap} * place * 850 + (lap % 3 == 0 ? 4000 : 0));
    }
    race.drivers.push_back(driver);
  }
  return race;
}

std::string Where(int drivers, int laps) {
  return std::to_string(drivers) + " drivers x " + std::to_string(laps) + " laps";
}

bool Inside(const ChartBox& box, const ChartGeometry& chart) {
  return box.left >= 0 && box.top >= 0 && box.right <= chart.width && box.bottom <= chart.height;
}

// Points may lie exactly on the border of the plot, so rounding gets a tolerance here; the check
// of boxes against the chart above has none.
bool Inside(const ChartPoint& point, const ChartBox& box) {
  return point.x >= box.left - 1e-9 && point.x <= box.right + 1e-9 && point.y >= box.top - 1e-9 &&
         point.y <= box.bottom + 1e-9;
}

void CheckTexts(const ChartGeometry& chart, const std::string& where) {
  std::vector<const ChartText*> texts;
  for (const auto* group : {&chart.axisLabels, &chart.axisTitles, &chart.nameLabels}) {
    for (const ChartText& text : *group) texts.push_back(&text);
  }
  // Each pair is compared once, across the groups too, so a driver's name may not run into an axis
  // label either. Overlap is strict, so boxes that merely share an edge pass.
  for (std::size_t a = 0; a < texts.size(); ++a) {
    EXPECT_TRUE(Inside(BoxOf(*texts[a]), chart)) << where << ": " << texts[a]->text;
    for (std::size_t b = a + 1; b < texts.size(); ++b) {
      EXPECT_FALSE(Overlap(BoxOf(*texts[a]), BoxOf(*texts[b])))
          << where << ": " << texts[a]->text << " and " << texts[b]->text;
    }
  }
}

bool Empty(const ChartBox& box) { return box.right <= box.left; }

bool Contains(const ChartBox& outer, const ChartBox& inner) {
  return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
         inner.bottom <= outer.bottom;
}

// The edges kept in view while the chart scrolls cut no text and hide no line;
// returns how many names each holds whole.
std::pair<std::size_t, std::size_t> CheckPins(const ChartGeometry& chart,
                                              const std::string& where) {
  std::size_t names[2] = {0, 0};
  const ChartBox* pins[2] = {&chart.pinnedLeft, &chart.pinnedRight};
  for (int side = 0; side < 2; ++side) {
    const ChartBox& pin = *pins[side];
    // An empty edge counts no names and skips the checks; callers that expect an edge must test
    // for it, by its count of names or with Empty.
    if (Empty(pin)) continue;
    EXPECT_TRUE(Inside(pin, chart)) << where;
    EXPECT_FALSE(Overlap(pin, chart.plot)) << where;
    for (const auto* group : {&chart.axisLabels, &chart.axisTitles, &chart.nameLabels}) {
      for (const ChartText& text : *group) {
        const ChartBox box = BoxOf(text);
        // A text that is partly covered would be cut at the edge while the rest scrolls, so it has
        // to be wholly in or wholly out.
        EXPECT_TRUE(Contains(pin, box) || !Overlap(pin, box)) << where << ": " << text.text;
        // The comparison of addresses tells which group is being walked: only drivers' names
        // count, not the scale's labels inside the same edge.
        if (group == &chart.nameLabels && Contains(pin, box)) ++names[side];
      }
    }
  }
  return {names[0], names[1]};
}

void CheckLines(const ChartGeometry& chart, const ChartRace& race, const std::string& where) {
  // The loop below indexes both lists with `k`, so unequal sizes must stop it. ASSERT_EQ returns
  // from this function only; the calling test goes on with its other checks.
  ASSERT_EQ(chart.series.size(), race.drivers.size()) << where;
  for (std::size_t k = 0; k < chart.series.size(); ++k) {
    const ChartSeries& series = chart.series[k];
    EXPECT_EQ(series.name, race.drivers[k].name) << where;
    // A retired driver without any drawn point has no line end to mark, so the mark is expected
    // only where there are segments.
    EXPECT_EQ(series.retirement.has_value(), race.drivers[k].retired && !series.segments.empty())
        << where << " " << k;
    for (const auto& segment : series.segments) {
      for (const ChartPoint& point : segment) {
        EXPECT_TRUE(Inside(point, chart.plot)) << where << " " << series.name;
      }
    }
  }
  EXPECT_TRUE(Inside(chart.plot, chart)) << where;
}

// Pairs of drivers and laps. In {3, 1} only the winner completes a lap; the other two have nothing
// but their grid position.
const std::pair<int, int> SIZES[] = {{2, 3},   {2, 300}, {3, 1},    {12, 10},
                                     {20, 30}, {50, 3},  {50, 300}, {33, 57}};

TEST(LapChartTest, EveryDriverOnceAndNoTextTouchesAnother) {
  for (const auto& [drivers, laps] : SIZES) {
    const ChartRace race = MakeRace(drivers, laps);
    const ChartGeometry chart = ComputeLapChart(race);
    const std::string where = "lap chart, " + Where(drivers, laps);
    CheckLines(chart, race, where);
    CheckTexts(chart, where);
    // Each name at both ends; the lap axis from the grid to the last lap.
    EXPECT_EQ(chart.nameLabels.size(), 2 * race.drivers.size()) << where;
    // The names at the grid stay in view; those at the finish scroll.
    EXPECT_EQ(CheckPins(chart, where), std::make_pair(race.drivers.size(), std::size_t{0}))
        << where;
    EXPECT_EQ(chart.axisTitles.size(), 1u) << where;
    const auto lapLabels = std::count_if(
        chart.axisLabels.begin(), chart.axisLabels.end(),
        [&](const ChartText& t) { return t.text == "Grid" || t.text == std::to_string(laps); });
    EXPECT_GE(lapLabels, 2) << where;
  }
}

TEST(LapChartTest, LinesRunFromTheGridAndNamesStandAtGridAndFinish) {
  ChartRace race;
  race.laps = 2;
  // The fields follow ChartDriver's order: name, positions from the grid on, gaps, retired,
  // classified. C has two positions, so he completed one lap of two.
  race.drivers = {
      {"A", {2, 1, 1}, {}, false, 1}, {"B", {1, 2, 2}, {}, false, 2}, {"C", {3, 3}, {}, true, 3}};
  const ChartGeometry chart = ComputeLapChart(race);
  ASSERT_EQ(chart.series[0].segments.size(), 1u);
  const auto& a = chart.series[0].segments[0];
  ASSERT_EQ(a.size(), 3u);
  EXPECT_GT(a[0].y, a[1].y);  // from 2nd on the grid up to 1st
  EXPECT_DOUBLE_EQ(a[0].x, chart.plot.left);
  EXPECT_DOUBLE_EQ(a[2].x, chart.plot.right);
  // C retired after lap 1: his mark is where his line ends.
  ASSERT_TRUE(chart.series[2].retirement);
  EXPECT_DOUBLE_EQ(chart.series[2].retirement->x, chart.series[2].segments[0].back().x);
  EXPECT_LT(chart.series[2].retirement->x, chart.plot.right);
  // Names: the left column by grid (B first), the right one by classification (A first).
  ASSERT_EQ(chart.nameLabels.size(), 6u);
  // Labels 0 to 2 are the left column and 3 to 5 the right one, each in the order of race.drivers.
  // A smaller y is higher up, so B stands above A on the left and below him on the right.
  EXPECT_LT(chart.nameLabels[1].y, chart.nameLabels[0].y);
  EXPECT_LT(chart.nameLabels[3].y, chart.nameLabels[4].y);
}

TEST(LapChartTest, WithoutAGridLinesRunFromLapOneAndNoAxisSaysGrid) {
  for (const int laps : {1, 2, 40}) {
    ChartRace race = MakeRace(6, laps);
    // Index 0 exists even for a driver without laps, since MakeRace pushes the grid position
    // first.
    for (ChartDriver& driver : race.drivers) driver.positions[0] = UNKNOWN_POSITION;
    const ChartGeometry chart = ComputeLapChart(race);
    const std::string where = "no grid, " + Where(6, laps);
    CheckLines(chart, race, where);
    CheckTexts(chart, where);
    EXPECT_EQ(chart.series[0].segments.at(0).front().x, chart.plot.left) << where;
    // With one lap the line is a single point at the left edge, so there is no right end to
    // compare.
    if (laps > 1) {
      EXPECT_EQ(chart.series[0].segments.at(0).back().x, chart.plot.right) << where;
    }
    EXPECT_TRUE(std::none_of(chart.axisLabels.begin(), chart.axisLabels.end(),
                             [](const ChartText& t) { return t.text == "Grid"; }))
        << where;
    EXPECT_NE(chart.description.find("from lap 1 to lap " + std::to_string(laps)),
              std::string::npos)
        << where;
  }
}

TEST(GapChartTest, EveryDriverOnceAndNoTextTouchesAnother) {
  for (const auto& [drivers, laps] : SIZES) {
    const ChartRace race = MakeRace(drivers, laps);
    const ChartGeometry chart = ComputeGapChart(race);
    const std::string where = "gap chart, " + Where(drivers, laps);
    CheckLines(chart, race, where);
    CheckTexts(chart, where);
    // Drivers who completed no lap have no gap to draw and get no name either, so the names are
    // counted against drawn lines, not against the field.
    const auto drawn = std::count_if(chart.series.begin(), chart.series.end(),
                                     [](const ChartSeries& s) { return !s.segments.empty(); });
    EXPECT_EQ(chart.nameLabels.size(), static_cast<std::size_t>(drawn)) << where;
    // The names at the lines' ends stay in view, and so does the scale.
    EXPECT_EQ(CheckPins(chart, where), std::make_pair(std::size_t{0}, chart.nameLabels.size()))
        << where;
    // The left edge holds no names in this chart, so its count of 0 above would also pass for a
    // missing edge; this makes sure that it is there.
    EXPECT_FALSE(Empty(chart.pinnedLeft)) << where;
  }
}

TEST(GapChartTest, TheLeaderRunsAlongTheTopAndAFarGapStaysOnTheEdge) {
  ChartRace race;
  race.laps = 3;
  race.drivers = {{"Leader", {1, 1, 1, 1}, {std::nullopt, 0, 0, 0}, false, 1},
                  {"Close", {2, 2, 2, 2}, {std::nullopt, 1500, 2500, 3000}, false, 2},
                  {"Near", {3, 3, 3, 3}, {std::nullopt, 2000, 4000, 6000}, false, 3},
                  {"Crawler", {4, 4, 4, 4}, {std::nullopt, 9000, 250000, 600000}, false, 4}};
  const ChartGeometry chart = ComputeGapChart(race);
  for (const ChartPoint& point : chart.series[0].segments[0]) {
    // A gap of 0 lies on the top edge, and larger gaps lie further down.
    EXPECT_DOUBLE_EQ(point.y, chart.plot.top);
  }
  EXPECT_DOUBLE_EQ(chart.series[3].segments[0].back().y, chart.plot.bottom);
  EXPECT_NE(chart.description.find("drawn on the bottom edge"), std::string::npos);
  // The scale is not stretched to the crawler: the close gaps stay apart.
  const auto& close = chart.series[1].segments[0];
  // On a linear scale reaching the crawler's 600 s, even a gap of 3 s would lie only 0.5% of the
  // height below the top, far short of the tenth asked for here.
  EXPECT_GT(close[2].y - chart.plot.top, 0.1 * (chart.plot.bottom - chart.plot.top));
}

TEST(ChartTextTest, LongNamesAreShortened) {
  EXPECT_EQ(ShortLabel("Anna Berg"), "Anna Berg");
  const std::string exact(MAX_LABEL_CHARACTERS, 'x');
  EXPECT_EQ(ShortLabel(exact), exact);
  // One character too many costs two: the ellipsis takes the place of the last one kept, so the
  // result is again MAX_LABEL_CHARACTERS long.
  EXPECT_EQ(ShortLabel(exact + "y"), std::string(MAX_LABEL_CHARACTERS - 1, 'x') + "\xE2\x80\xA6");
  // Cut between characters, never inside one.
  std::string kanji;
  for (std::size_t k = 0; k < 30; ++k) kanji += "\xE5\xA4\xAA";
  // Each character is 3 bytes, so the kept part is counted in threes. The 30 characters must
  // exceed MAX_LABEL_CHARACTERS for a cut to happen.
  EXPECT_EQ(ShortLabel(kanji), kanji.substr(0, 3 * (MAX_LABEL_CHARACTERS - 1)) + "\xE2\x80\xA6");
  EXPECT_GT(EstimateTextWidth("\xE5\xA4\xAA", 10), EstimateTextWidth("a", 10));
  EXPECT_GT(EstimateTextWidth("WWW", 10), EstimateTextWidth("iii", 10));
}

}  // namespace
}  // namespace pitboard
