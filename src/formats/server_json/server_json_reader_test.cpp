/*
 * Checks how server results files are recognised from their first bytes, how unusable files are
 * refused, and what the real example files yield. The small cases are written inline and go
 * straight to IsServerJson or ReadServerJson; the larger ones are loaded from the example folder
 * below PITBOARD_SOURCE_DIR. Sessions are compared just as ReadServerJson returns them, with no
 * finishing step in between, so the expected orders and names are the reader's own.
 */
#include "formats/server_json/server_json_reader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace pitboard {
namespace {

// Widens each character to two bytes, low byte first, which is right only for ASCII. No byte order
// mark is written, so the case using it needs the encoding to be told from the bytes alone.
std::string Utf16Le(std::string_view ascii) {
  std::string bytes;
  // The braces append exactly two characters; a string literal would end at its zero byte and lose
  // it.
  for (const char c : ascii) bytes.append({c, '\0'});
  return bytes;
}

// Binary mode keeps the zero bytes and line ends of the file as they are. A file that can't be
// opened fails the expectation but doesn't stop here: the caller gets an empty string, which then
// reads as a file that ends early.
std::string RealFile(const std::string& name) {
  std::ifstream in(std::string(PITBOARD_SOURCE_DIR) + "/examples/reallogs/serverjson/" + name,
                   std::ios::binary);
  EXPECT_TRUE(in) << name;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(ServerJsonReaderTest, TheFirstBytesTellTheServersResults) {
  struct Case {
    std::string head;
    bool taken;
  };
  const Case cases[] = {
      {Utf16Le("{\n  \"sessionType\": \"R\",\n  \"trackName\": \"mon"), true},
      {"\xEF\xBB\xBF{\"TrackName\": \"monza\", \"TrackConfig\": \"\", \"Type\": \"RACE\"", true},
      {"  {\"Server\":\"x\",\"Time\":\"\\/Date(1)\\/\",\"Sessions\" : [{\"Type\":\"Race\"", true},
      // Laps first, cut off inside one.
      {"{\"laps\": [{\"carId\": 1001, \"isValidForBest\": true, \"lapt", true},
      {"{\"Sessions\": 1}", true},
      // Pitboard's own document, a league's JSON, the keys as mere text, no object.
      {"{\"events\":[\n{\"game\":\"Assetto Corsa\",\"sessions\":[", false},
      {"{\"league\": \"Cup\", \"rounds\": [{\"name\": \"sessionType\"}]}", false},
      {"[{\"sessionType\": \"R\"}]", false},
      {"[Header]\r\nGame=RACE 07\r\n\"Sessions\": 1", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsServerJson(c.head), c.taken) << c.head;
}

TEST(ServerJsonReaderTest, AFileThatIsNoWholeResultsSaysWhy) {
  struct Case {
    std::string bytes;
    ResultsStatus status;
    std::string problem;
  };
  // Shared by a file cut inside a value and by an empty one: both count as ending early.
  const std::string cut = "Not a whole JSON file: it ends early (is the server still writing it?).";
  // The order of the checks shows here. A hundred open brackets also end early, yet the depth is
  // what gets reported. A lone "sessionType" is enough for the first bytes but not for the reader,
  // while "Result" and "Laps" with empty lists are accepted as results that merely lack a car. The
  // column counts from 1: two spaces, then the brace at 3, the key from 4 to 9, the colon at 10,
  // and the bare word breaks at 12.
  const Case cases[] = {
      {R"({"sessionType": "R", "sessionResult": {"leaderBoardLines": [{"car": )",
       ResultsStatus::NotResults, cut},
      {"", ResultsStatus::NotResults, cut},
      {"{\"Sessions\": [\n  {\"Type\": Race}]}", ResultsStatus::NotResults,
       "Not valid JSON: it breaks at line 2, column 12."},
      {"{\"Sessions\": " + std::string(100, '['), ResultsStatus::NotResults,
       "Not a results file: its JSON nests too deep."},
      {R"({"events": [], "sessionType": "R"})", ResultsStatus::NotResults,
       "Not a results file: a JSON file without the results of an Assetto Corsa Competizione, "
       "Assetto Corsa or RaceRoom server."},
      {R"({"Result": [], "Laps": []})", ResultsStatus::NoDriver,
       "No results: the file has no car in any session."},
  };
  for (const Case& c : cases) {
    const ResultsFile results = ReadServerJson(c.bytes, "x.json", Windows1252());
    EXPECT_EQ(results.status, c.status) << c.bytes;
    EXPECT_EQ(results.problem, c.problem) << c.bytes;
    EXPECT_TRUE(results.sessions.empty()) << c.bytes;
  }
}

// The real files: how many sessions and cars, who won each session, and the
// shapes each file shows.
TEST(ServerJsonReaderTest, ReadsTheRealFiles) {
  // `cars` and `winners` run in parallel, one element a session, so a new case needs both at the
  // same length; the length of `cars` is also the expected number of sessions.
  struct Case {
    std::string file;
    std::vector<std::size_t> cars;  // a session
    std::vector<std::string> winners;
  };
  const Case cases[] = {
      {"acc/191003_235558_R.json", {3}, {"Andrea Mel"}},
      {"acc/race.modified.with.swaps.json", {3}, {"Andrea Mel / Second Driver"}},
      {"ac/2015_10_17_9_49_RACE.json", {13}, {"Andrea Sorlini"}},
      {"ac/2019_2_15_21_16_RACE.json", {2}, {"Joseph Elton"}},
      {"raceroom/qualify.and.race.json", {4, 4}, {"nois oh", "chin matsuo"}},
      {"raceroom/log.with.incidents.json",
       {17, 17, 17},
       {"Vinny Roberts", "Vinny Roberts", "Magnus Stjerneby"}},
  };
  for (const Case& c : cases) {
    const ResultsFile results = ReadServerJson(RealFile(c.file), c.file, Windows1252());
    ASSERT_EQ(results.status, ResultsStatus::Read) << c.file << ": " << results.problem;
    // Must stop the test on a mismatch, because the loop below indexes the sessions by the
    // expected count.
    ASSERT_EQ(results.sessions.size(), c.cars.size()) << c.file;
    for (std::size_t i = 0; i < c.cars.size(); ++i) {
      EXPECT_EQ(results.sessions[i].results.size(), c.cars[i]) << c.file;
      // `at` throws for a session without results, where plain indexing would be undefined.
      EXPECT_EQ(results.sessions[i].results.at(0).name, c.winners[i]) << c.file;
    }
  }
}

TEST(ServerJsonReaderTest, TheRealRaceRoomRaceKeepsEachIncidentsKind) {
  const ResultsFile results =
      ReadServerJson(RealFile("raceroom/log.with.incidents.json"), "log.json", Windows1252());
  ASSERT_EQ(results.status, ResultsStatus::Read);
  // The third of the file's three sessions.
  const Session& race = results.sessions.at(2);
  std::map<IncidentKind, int> kinds;
  // A kind seen for the first time starts at zero, so the counts need no setup.
  for (const Incident& incident : race.incidents) ++kinds[incident.kind];
  // The five counts below add up to this total, 84 + 10 + 20 + 8 + 2 = 124, so an incident that
  // moves to another kind changes at least one of them.
  EXPECT_EQ(race.incidents.size(), 124u);
  EXPECT_EQ(kinds[IncidentKind::OffTrack], 84);
  EXPECT_EQ(kinds[IncidentKind::LostControl], 10);
  EXPECT_EQ(kinds[IncidentKind::ObjectContact], 20);
  EXPECT_EQ(kinds[IncidentKind::CarContact], 8);
  EXPECT_EQ(kinds[IncidentKind::Other], 2);
}

TEST(ServerJsonReaderTest, TheRealAccFileInUtf16ReadsAsItsUtf8Copy) {
  const ResultsFile utf16 =
      ReadServerJson(RealFile("acc/191003_235558_R.json"), "R.json", Windows1252());
  const ResultsFile utf8 =
      ReadServerJson(RealFile("acc/race.modified.with.swaps.json"), "R.json", Windows1252());
  ASSERT_EQ(utf16.status, ResultsStatus::Read);
  ASSERT_EQ(utf8.status, ResultsStatus::Read);
  // The second car is compared because the winner's name differs between the two files: the
  // modified one adds a second driver to it.
  const DriverResult& second16 = utf16.sessions[0].results[1];
  const DriverResult& second8 = utf8.sessions[0].results[1];
  EXPECT_EQ(second16.name, "Alberto For");
  EXPECT_EQ(second16.raceTimeMs, second8.raceTimeMs);
  // Equal lengths come first, since the loop indexes both lists by the length of one.
  ASSERT_EQ(second16.lapTimes.size(), second8.lapTimes.size());
  for (std::size_t i = 0; i < second16.lapTimes.size(); ++i) {
    EXPECT_EQ(second16.lapTimes[i].ms, second8.lapTimes[i].ms) << i;
    EXPECT_EQ(second16.lapTimes[i].sectorsMs, second8.lapTimes[i].sectorsMs) << i;
  }
}

}  // namespace
}  // namespace pitboard
