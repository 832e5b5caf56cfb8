#include "formats/acc_client/acc_client_reader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "formats/json_kit/json_file.h"
#include "formats/kit/finish.h"
#include "formats/server_json/server_json_reader.h"

namespace pitboard {
namespace {

constexpr char REAL_FILE[] =
    "/examples/reallogs/clientjson/assettocorsa-competizione-client/race.json";

std::string RealFile() {
  std::ifstream in(std::string(PITBOARD_SOURCE_DIR) + REAL_FILE, std::ios::binary);
  EXPECT_TRUE(in);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// `text` as the game writes it: UTF-16 little endian without a byte order mark.
std::string Utf16(std::string_view text) {
  std::string bytes;
  for (const char c : text) bytes.append({c, '\0'});
  return bytes;
}

ResultsFile Read(std::string_view bytes) {
  ResultsFile results = ReadAccClientJson(bytes, "race.json", Windows1252());
  FinishResults(results);
  return results;
}

// A leaderboard line; `drivers` are {first, last, playerId} triples.
std::string Line(int carId, int laps, const std::vector<std::vector<std::string>>& drivers) {
  std::string text = "{\"car\": {\"carId\": " + std::to_string(carId) +
                     ", \"raceNumber\": " + std::to_string(carId + 10) +
                     ", \"carModel\": 1, \"cupCategory\": 2, \"drivers\": [";
  for (std::size_t i = 0; i < drivers.size(); ++i) {
    text += std::string(i ? ", " : "") + "{\"firstName\": \"" + drivers[i][0] +
            "\", \"lastName\": \"" + drivers[i][1] + "\", \"playerId\": \"" + drivers[i][2] + "\"}";
  }
  return text + "]}, \"timing\": {\"lapCount\": " + std::to_string(laps) +
         ", \"totalTime\": 1000, \"bestLap\": 90000}}";
}

std::string Lap(int carId, int driverId, int ms, int endMs, int flags = 0) {
  return "{\"carId\": " + std::to_string(carId) + ", \"driverId\": " + std::to_string(driverId) +
         ", \"lapTime\": " + std::to_string(ms) + ", \"splits\": [" + std::to_string(ms / 2) +
         ", " + std::to_string(ms - ms / 2) + "], \"flags\": " + std::to_string(flags) +
         ", \"timestampMS\": " + std::to_string(endMs) + ".0}";
}

std::string File(int sessionType, const std::vector<std::string>& lines,
                 const std::vector<std::string>& laps) {
  std::string text = "{\"sessionDef\": {\"sessionType\": " + std::to_string(sessionType) +
                     "}, \"snapShot\": {\"leaderBoardLines\": [";
  for (std::size_t i = 0; i < lines.size(); ++i) text += (i ? ", " : "") + lines[i];
  text += "]}, \"laps\": [";
  for (std::size_t i = 0; i < laps.size(); ++i) text += (i ? ", " : "") + laps[i];
  return text + "], \"points\": []}";
}

TEST(AccClientReaderTest, TheFirstBytesTellTheGamesOwnResultsFromTheServers) {
  struct Case {
    std::string head;
    bool taken;
  };
  const Case cases[] = {
      {Utf16("{\n    \"sessionDef\": {\n        \"dateHour\": 14"), true},
      {"{\"snapShot\": {\"leaderBoardLines\": []}}", true},
      {Utf16("{\"sessionType\": \"R\", \"sessionResult\": {\"leaderBoardLines\": []}}"), false},
      {"[{\"sessionDef\": {}}]", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsAccClientJson(c.head), c.taken) << c.head;
  // The game's own file holds the keys of a server's too: the servers' reader leaves it.
  EXPECT_FALSE(IsServerJson(RealFile().substr(0, 4096)));
}

// The real file: a 40-minute race of 16 crews, the player's car first with a
// lap more than the rest. Its `totalTime` would put the 8th car second; the
// laps' ends give the leaderboard's own order and the gaps between the cars.
TEST(AccClientReaderTest, TheRealRaceRanksByWhenEachCarEndedItsLastLap) {
  const ResultsFile file = Read(RealFile());
  ASSERT_EQ(file.status, ResultsStatus::Read) << file.problem;
  ASSERT_EQ(file.sessions.size(), 1u);
  const Session& race = file.sessions[0];
  EXPECT_EQ(race.kind, SessionKind::Race);
  EXPECT_EQ(race.game, "Assetto Corsa Competizione");
  ASSERT_EQ(race.results.size(), 16u);
  std::vector<int> numbers;
  for (const DriverResult& car : race.results) numbers.push_back(std::stoi(*car.vehicleNumber));
  EXPECT_EQ(numbers,
            (std::vector<int>{69, 63, 1, 2, 19, 82, 55, 333, 3, 88, 25, 39, 90, 26, 31, 15}));
  const DriverResult& winner = race.results[0];
  EXPECT_EQ(winner.name, "Rob R");  // his two driver slots are him
  EXPECT_EQ(winner.player, "S76561198378009674");
  EXPECT_TRUE(winner.drivers.empty());
  EXPECT_EQ(winner.laps, 23);
  EXPECT_EQ(winner.raceTimeMs, 2488608);  // the sum of his laps
  EXPECT_EQ(winner.bestLapMs, 100230);
  EXPECT_EQ(winner.bestLapNumber, 23);
  EXPECT_FALSE(winner.lapTimes[12].valid);  // flags 1: a cut
  EXPECT_TRUE(winner.lapTimes[9].pit);      // flags 9: a cut and into the pits
  EXPECT_EQ(winner.category, "Am");
  EXPECT_EQ(winner.lapsLed, 14);

  const DriverResult& second = race.results[1];
  EXPECT_EQ(second.name, "Mirko B / Christian E");
  EXPECT_EQ(second.player, std::nullopt);  // the computer's cars have the account "0"
  EXPECT_EQ(second.team, "GRT Grasser Racing Team");
  ASSERT_EQ(second.drivers.size(), 2u);
  EXPECT_EQ(second.drivers[0].laps + second.drivers[1].laps, 22);
  EXPECT_EQ(second.gapLaps, 1);
  EXPECT_EQ(race.results[2].intervalMs, 3963027 - 3945486);
  EXPECT_EQ(race.results[2].lapTimes[21].position, 3);  // behind #69 and #63
  EXPECT_EQ(race.results[15].laps, 21);
  for (const DriverResult& car : race.results) {
    EXPECT_EQ(car.status, DriverStatus::Finished) << car.name;
  }
}

// Laps join their car by carId whatever the order; a lap of a car the
// leaderboard lacks belongs to nobody; a car without laps ends no lap and
// doesn't finish; the leader's first lap starts the clock.
TEST(AccClientReaderTest, AMadeUpRaceTakesItsClockFromTheLeadersFirstLap) {
  const ResultsFile file = Read(
      File(10,
           {Line(7, 2, {{"Ann", "A", "S1"}}), Line(3, 2, {{"Bea", "B", "0"}, {"Cid", "C", "0"}}),
            Line(5, 0, {{"Dee", "D", "S4"}}), Line(7, 9, {{"Twice", "T", "S9"}})},
           {Lap(3, 0, 130000, 1130000), Lap(7, 0, 125000, 1125000), Lap(9, 0, 1000, 1000),
            Lap(7, 0, 100000, 1225000), Lap(3, 1, 95000, 1225500, 1)}));
  ASSERT_EQ(file.status, ResultsStatus::Read) << file.problem;
  const Session& race = file.sessions[0];
  ASSERT_EQ(race.results.size(), 3u);
  EXPECT_EQ(race.results[0].name, "Ann A");
  EXPECT_EQ(race.results[0].raceTimeMs, 225000);
  EXPECT_EQ(race.results[0].lapTimes[0].crossingMs, 125000);
  EXPECT_EQ(race.results[1].name, "Bea B / Cid C");
  EXPECT_EQ(race.results[1].raceTimeMs, 225500);  // Bea's lap 1 began before Ann's
  EXPECT_EQ(race.results[1].intervalMs, 500);
  EXPECT_EQ(race.results[1].lapTimes[0].crossingMs, 130000);
  EXPECT_EQ(race.results[1].lapTimes[0].position, 2);
  EXPECT_EQ(race.results[1].drivers[1].laps, 1);
  EXPECT_EQ(race.results[1].bestLapMs, 130000);  // the faster lap was cut
  EXPECT_EQ(race.results[2].name, "Dee D");
  EXPECT_EQ(race.results[2].status, DriverStatus::Dnf);
  EXPECT_EQ(race.results[2].player, "S4");
}

TEST(AccClientReaderTest, AQualifyingRanksByBestValidLapInUtf16) {
  const ResultsFile file = Read(Utf16(
      File(4, {Line(1, 1, {{"Ann", "A", "S1"}}), Line(2, 2, {{"Bea", "B", "S2"}})},
           {Lap(1, 0, 99000, 500000), Lap(2, 0, 98000, 501000, 1), Lap(2, 0, 98500, 600000)})));
  ASSERT_EQ(file.status, ResultsStatus::Read) << file.problem;
  const Session& qualifying = file.sessions[0];
  EXPECT_EQ(qualifying.kind, SessionKind::Qualifying);
  EXPECT_EQ(qualifying.results[0].name, "Bea B");
  EXPECT_EQ(qualifying.results[0].bestLapMs, 98500);
  EXPECT_EQ(qualifying.results[1].gapMs, 500);
}

TEST(AccClientReaderTest, FilesWithoutResultsSayWhy) {
  struct Case {
    std::string bytes;
    ResultsStatus status;
    std::string problem;
  };
  const std::string whole = File(10, {Line(1, 1, {{"Ann", "A", "S1"}})}, {});
  const Case cases[] = {
      {Utf16(whole.substr(0, whole.size() / 2)), ResultsStatus::NotResults,
       "Not a whole JSON file: it ends early (is the game still writing it?)."},
      {File(10, {}, {}), ResultsStatus::NoDriver,
       "No results: the file has no car on its leaderboard."},
      {"{\"sessionDef\": {\"sessionType\": 10}}", ResultsStatus::NotResults,
       "Not a results file: a JSON file without Assetto Corsa Competizione's own results "
       "(snapShot)."},
  };
  for (const Case& c : cases) {
    const ResultsFile file = Read(c.bytes);
    EXPECT_EQ(file.status, c.status) << c.bytes;
    EXPECT_EQ(file.problem, c.problem) << c.bytes;
    EXPECT_EQ(IsWholeJson(c.bytes),
              c.status != ResultsStatus::NotResults || c.problem.find("whole") == std::string::npos)
        << c.bytes;
  }
}

}  // namespace
}  // namespace pitboard
