/*
 * Checks the reader on heads of files, on one real race, on a made-up multiclass race and on input
 * that gives no results. Read passes the reader's output through FinishResults, so the tests see
 * places and gaps as they stand after both steps. The real race takes its expected places from the
 * same bytes, parsed a second time without the reader.
 */
#include "formats/second_monitor/second_monitor_reader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "formats/kit/finish.h"
#include "formats/server_json/server_json_reader.h"

namespace pitboard {
namespace {

std::string RealFile() {
  // Opened as binary so that no line end is translated and the reader gets the file's own bytes.
  std::ifstream in(std::string(PITBOARD_SOURCE_DIR) +
                       "/examples/reallogs/clientjson/automobilista2-secondmonitor/race.json",
                   std::ios::binary);
  EXPECT_TRUE(in);
  // The {} is the end-of-stream iterator; a file that didn't open gives no bytes, after the failed
  // check above.
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// SecondMonitorExport fills in only what it reads, such as `gridAsRead` and `statusAsRead`, and
// sets no position, so a test that skipped FinishResults couldn't rely on the places checked
// below.
ResultsFile Read(std::string_view bytes) {
  ResultsFile results = ReadSecondMonitorJson(bytes, "race.json", Windows1252());
  FinishResults(results);
  return results;
}

TEST(SecondMonitorReaderTest, TheFirstBytesTellAnExport) {
  struct Case {
    std::string head;
    bool taken;
  };
  // The first head stops after a comma and has just one of the two keys: a head needn't be whole
  // JSON, and either key is enough. An array around the object, or `Drivers` alone, isn't.
  const Case cases[] = {
      {"{\n  \"SessionRunTime\": \"2023-06-12T18:49:59.4261963-07:00\",", true},
      {"{\"Simulator\": \"AMS 2\", \"Drivers\": []}", true},
      {"[{\"Simulator\": \"AMS 2\"}]", false},
      {"{\"Drivers\": []}", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsSecondMonitorJson(c.head), c.taken) << c.head;
  // A driver's FinishStatus is a key of RaceRoom's server results too.
  EXPECT_FALSE(IsServerJson(
      "{\"SessionRunTime\": \"x\", \"Drivers\": [{\"Laps\": [], \"FinishStatus\": \"None\"}]}"));
}

// The real race: 23 drivers of one class. More laps first, then the gap to the
// player, gives the export's own FinishingPosition to every driver, which isn't
// read; the sum of the lap times wouldn't (SGETI's pit laps hold their stops twice).
TEST(SecondMonitorReaderTest, TheRealRaceRanksAsTheExportDoes) {
  const std::string bytes = RealFile();
  const ResultsFile file = Read(bytes);
  ASSERT_EQ(file.status, ResultsStatus::Read) << file.problem;
  ASSERT_EQ(file.sessions.size(), 1u);
  const Session& race = file.sessions[0];
  EXPECT_EQ(race.kind, SessionKind::Race);
  EXPECT_EQ(race.game, "AMS 2");
  EXPECT_EQ(race.track, "Gateway (WWT Raceway Road Course (Short))");
  EXPECT_NEAR(race.trackLength.value_or(0), 2599.96, 0.01);
  // A run time such as "2023-06-12T18:49:59.4261963-07:00" is cut to 19 characters, which drops
  // the fraction and the offset and leaves the local time unconverted.
  EXPECT_EQ(race.isoDate, "2023-06-12T18:49:59");
  ASSERT_EQ(race.results.size(), 23u);
  const nlohmann::json document = nlohmann::json::parse(bytes);
  for (const nlohmann::json& driver : document["Drivers"]) {
    const std::string name = driver["DriverLongName"];
    // Looked up by name, because the results are in ranked order and the document's drivers
    // needn't be.
    const auto result = std::find_if(race.results.begin(), race.results.end(),
                                     [&](const DriverResult& r) { return r.name == name; });
    ASSERT_NE(result, race.results.end()) << name;
    EXPECT_EQ(result->position, driver["FinishingPosition"].get<int>()) << name;
    EXPECT_EQ(result->gridAsRead, driver["InitialPosition"].get<int>()) << name;
    EXPECT_EQ(result->status, DriverStatus::Finished) << name;
  }
  const DriverResult& winner = race.results[0];
  EXPECT_EQ(winner.name, "Theoloop");
  EXPECT_EQ(winner.vehicle, "Copa Montana");
  EXPECT_EQ(winner.carClass, std::nullopt);  // IsMultiClass false
  EXPECT_EQ(winner.laps, 45);
  // Once one driver has a gap, and the player's own counts as 0, SetGapsToLeader drops the lap
  // sums of all drivers.
  EXPECT_EQ(winner.raceTimeMs, std::nullopt);
  EXPECT_EQ(winner.lapTimes[0].ms, 69013);
  // The sectors add up to 69012, 1 ms less than the lap time: each span is converted by itself,
  // and the lap time isn't built from them.
  EXPECT_EQ(winner.lapTimes[0].sectorsMs,
            (std::vector<std::optional<int32_t>>{26992, 23760, 18260}));
  EXPECT_FALSE(winner.lapTimes[0].valid);
  EXPECT_EQ(std::count_if(winner.lapTimes.begin(), winner.lapTimes.end(),
                          [](const LapResult& lap) { return lap.pit; }),
            2);
  // Gaps to the player are negative for cars ahead of him: -56952 less the leader's -59487 is
  // 2535.
  EXPECT_EQ(race.results[1].gapMs, 59487 - 56952);
  EXPECT_EQ(race.results[8].name, "obscurehifi");  // the player: 7.270 behind the 8th
  EXPECT_EQ(race.results[8].intervalMs, 7270);
  EXPECT_EQ(race.results[9].gapLaps, 1);
}

// Without gaps to the player a race time is the sum of the laps, each at its
// number whatever the order; a lap without a time leaves none; Dq, Finished
// false and true as written; classes only in a multiclass session.
TEST(SecondMonitorReaderTest, AMadeUpMulticlassRaceReadsStatusesClassesAndLapNumbers) {
  // Ann's lap 2 comes first: it grows her list to two entries and fills index 1, and lap 1 then
  // fills the blank at index 0. Both numbers are within the limit of twice the laps given, 4 here.
  const ResultsFile file = Read(R"({"SessionType": "Race", "Simulator": "rFactor 2",
    "IsMultiClass": true, "Drivers": [
    {"DriverLongName": "Ann", "ClassName": "GT3", "TotalLaps": 2, "Finished": true,
     "Laps": [{"LapNumber": 2, "LapTime": "00:01:40", "IsValid": true},
              {"LapNumber": 1, "LapTime": "00:01:50.5000000", "IsValid": true, "IsPitLap": true}]},
    {"DriverLongName": "Bea", "ClassName": "GT4", "TotalLaps": 2, "FinishStatus": "Dq",
     "Laps": [{"LapNumber": 1, "LapTime": "00:01:30"}, {"LapNumber": 2, "LapTime": "00:01:30"}]},
    {"DriverLongName": "Cid", "ClassName": "GT4", "TotalLaps": 2, "Finished": false,
     "Laps": [{"LapNumber": 1, "LapTime": "00:01:30"}, {"LapNumber": 2, "LapTime": "00:01:30"}]},
    {"DriverId": "dee", "ClassName": "GT4", "TotalLaps": 1, "Finished": true,
     "Laps": [{"LapNumber": 1, "LapTime": "00:00:00"}]}]})");
  ASSERT_EQ(file.status, ResultsStatus::Read) << file.problem;
  const Session& race = file.sessions[0];
  EXPECT_EQ(race.game, "rFactor 2");
  std::vector<std::string> order;
  for (const DriverResult& driver : race.results) order.push_back(driver.name);
  // Cid's laps sum to 180000, less than Ann's 210500, yet as a Dnf he ranks behind her at equal
  // laps. Bea has the same sum as Cid and comes last as a Dq.
  EXPECT_EQ(order, (std::vector<std::string>{"Ann", "Cid", "dee", "Bea"}));
  // 110500 for lap 1 plus 100000 for lap 2.
  EXPECT_EQ(race.results[0].raceTimeMs, 210500);
  EXPECT_TRUE(race.results[0].lapTimes[0].pit);
  // Counted from 1, unlike the index into `lapTimes`.
  EXPECT_EQ(race.results[0].bestLapNumber, 2);
  EXPECT_EQ(race.results[1].status, DriverStatus::Dnf);
  EXPECT_EQ(race.results[2].status, DriverStatus::Finished);  // as written, without a lap time
  // "00:00:00" isn't above 0, so the lap has no time and LapSum gives none.
  EXPECT_EQ(race.results[2].raceTimeMs, std::nullopt);
  EXPECT_EQ(race.results[3].status, DriverStatus::Dq);
  EXPECT_EQ(race.results[1].carClass, "GT4");
  EXPECT_EQ(race.results[1].classPosition, 1);
}

TEST(SecondMonitorReaderTest, ExportsWithoutResultsSayWhy) {
  struct Case {
    std::string bytes;
    ResultsStatus status;
    std::string problem;
  };
  // The first is cut off, so the stream itself fails. In the second `Drivers` is there but has no
  // element: the root keys are found, and the status is NoDriver. The third has a key that marks
  // an export's head, yet lacks both root keys that Found needs.
  const Case cases[] = {
      {"{\"SessionType\": \"Race\", \"Simulator\": \"AMS 2\", \"Drivers\": [{\"Driv",
       ResultsStatus::NotResults,
       "Not a whole JSON file: it ends early (is it still being exported?)."},
      {"{\"SessionType\": \"Race\", \"Simulator\": \"AMS 2\", \"Drivers\": {}}",
       ResultsStatus::NoDriver, "No results: the export has no driver."},
      {"{\"SessionRunTime\": \"2023-06-12T18:49:59\"}", ResultsStatus::NotResults,
       "Not a results file: a JSON file without Second Monitor's Drivers and Simulator."},
  };
  for (const Case& c : cases) {
    const ResultsFile file = Read(c.bytes);
    EXPECT_EQ(file.status, c.status) << c.bytes;
    EXPECT_EQ(file.problem, c.problem) << c.bytes;
  }
}

}  // namespace
}  // namespace pitboard
