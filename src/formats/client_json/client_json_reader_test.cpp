/*
 * Tests the client JSON reader from recognising a file's first bytes to the classified sessions.
 * Most cases go through Read, which adds FinishResults to the reader's own output, so positions,
 * gaps and best laps are checked as they stand after both steps. One race is written out inline so
 * its numbers can be followed by hand; the others use real logs from the source tree, which must
 * be present for the tests to pass.
 */
#include "formats/client_json/client_json_reader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "formats/json_kit/json_file.h"
#include "formats/kit/finish.h"

namespace pitboard {
namespace {

std::string RealFile(const std::string& name) {
  std::ifstream in(std::string(PITBOARD_SOURCE_DIR) + "/examples/reallogs/clientjson/" + name,
                   std::ios::binary);
  // A missing file is reported by name here, but the test goes on with an empty string.
  EXPECT_TRUE(in) << name;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

ResultsFile Read(std::string_view bytes) {
  ResultsFile results = ReadClientJson(bytes, "race_out.json", Windows1252());
  // ReadClientJson leaves fields such as bestLapMs and gapMs unset; the tests below need them
  // filled in.
  FinishResults(results);
  return results;
}

std::vector<std::string> Names(const Session& session) {
  std::vector<std::string> names;
  for (const DriverResult& driver : session.results) names.push_back(driver.name);
  return names;
}

TEST(ClientJsonReaderTest, TheFirstBytesTellAssettoCorsasOwnResults) {
  // The head may stop anywhere, even right after a key, and one of the known keys is enough. The
  // last case holds such a key but has an array as its root.
  EXPECT_TRUE(
      IsClientJson("{\n\t\"track\": \"imola\",\n\t\"players\": [], \"number_of_sessions\""));
  EXPECT_TRUE(IsClientJson("{\"sessions\": [{\"lapstotal\": [1]"));
  EXPECT_FALSE(IsClientJson("{\"track\": \"imola\", \"players\": []"));
  EXPECT_FALSE(IsClientJson("[{\"number_of_sessions\": 1}]"));
}

// A race: the order comes from the laps (more laps, then less time), the best
// lap from the laps rather than from the file's wrong `bestLaps`; a lap with
// cuts is no best lap and the car's cuts are counted.
TEST(ClientJsonReaderTest, ARaceIsClassifiedFromItsLaps) {
  // Bea's laps add up to 100000 + 99000 = 199000 ms and Ann's to 100500 + 99000 = 199500, so Bea
  // wins by 500. Cid has one lap fewer. Dee has no lap at all and is kept only because
  // `raceResult` lists car 3; the -1 in that list adds no car.
  const ResultsFile file = Read(R"({"track": "monza", "number_of_sessions": 1,
    "players": [{"name": "Ann", "car": "ks_ferrari"}, {"name": "Bea", "car": "ks_audi"},
                {"name": "Cid", "car": "ks_bmw"}, {"name": "Dee", "car": "ks_bmw"}],
    "sessions": [{"type": 3, "lapstotal": [2, 2, 1, 0],
      "laps": [{"lap": 0, "car": 1, "time": 100000, "sectors": [50000, 50000], "cuts": 0, "tyre": "M"},
               {"lap": 0, "car": 0, "time": 100500, "cuts": 2},
               {"lap": 1, "car": 1, "time": 99000, "cuts": 1},
               {"lap": 1, "car": 0, "time": 99000, "cuts": 0},
               {"lap": 0, "car": 2, "time": 120000}],
      "bestLaps": [{"car": 0, "time": 4000000, "lap": 1}],
      "raceResult": [1, 0, 2, -1, 3]}]})");
  ASSERT_EQ(file.status, ResultsStatus::Read) << file.problem;
  ASSERT_EQ(file.sessions.size(), 1u);
  const Session& race = file.sessions[0];
  EXPECT_EQ(race.kind, SessionKind::Race);
  EXPECT_EQ(race.game, "Assetto Corsa");
  EXPECT_EQ(race.track, "Monza");  // the game's name for its id
  EXPECT_EQ(Names(race), (std::vector<std::string>{"Bea", "Ann", "Cid", "Dee"}));
  const std::vector<DriverResult>& r = race.results;
  EXPECT_EQ(r[0].raceTimeMs, 199000);
  EXPECT_EQ(r[0].bestLapMs, 100000);  // lap 2 had a cut
  EXPECT_EQ(r[0].cuts, 1);
  EXPECT_EQ(r[0].lapTimes[0].compound, "M");
  EXPECT_EQ(r[0].lapTimes[0].sectorsMs.size(), 2u);
  EXPECT_EQ(r[1].gapMs, 500);
  // Ann's first lap had two cuts, which leaves her second. The 4000000 in `bestLaps` is ignored
  // because she has laps of her own.
  EXPECT_EQ(r[1].bestLapMs, 99000);
  EXPECT_EQ(r[1].cuts, 2);
  EXPECT_EQ(r[1].vehicle, "ks_ferrari");
  EXPECT_EQ(r[2].gapLaps, 1);
  EXPECT_EQ(r[2].cuts, std::nullopt);  // the file counts no cuts for it
  EXPECT_EQ(r[3].status, DriverStatus::Dnf);
  // Bea ends lap 1 at 100000 against Ann's 100500, and lap 2 at 199000 against 199500.
  EXPECT_EQ(r[0].lapsLed, 2);
}

TEST(ClientJsonReaderTest, RealFiles) {
  const ResultsFile quick = Read(RealFile("assettocorsa/offline_quick_race_session.json"));
  ASSERT_EQ(quick.status, ResultsStatus::Read) << quick.problem;
  const Session& quickRace = quick.sessions.at(0);
  ASSERT_EQ(quickRace.results.size(), 12u);
  EXPECT_EQ(quickRace.results[0].name, "Alex Cardinali");
  EXPECT_EQ(quickRace.results[1].name, "David Lewis");
  EXPECT_EQ(quickRace.results[0].bestLapMs, 142660);

  const ResultsFile weekend = Read(RealFile("assettocorsa/qualify.and.race.json"));
  ASSERT_EQ(weekend.status, ResultsStatus::Read) << weekend.problem;
  ASSERT_EQ(weekend.sessions.size(), 2u);
  const Session& qualifying = weekend.sessions[0];
  EXPECT_EQ(qualifying.kind, SessionKind::Qualifying);
  // In qualifying, a car with neither a lap nor a best time is left out, while the race below
  // keeps all 21, the last with no laps.
  EXPECT_EQ(qualifying.results.size(), 20u);  // one car set no time
  EXPECT_EQ(qualifying.results[0].name, "Petr Dolezal");
  EXPECT_EQ(qualifying.results[0].bestLapMs, 139291);  // a session without laps: `bestLaps`
  const Session& race = weekend.sessions[1];
  ASSERT_EQ(race.results.size(), 21u);
  EXPECT_EQ(race.results.back().status, DriverStatus::Dnf);
  EXPECT_EQ(race.results.back().laps, 0);

  const ResultsFile tyres = Read(RealFile("assettocorsa/tyre.info.json"));
  ASSERT_EQ(tyres.status, ResultsStatus::Read) << tyres.problem;
  ASSERT_EQ(tyres.sessions.size(), 3u);
  EXPECT_EQ(tyres.sessions[0].kind, SessionKind::Practice);
  EXPECT_EQ(tyres.sessions[2].results[0].lapTimes[0].compound, "H");
  EXPECT_EQ(tyres.sessions[2].results[0].cuts, 0);

  const ResultsFile none = Read(RealFile("assettocorsa/nosessions.json"));
  // The root key is there, so this is a results file without a driver and not a foreign one.
  EXPECT_EQ(none.status, ResultsStatus::NoDriver);
  EXPECT_EQ(none.problem.rfind("No results: ", 0), 0u) << none.problem;
}

TEST(ClientJsonReaderTest, FilesThatArentWholeSayWhy) {
  const std::string whole = RealFile("assettocorsa/offline_quick_race_session.json");
  const ResultsFile cut = Read(whole.substr(0, whole.size() / 2));
  EXPECT_EQ(cut.status, ResultsStatus::NotResults);
  EXPECT_NE(cut.problem.find("ends early"), std::string::npos) << cut.problem;
  EXPECT_FALSE(IsWholeJson(whole.substr(0, whole.size() / 2)));
  EXPECT_TRUE(IsWholeJson(whole));
  // Whole JSON with a track and sessions, yet without `number_of_sessions` at its root it isn't
  // taken for a results file.
  const ResultsFile other = Read("{\"track\": \"monza\", \"sessions\": []}");
  EXPECT_EQ(other.status, ResultsStatus::NotResults);
  EXPECT_NE(other.problem.find("race_out.json"), std::string::npos) << other.problem;
}

}  // namespace
}  // namespace pitboard
