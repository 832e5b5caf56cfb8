// RaceRoom's dedicated server results, read through the server JSON entry.
#include <gtest/gtest.h>

#include <string>

#include "formats/kit/finish.h"
#include "formats/server_json/server_json_reader.h"

namespace pitboard {
namespace {

ResultsFile Read(const std::string& json) {
  ResultsFile results = ReadServerJson(json, "Imola.json", Windows1252());
  FinishResults(results);
  return results;
}

// A qualifying and a race, the race's players out of order: Ann wins from the
// second place on the grid; Ben, listed first, retired; Cy was disqualified; Dee's
// status is "None" and Eve's missing.
const std::string EVENT = R"({
  "Server": "League", "Time": "\/Date(1517708725069)\/", "Experience": "RaceRoom Experience",
  "Track": "Imola", "TrackLayout": "Grand Prix",
  "Sessions": [
    {"Type": "Qualify", "Players": [
      {"FullName": "Ann Alm", "Username": "ann", "Car": "BMW M4 DTM 2016", "Position": 1,
       "BestLapTime": -1000, "TotalTime": -1, "FinishStatus": "DidNotFinish",
       "RaceSessionLaps": [{"Time": 99000, "Valid": true, "Incidents": []}]},
      {"FullName": "Cy Cole", "Username": "cy", "Position": 2, "BestLapTime": 98000,
       "FinishStatus": "Disqualified", "RaceSessionLaps": []}]},
    {"Type": "Race", "Players": [
      {"FullName": "Ben Berg", "Username": "ben", "Car": "Audi RS 5 DTM 2016", "CarClass": "DTM",
       "Position": 1, "StartPosition": 1, "BestLapTime": 99500, "TotalTime": 0,
       "FinishStatus": "DidNotFinish", "RaceSessionLaps": [
         {"Time": 99500, "SectorTimes": [33000, 66000, 99500], "Valid": true,
          "PitStopOccured": false, "Incidents": [{"Type": 0, "Points": 2}]},
         {"Time": -1000, "SectorTimes": [34000, -1, -1], "Valid": true,
          "PitStopOccured": false, "Incidents": [{"Type": 7, "Points": 4}]}]},
      {"FullName": "", "Username": "ann", "Car": "BMW M4 DTM 2016", "CarClass": "DTM",
       "Position": 2, "StartPosition": 2, "BestLapTime": 98000, "TotalTime": 199000,
       "FinishStatus": "Finished", "RaceSessionLaps": [
         {"Time": 101000, "SectorTimes": [30000, 31000, 40000], "Valid": true,
          "PitStopOccured": true, "Incidents": [{"Type": 3, "Points": 1}]},
         {"Time": 98000, "Valid": false, "PitStopOccured": false}]},
      {"FullName": "Cy Cole", "Username": "cy", "Position": 3, "BestLapTime": 97000,
       "TotalTime": 198000, "FinishStatus": "Disqualified",
       "RaceSessionLaps": [{"Time": 100000}, {"Time": 98000}]},
      {"FullName": "Dee Dahl", "Position": 4, "TotalTime": 200000, "FinishStatus": "None",
       "RaceSessionLaps": [{"Time": 100000}, {"Time": 100000}]},
      {"FullName": "Eve Ek", "Position": 5, "TotalTime": -1, "RaceSessionLaps": []}]},
    {"Type": "Warmup", "Players": []}]
})";

