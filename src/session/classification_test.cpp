/*
 * Tests ranking, gaps, grids and lap crossings, mostly by feeding small hand-written logs through
 * the real log reader. The reader returns sessions already classified, so most tests go straight
 * to the results, whose order is the ranking and not the order of the slots. Some tests call the
 * classifier again themselves, after changing a session or building one without a log. Lap lines
 * count laps from 0 and give elapsed time in seconds, while the expected values are in
 * milliseconds.
 */
#include "session/classification.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "formats/results_file.h"
#include "session/lap_crossings.h"

namespace pitboard {
namespace {

// A one-session log: a header, then `slots` as written.
Session ReadSession(const std::string& slots, std::string_view file = "test.txt") {
  ResultsFile log = ReadResultsBytes("[Header]\nGame=GTR2\nScene=X\\Y\\Monza.TRK\n\n" + slots, file,
                                     Windows1252());
  // A failed EXPECT lets the test go on, so the return below must not index an empty list.
  EXPECT_EQ(log.sessions.size(), 1u);
  return log.sessions.empty() ? Session{} : log.sessions[0];
}

std::vector<std::string> Names(const Session& session) {
  std::vector<std::string> names;
  for (const DriverResult& driver : session.results) names.push_back(driver.name);
  return names;
}

// The lines passed in must end with a newline, or the header of the next slot would run on from
// the last one.
std::string Slot(int slot, const std::string& name, const std::string& lines) {
  return "[Slot" + std::to_string(slot) + "]\nDriver=" + name + "\n" + lines;
}

// The slots are given out of order so that each rule has to move somebody. The two drivers with
// lap lines completed their third lap at 180.0 and 180.5 seconds, which puts "stopped early"
// ahead. The last two retirements have no lap lines, so they come after those with a known
// crossing, and 900.5 against 10.0 puts "went further" first.
TEST(ClassificationTest, RaceOrderLapsThenTimeThenWhenTheyStoppedDqLast) {
  const Session race =
      ReadSession(Slot(0, "dq", "Laps=5\nRaceTime=DQ\n") +
                  Slot(1, "stopped early",
                       "Laps=3\nLap=(0,-1,1:00.000)\nLap=(1,60,1:00.000)\n"
                       "Lap=(2,120,1:00.000)\nRaceTime=DNF\nReason=2\n") +
                  Slot(2, "stopped later",
                       "Laps=3\nLap=(0,-1,1:00.500)\nLap=(1,60.5,1:00.000)\n"
                       "Lap=(2,120.5,1:00.000)\nRaceTime=DNF\nReason=9\n") +
                  Slot(3, "lapped", "Laps=4\nRaceTime=0:04:30.000\n") +
                  Slot(4, "second", "Laps=5\nRaceTime=0:05:02.000\n") +
                  Slot(5, "winner", "Laps=5\nRaceTime=0:05:00.000\n") +
                  Slot(6, "negative",
                       "Laps=3\nRaceTime=-2147483648:-2147483648:-3.000\n"
                       "LapDistanceTravelled=10.0\n") +
                  Slot(7, "went further", "Laps=3\nRaceTime=DNF\nLapDistanceTravelled=900.5\n"));
  EXPECT_EQ(race.kind, SessionKind::Race);
  // Without crossing times, the distance into the next lap ranks the last two.
  EXPECT_EQ(Names(race),
            (std::vector<std::string>{"winner", "second", "lapped", "stopped early",
                                      "stopped later", "went further", "negative", "dq"}));
  const std::vector<DriverResult>& r = race.results;
  EXPECT_EQ(r[1].gapMs, 2000);
  EXPECT_EQ(r[1].intervalMs, 2000);
  // One lap down (5 - 4) is given in laps, and no time gap is set, since times are compared only
  // between finishers on the same lap.
  EXPECT_EQ(r[2].gapLaps, 1);
  EXPECT_EQ(r[2].gapMs, std::nullopt);
  // The gap counts laps to the winner (5 - 3) and the interval laps to the driver just ahead (4 -
  // 3).
  EXPECT_EQ(r[3].gapLaps, 2);
  EXPECT_EQ(r[3].intervalLaps, 1);
  EXPECT_EQ(r[4].intervalLaps, 0);
  EXPECT_EQ(r[4].intervalMs, std::nullopt);  // two retirements: no time between them
  EXPECT_EQ(r[3].status, DriverStatus::Dnf);
  EXPECT_EQ(r[3].reasonText, "Gearbox failure");
  EXPECT_EQ(r[4].reasonText, "Run out of gas");
  // This slot has no Reason line, so the text falls back to the plain status.
  EXPECT_EQ(r[5].reasonText, "DNF");
  EXPECT_EQ(r[6].status, DriverStatus::Dnf);  // a negative race time is a retirement
  EXPECT_EQ(r[6].raceTimeMs, std::nullopt);
  EXPECT_EQ(r[7].status, DriverStatus::Dq);
  EXPECT_EQ(r[7].reasonText, "DQ");
  EXPECT_EQ(r[0].status, DriverStatus::Finished);
  EXPECT_EQ(r[0].reasonText, "Finished");
  for (std::size_t i = 0; i < r.size(); ++i) EXPECT_EQ(r[i].position, static_cast<int>(i + 1));
}

// No slot has a race time, so the log is read as qualifying.
TEST(ClassificationTest, QualifyingByBestLapThenLapsRun) {
  const Session qualifying = ReadSession(
      Slot(0, "no time, 1 lap", "Laps=1\nRaceTime=DNF\n") +
      Slot(1, "no time, 2 laps", "Laps=2\nRaceTime=DNF\n") +
      Slot(2, "slow", "Laps=3\nLap=(1,10,1:31.000)\nLap=(2,20,1:30.500)\nRaceTime=DNF\n") +
      Slot(3, "fast", "Laps=2\nLap=(1,10,1:30.000)\nRaceTime=DNF\n") +
      // No lap lines: the log's own best lap counts, with no lap number.
      Slot(4, "best lap only", "Laps=5\nBestLap=1:30.250\nRaceTime=DNF\n"));
  EXPECT_EQ(qualifying.kind, SessionKind::Qualifying);
  EXPECT_EQ(Names(qualifying), (std::vector<std::string>{"fast", "best lap only", "slow",
                                                         "no time, 2 laps", "no time, 1 lap"}));
  const std::vector<DriverResult>& r = qualifying.results;
  // The lap line is numbered 1 counting from 0, which makes it the driver's second lap. His first
  // lap has no line and so no time.
  EXPECT_EQ(r[0].bestLapNumber, 2);
  EXPECT_EQ(r[1].bestLapMs, 90250);
  EXPECT_EQ(r[1].bestLapNumber, std::nullopt);
  EXPECT_TRUE(r[1].lapTimes.empty());
  EXPECT_EQ(r[2].bestLapMs, 90500);
  EXPECT_EQ(r[2].bestLapNumber, 3);
  // 90500 is 500 behind the fastest, 90000, and 250 behind the 90250 of the driver just ahead.
  EXPECT_EQ(r[2].gapMs, 500);
  EXPECT_EQ(r[2].intervalMs, 250);
  // Without a best lap there is nothing to subtract, so the gap stays empty instead of becoming 0.
  EXPECT_EQ(r[3].gapMs, std::nullopt);
  // All slots say RaceTime=DNF, but outside a race that does not make a retirement.
  EXPECT_EQ(r[0].status, DriverStatus::Finished);
  // Grid and laps led are set for races only and stay empty here.
  EXPECT_EQ(r[0].grid, std::nullopt);
  EXPECT_EQ(r[0].lapsLed, std::nullopt);
}

// RACE 07 writes in a lap line when the lap before began; GTR 2 when this one did.
TEST(LapCrossingsTest, TheElapsedColumnIsReadTheWayTheLapTimesBearOut) {
  const Session behind = ReadSession(Slot(0, "a",
                                          "Laps=3\nLap=(0, -1.000, 1:40.000)\n"
                                          "Lap=(1, 50.000, 1:30.000)\n"
                                          "Lap=(2, 150.000, 1:31.000)\n"
                                          "RaceTime=0:04:41.000\n"));
  EXPECT_EQ(DetectElapsedColumn(behind.results), ElapsedColumn::PreviousLapStart);
  const Session aligned = ReadSession(Slot(0, "a",
                                           "Laps=3\nLap=(0,50.0,1:40.000)\n"
                                           "Lap=(1,150.0,1:30.000)\n"
                                           "Lap=(2,240.0,1:31.000)\n"
                                           "RaceTime=0:04:41.000\n"));
  EXPECT_EQ(DetectElapsedColumn(aligned.results), ElapsedColumn::LapStart);
  // Equal lap times fit both readings: only the lap times count.
  const Session even = ReadSession(Slot(0, "a",
                                        "Laps=3\nLap=(0,50.0,1:30.000)\n"
                                        "Lap=(1,140.0,1:30.000)\n"
                                        "Lap=(2,230.0,1:30.000)\n"
                                        "RaceTime=0:04:30.000\n"));
  EXPECT_EQ(DetectElapsedColumn(even.results), ElapsedColumn::Untrusted);
  // Both readings must lead to the same crossings. They count from the start of the first lap, so
  // the 50 seconds already on the clock are left out, and the last one equals the race time of 281
  // seconds.
  for (const Session* race : {&behind, &aligned}) {
    const std::vector<LapResult>& laps = race->results[0].lapTimes;
    EXPECT_EQ(laps[0].crossingMs, 100000);
    EXPECT_EQ(laps[1].crossingMs, 190000);
    EXPECT_EQ(laps[2].crossingMs, 281000);
  }
  // Three laps of 90 seconds added up.
  EXPECT_EQ(even.results[0].lapTimes[2].crossingMs, 270000);
}

// A format that says each elapsed value is when its lap began needs no reading
// worked out: a lap without a time then ends where the next began.
TEST(LapCrossingsTest, AFormatMaySayTheElapsedValueIsTheLapsStart) {
  // The file name marks this log as a race; with only a DNF in it, it would otherwise be taken for
  // qualifying.
  Session race = ReadSession(Slot(0, "a",
                                  "Laps=3\nLap=(0,50.0,1:30.000)\n"
                                  "Lap=(1,140.0,--.---)\n"
                                  "Lap=(2,235.0,1:30.000)\n"
                                  "RaceTime=DNF\n"),
                             "test_Race1.txt");
  // Neither the sums, nor a race time, nor a column both readings fit tell.
  EXPECT_EQ(race.results[0].lapTimes[1].crossingMs, std::nullopt);
  race.lapElapsedIsLapStart = true;
  // Classifying the same session again is allowed, as results derived earlier are cleared first.
  ClassifySession(race);
  const std::vector<LapResult>& laps = race.results[0].lapTimes;
  EXPECT_EQ(laps[0].crossingMs, 90000);
  // The next lap began at 235.0 and the first at 50.0, so this lap ended 185 seconds into the
  // race. The last lap adds its own 90 seconds to that.
  EXPECT_EQ(laps[1].crossingMs, 185000);
  EXPECT_EQ(laps[2].crossingMs, 275000);
  EXPECT_EQ(laps[1].position, 1);
}

TEST(LapCrossingsTest, ALapWithoutATimeEndsWhereTheColumnSaysTheNextOneBegan) {
  // Lap 2 has no line; lap 3's line (RACE 07: when lap 2 began) and lap 4's
  // (when lap 3 began) tell when it ended. Lap 5 follows from lap 4's time.
  const Session race =
      ReadSession(Slot(0, "a",
                       "Laps=5\nLap=(0, -1.000, 1:40.000)\nLap=(1, 10.000, 1:30.000)\n"
                       "Lap=(3, 195.000, 1:29.000)\nLap=(4, 287.000, 1:28.000)\n"
                       "RaceTime=0:07:33.000\n") +
                  Slot(1, "b",
                       "Laps=5\nLap=(0, -1.000, 1:41.000)\nLap=(1, 10.000, 1:30.000)\n"
                       "Lap=(2, 111.000, 1:30.000)\nLap=(3, 201.000, 1:30.000)\n"
                       "Lap=(4, 291.000, 1:30.000)\nRaceTime=0:07:41.000\n"));
  const std::vector<LapResult>& a = race.results[0].lapTimes;
  // The lap without a line must still have an entry, and the checks below index up to 4, so the
  // test stops here if the size is wrong.
  ASSERT_EQ(a.size(), 5u);
  // The crossing is worked out, but the lap time itself stays unknown.
  EXPECT_EQ(a[2].ms, std::nullopt);
  // The first lap began at 10.000 and lap 3 at 287.000, which makes 277 seconds. Adding 89 and
  // then 88 gives the next two crossings, 366 and 454.
  EXPECT_EQ(a[2].crossingMs, 277000);
  EXPECT_EQ(a[3].crossingMs, 366000);
  EXPECT_EQ(a[4].crossingMs, 454000);
  const std::vector<LapResult>& b = race.results[1].lapTimes;
  EXPECT_EQ(b[2].crossingMs, 281000);
  // Positions at the end of each lap, and laps led.
  EXPECT_EQ(a[0].position, 1);
  EXPECT_EQ(b[0].position, 2);
  // 277 seconds against 281 for the other driver.
  EXPECT_EQ(a[2].position, 1);
  EXPECT_EQ(race.results[0].lapsLed, 5);
  // A driver who led no lap gets 0, not an empty value, once the race has positions to count.
  EXPECT_EQ(race.results[1].lapsLed, 0);
}

TEST(LapCrossingsTest, LapsRemovedFromTheLogAreCrossedBackFromTheRaceTime) {
  // As RACE 07 leaves a race whose laps were removed: no line for lap 1, and
  // -1.000 in every elapsed column. Only the finishers' race times tell when
  // they crossed the line; the retired driver's laps stay unknown.
  const Session race =
      ReadSession(Slot(0, "a",
                       "Laps=4\nLap=(1, -1.000, 1:30.000)\nLap=(2, -1.000, 1:29.000)\n"
                       "Lap=(3, -1.000, 1:28.000)\nRaceTime=0:06:07.000\n") +
                  Slot(1, "b",
                       "Laps=4\nLap=(1, -1.000, 1:31.000)\nLap=(2, -1.000, 1:30.000)\n"
                       "Lap=(3, -1.000, 1:28.500)\nRaceTime=0:06:10.000\n") +
                  Slot(2, "c", "Laps=2\nLap=(1, -1.000, 1:35.000)\nRaceTime=DNF\n"));
  const std::vector<LapResult>& a = race.results[0].lapTimes;
  const std::vector<LapResult>& b = race.results[1].lapTimes;
  const std::vector<LapResult>& c = race.results[2].lapTimes;
  std::vector<std::optional<int32_t>> aCrossings;
  for (const LapResult& lap : a) aCrossings.push_back(lap.crossingMs);
  // Worked backwards from the race time of 367 seconds: minus 88 is 279, minus 89 is 190, minus 90
  // is 100. The end of the first lap is thus known although its own time is not.
  EXPECT_EQ(aCrossings, (std::vector<std::optional<int32_t>>{100000, 190000, 279000, 367000}));
  // 370 - 88.5 - 90 - 91 = 100.5 seconds, half a second behind the other finisher.
  EXPECT_EQ(b[0].crossingMs, 100500);
  EXPECT_EQ(b[3].crossingMs, 370000);
  EXPECT_EQ(c[1].crossingMs, std::nullopt);
  EXPECT_EQ(a[0].position, 1);
  EXPECT_EQ(b[0].position, 2);
  // A lap with an unknown crossing gets no position, rather than being placed last.
  EXPECT_EQ(c[1].position, std::nullopt);
  EXPECT_EQ(race.results[0].lapsLed, 4);
}

// The leader crosses at 50, 100 and 150 seconds, the lapped driver at 60 and 120. On lap 3 the
// leader is the only one to place, and the lapped driver is second at the end of his own last lap.
TEST(LapCrossingsTest, LappedDriversTakePlacesOnlyOnLapsTheyCompleted) {
  const Session race = ReadSession(Slot(0, "lapped",
                                        "Laps=2\nLap=(0,0.0,1:00.000)\nLap=(1,60.0,1:00.000)\n"
                                        "RaceTime=0:02:00.000\n") +
                                   Slot(1, "leader",
                                        "Laps=3\nLap=(0,0.0,0:50.000)\nLap=(1,50.0,0:50.000)\n"
                                        "Lap=(2,100.0,0:50.000)\nRaceTime=0:02:30.000\n"));
  EXPECT_EQ(Names(race), (std::vector<std::string>{"leader", "lapped"}));
  EXPECT_EQ(race.results[0].lapTimes[2].position, 1);
  EXPECT_EQ(race.results[1].lapTimes[1].position, 2);
  EXPECT_EQ(race.results[0].lapsLed, 3);
}

// The distances are set against the crossings on purpose: "late" went 3000.0 into the next lap and
// "early" only 10.0. Yet "early" crossed at 120 seconds and "late" at 125, and the crossing is
// compared first.
TEST(ClassificationTest, RetirementsAtEqualLapsRankByWhenTheyCrossedTheLineLast) {
  const Session race = ReadSession(Slot(0, "late",
                                        "Laps=2\nLap=(0,0.0,1:05.000)\nLap=(1,65.0,1:00.000)\n"
                                        "LapDistanceTravelled=3000.0\nRaceTime=DNF\n") +
                                   Slot(1, "early",
                                        "Laps=2\nLap=(0,0.0,1:00.000)\nLap=(1,60.0,1:00.000)\n"
                                        "LapDistanceTravelled=10.0\nRaceTime=DNF\n") +
                                   Slot(2, "winner",
                                        "Laps=3\nLap=(0,0.0,1:00.000)\nLap=(1,60.0,1:00.000)\n"
                                        "Lap=(2,120.0,1:00.000)\nRaceTime=0:03:00.000\n"));
  EXPECT_EQ(Names(race), (std::vector<std::string>{"winner", "early", "late"}));
}

// A file that gives each finisher only his gap to the winner (iRacing): finishers
// at equal laps rank by it and their gaps come from it, also when a stewards'
// decision renumbers the race.
TEST(ClassificationTest, FinishersWithoutARaceTimeRankByTheGapTheFileGives) {
  Session race;
  const auto driver = [](std::string name, int laps, std::optional<int64_t> gap) {
    DriverResult result;
    result.name = std::move(name);
    result.laps = laps;
    result.gapAsReadMs = gap;
    // Without a status from the file, a driver in a race who has no race time would be taken as
    // retired, and his gap would not count.
    result.statusAsRead = DriverStatus::Finished;
    return result;
  };
  race.results = {driver("lapped", 9, std::nullopt), driver("third", 10, 2500),
                  driver("winner", 10, 0), driver("second", 10, 1000)};
  ClassifySession(race);
  EXPECT_EQ(Names(race), (std::vector<std::string>{"winner", "second", "third", "lapped"}));
  const std::vector<DriverResult>& r = race.results;
  EXPECT_EQ(r[0].raceTimeMs, std::nullopt);
  EXPECT_EQ(r[1].gapMs, 1000);
  EXPECT_EQ(r[2].gapMs, 2500);
  // Both gaps are measured to the winner, so the interval to the driver ahead is 2500 - 1000.
  EXPECT_EQ(r[2].intervalMs, 1500);
  // The lapped finisher gives no gap of his own; only the lap he is down is known.
  EXPECT_EQ(r[3].gapMs, std::nullopt);
  EXPECT_EQ(r[3].gapLaps, 1);
  // Puts "second" ahead of "winner" by hand. Gaps now count from the new first driver, whose own
  // gap was 1000, so the old winner gets 0 - 1000 = -1000. The third driver follows the old
  // winner, which makes his interval 2500 - 0.
  std::swap(race.results[0], race.results[1]);
  RenumberClassification(race);
  EXPECT_EQ(race.results[1].gapMs, -1000);
  EXPECT_EQ(race.results[2].intervalMs, 2500);
}

// Driver b has the faster qualifying time and starts first, a second. Finishing first from grid 2
// gains a place (2 - 1), and finishing second from grid 1 loses one (1 - 2). Without a qualifying
// time, c has no grid and so no places gained, not 0.
TEST(ClassificationTest, GridFromTheRacesOwnQualifyingTimes) {
  const Session race =
      ReadSession(Slot(0, "a", "QualTime=1:31.000\nLaps=3\nRaceTime=0:05:00.000\n") +
                  Slot(1, "b", "QualTime=1:30.000\nLaps=3\nRaceTime=0:05:01.000\n") +
                  Slot(2, "c", "Laps=3\nRaceTime=0:05:02.000\n"));
  EXPECT_EQ(race.results[0].grid, 2);
  EXPECT_EQ(race.results[0].positionsGained, 1);
  EXPECT_EQ(race.results[1].grid, 1);
  EXPECT_EQ(race.results[1].positionsGained, -1);
  EXPECT_EQ(race.results[2].grid, std::nullopt);
  EXPECT_EQ(race.results[2].positionsGained, std::nullopt);
}

}  // namespace
}  // namespace pitboard
