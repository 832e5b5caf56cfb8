/*
 * Checks the lap statistics, the leader's crossings and the incident summary on small hand-built
 * sessions. The statistics run from a table of cases, each giving a session kind, laps and the
 * expected figures, with the case name printed on failure. The other tests each build one session
 * whose values force a choice between drivers.
 */
#include "site/driver_laps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "site/incident_summary.h"

namespace pitboard {
namespace {

// A lap: its time, then "p" for a pit lap, "v" for a voided one.
LapResult Lap(std::optional<int32_t> ms, std::string_view marks = "") {
  LapResult lap;
  lap.ms = ms;
  lap.pit = marks.find('p') != std::string_view::npos;
  lap.valid = marks.find('v') == std::string_view::npos;
  return lap;
}

TEST(DriverLapsTest, StatisticsOfTheCleanLapsOnly) {
  struct Case {
    const char* name;
    SessionKind kind;
    std::vector<LapResult> laps;
    int clean;
    std::optional<int64_t> average, median, deviation;
  };
  // In the pits case the first lap falls out as a race start, the third as a pit lap, the fourth
  // because it follows one and the fifth as voided. That leaves 90000, 92000 and 91000: mean
  // 91000, squares of 2000000 over 2, deviation 1000. The last case separates mean from median:
  // 99000 pulls the average up to 93333 while the middle lap stays 91000.
  const Case cases[] = {
      {"none timed", SessionKind::Race, {Lap(std::nullopt)}, 0, {}, {}, {}},
      {"a race's first lap left out",
       SessionKind::Race,
       {Lap(120000), Lap(90000)},
       1,
       90000,
       90000,
       {}},
      {"a practice's first lap counts",
       SessionKind::Practice,
       {Lap(91000), Lap(90000)},
       2,
       90500,
       90500,
       707},
      {"in and out of the pits, voided, left out",
       SessionKind::Race,
       {Lap(95000), Lap(90000), Lap(110000, "p"), Lap(130000), Lap(80000, "v"), Lap(92000),
        Lap(91000)},
       3,
       91000,
       91000,
       1000},
      {"an odd count's median is the middle lap",
       SessionKind::Qualifying,
       {Lap(90000), Lap(99000), Lap(91000)},
       3,
       93333,
       91000,
       4933},
  };
  for (const Case& c : cases) {
    DriverResult driver;
    driver.lapTimes = c.laps;
    const LapStatistics statistics = StatisticsOf(driver, c.kind);
    EXPECT_EQ(statistics.cleanLaps, c.clean) << c.name;
    EXPECT_EQ(statistics.averageMs, c.average) << c.name;
    EXPECT_EQ(statistics.medianMs, c.median) << c.name;
    EXPECT_EQ(statistics.deviationMs, c.deviation) << c.name;
    // Lap() sets no speed, so the result has to stay empty rather than become 0.
    EXPECT_EQ(statistics.topSpeedTenthsKmh, std::nullopt) << c.name;
  }
}

TEST(DriverLapsTest, TopSpeedIsTheHighestOfAnyLapAndTheLeaderTheFirstAcrossTheLine) {
  Session race;
  race.results.resize(2);
  race.results[0].lapTimes = {Lap(90000), Lap(91000, "p")};
  race.results[0].lapTimes[0].topSpeedTenthsKmh = 2641;
  race.results[0].lapTimes[1].topSpeedTenthsKmh = 2702;  // a pit lap still has its speed
  race.results[0].lapTimes[0].crossingMs = 90000;
  race.results[0].lapTimes[1].crossingMs = 181000;
  // This driver has one lap more than the first, so the result must grow to his three. He leads
  // lap 1, the other car lap 2 (181000 against 184000), and lap 3 has his crossing alone.
  race.results[1].lapTimes = {Lap(89000), Lap(95000), Lap(90000)};
  race.results[1].lapTimes[0].crossingMs = 89000;
  race.results[1].lapTimes[1].crossingMs = 184000;
  race.results[1].lapTimes[2].crossingMs = 274000;
  EXPECT_EQ(StatisticsOf(race.results[0], SessionKind::Race).topSpeedTenthsKmh, 2702);
  EXPECT_EQ(LeaderCrossings(race), (std::vector<std::optional<int64_t>>{89000, 181000, 274000}));
}

TEST(IncidentSummaryTest, EachDriverByKindTheMostPointsFirst) {
  Session session;
  session.results.resize(3);
  session.results[0].name = "Ann";
  session.results[1].name = "Ben";
  session.results[2].name = "Cy";
  const auto incident = [](std::string driver, IncidentKind kind, std::optional<int> points,
                           std::optional<std::string> other = std::nullopt) {
    Incident made;
    made.driver = std::move(driver);
    made.kind = kind;
    made.points = points;
    made.other = std::move(other);
    return made;
  };
  session.incidents = {
      incident("Ann", IncidentKind::OffTrack, 1), incident("Ann", IncidentKind::OffTrack, 1),
      incident("Cy", IncidentKind::CarContact, 4, "Ben"),
      incident("Gone", IncidentKind::LostControl, 2),  // a driver who left: no result
  };
  const IncidentSummary summary = SummariseIncidents(session);
  EXPECT_TRUE(summary.anyPoints);
  std::vector<std::string> order;
  for (const DriverIncidents& row : summary.drivers) order.push_back(row.name);
  // Cy has 4 points, Ann and Gone 2 each, Ben none. Ann, with two incidents to Gone's one, is
  // expected ahead in the tie.
  EXPECT_EQ(order, (std::vector<std::string>{"Cy", "Ann", "Gone", "Ben"}));
  const DriverIncidents& ann = summary.drivers[1];
  EXPECT_EQ(ann.counts[static_cast<std::size_t>(IncidentKind::OffTrack)], 2);
  EXPECT_EQ(ann.points[static_cast<std::size_t>(IncidentKind::OffTrack)], 2);
  // Ben was hit: the contact counts for him, its points don't.
  EXPECT_EQ(summary.drivers[3].total, 1);
  EXPECT_EQ(summary.drivers[3].totalPoints, 0);
}

}  // namespace
}  // namespace pitboard