TEST(RaceRoomResultsTest, ReadsEverySessionOfTheFile) {
  const ResultsFile results = Read(EVENT);
  ASSERT_EQ(results.status, ResultsStatus::Read);
  ASSERT_EQ(results.sessions.size(), 2u);  // the warm-up had no player
  const Session& qualifying = results.sessions[0];
  EXPECT_EQ(qualifying.kind, SessionKind::Qualifying);
  EXPECT_EQ(qualifying.indexInFile, 1);
  EXPECT_EQ(qualifying.game, "RaceRoom Racing Experience");
  EXPECT_EQ(qualifying.track, "Imola (Grand Prix)");
  EXPECT_EQ(qualifying.isoDate, "2018-02-04T01:45:25");
  EXPECT_EQ(qualifying.dateText, "/Date(1517708725069)/");
  // Outside a race only a disqualification counts, and he goes last.
  ASSERT_EQ(qualifying.results.size(), 2u);
  EXPECT_EQ(qualifying.results[0].name, "Ann Alm");
  EXPECT_EQ(qualifying.results[0].status, DriverStatus::Finished);
  EXPECT_EQ(qualifying.results[0].bestLapMs, 99000);
  EXPECT_EQ(qualifying.results[1].status, DriverStatus::Dq);

  const Session& race = results.sessions[1];
  EXPECT_EQ(race.kind, SessionKind::Race);
  EXPECT_EQ(race.indexInFile, 2);
  std::vector<std::string> order;
  for (const DriverResult& driver : race.results) order.push_back(driver.name);
  EXPECT_EQ(order, (std::vector<std::string>{"ann", "Dee Dahl", "Ben Berg", "Eve Ek", "Cy Cole"}));

  const DriverResult& ann = race.results[0];  // no full name: the user name
  EXPECT_EQ(ann.player, "ann");
  EXPECT_EQ(ann.carClass, "DTM");
  EXPECT_EQ(ann.classPosition, 1);
  EXPECT_EQ(ann.status, DriverStatus::Finished);
  EXPECT_EQ(ann.raceTimeMs, 199000);
  EXPECT_EQ(ann.grid, 2);
  EXPECT_EQ(ann.bestLapMs, 101000);  // the faster lap wasn't valid
  EXPECT_TRUE(ann.lapTimes[0].pit);
  EXPECT_EQ(ann.lapTimes[0].sectorsMs, (std::vector<std::optional<int32_t>>{30000, 31000, 40000}));

  EXPECT_EQ(race.results[1].status, DriverStatus::Dnf);  // "None"

  const DriverResult& ben = race.results[2];
  EXPECT_EQ(ben.status, DriverStatus::Dnf);
  EXPECT_EQ(ben.laps, 1);  // the lap in progress at the end has no time
  ASSERT_EQ(ben.lapTimes.size(), 2u);
  EXPECT_EQ(ben.lapTimes[1].ms, std::nullopt);
  // Sector times run from the lap's start: each sector's own is the difference.
  EXPECT_EQ(ben.lapTimes[0].sectorsMs, (std::vector<std::optional<int32_t>>{33000, 33000, 33500}));
  EXPECT_EQ(ben.lapTimes[1].sectorsMs,
            (std::vector<std::optional<int32_t>>{34000, std::nullopt, std::nullopt}));
  EXPECT_EQ(ben.classPosition, 2);

  EXPECT_EQ(race.results[3].status, DriverStatus::Dnf);  // no status written
  EXPECT_EQ(race.results[3].carClass, std::nullopt);
  EXPECT_EQ(race.results[4].status, DriverStatus::Dq);

  // Each of the server's incidents, by lap, with its points.
  ASSERT_EQ(race.incidents.size(), 3u);
  EXPECT_EQ(race.incidents[0].driver, "Ben Berg");
  EXPECT_EQ(race.incidents[0].lap, 1);
  EXPECT_EQ(race.incidents[0].strength, 2);
  EXPECT_EQ(race.incidents[0].other, std::nullopt);
  EXPECT_EQ(race.incidents[1].driver, "ann");
  EXPECT_EQ(race.incidents[1].lap, 1);
  EXPECT_EQ(race.incidents[2].driver, "Ben Berg");
  EXPECT_EQ(race.incidents[2].lap, 2);
  EXPECT_EQ(race.incidents[2].strength, 4);
}

TEST(RaceRoomResultsTest, SessionsWithoutPlayersAreAFileWithoutResults) {
  const ResultsFile results =
      Read(R"({"Track": "Imola", "Sessions": [{"Type": "Race", "Players": []}]})");
  EXPECT_EQ(results.status, ResultsStatus::NoDriver);
}

}  // namespace
}  // namespace pitboard
