#include "formats/sms_stats/sms_stats_reader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "formats/kit/finish.h"
#include "session/session_kind.h"

namespace pitboard {
namespace {

constexpr std::string_view COMMENTS =
    "// Persistent data for addon 'sms_stats', addon version 2.0\r\n"
    "// Automatically maintained by the addon, do not edit!\r\n\r\n";

std::string RealFile(const std::string& name) {
  std::ifstream in(std::string(PITBOARD_SOURCE_DIR) + "/examples/reallogs/sms/" + name,
                   std::ios::binary);
  EXPECT_TRUE(in) << name;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The real file `name` read and classified, as the entry gives it.
ResultsFile ReadRealFile(const std::string& name) {
  ResultsFile results = ReadSmsStats(RealFile(name), "sms_stats_data.json", Windows1252());
  FinishResults(results);
  return results;
}

TEST(SmsStatsReaderTest, TheFirstBytesTellAStatsFile) {
  struct Case {
    std::string head;
    bool taken;
  };
  const Case cases[] = {
      {std::string(COMMENTS) + "{\n  \"next_history_index\" : 23,\n  \"stats\" : {", true},
      {std::string(COMMENTS) + "{\n  \"stats\" : {\n    \"history\" : [", true},
      {"{\"stats\": {\"history\": []}}", true},
      {std::string(COMMENTS) + "{\n  \"next_hist", false},
      {std::string(COMMENTS), false},
      {"{\"sessionType\": \"R\", \"stats\": 1}", false},
      {"// a comment\n[Header]\r\nGame=GTR\r\n", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsSmsStats(c.head), c.taken) << c.head;
}

TEST(SmsStatsReaderTest, AFileThatIsNoWholeStatsFileSaysWhy) {
  struct Case {
    std::string bytes;
    ResultsStatus status;
    std::string problem;
  };
  const std::string cut =
      "Not a whole stats file: its JSON ends early (is the server still writing it?).";
  const Case cases[] = {
      {std::string(COMMENTS) + "{\"stats\" : {\"history\" : [{\"stages\" : {\"race1\"",
       ResultsStatus::NotResults, cut},
      {std::string(COMMENTS), ResultsStatus::NotResults, cut},
      {std::string(COMMENTS) + "{\"stats\" : {\"history\" : [}}", ResultsStatus::NotResults,
       "Not valid JSON: it breaks at line 4, column 26."},
      {std::string(COMMENTS) + "{\"stats\" : " + std::string(100, '['), ResultsStatus::NotResults,
       "Not a results file: its JSON nests too deep."},
      {"{\"next_history_index\" : 1}", ResultsStatus::NotResults,
       "Not a results file: a server stats file without the history of its events."},
      // Entries that never ran: no stages, empty ones, {} written for [].
      {std::string(COMMENTS) +
           R"({"stats" : {"history" : [{"stages" : {}}, {"members" : []},
               {"stages" : {"practice1" : {"results" : {}, "events" : {}}}}], "players" : {}}})",
       ResultsStatus::NoDriver, "No results: no stage of the file's events has a car."},
  };
  for (const Case& c : cases) {
    const ResultsFile results = ReadSmsStats(c.bytes, "sms_stats_data.json", Windows1252());
    EXPECT_EQ(results.status, c.status) << c.bytes;
    EXPECT_EQ(results.problem, c.problem) << c.bytes;
    EXPECT_TRUE(results.sessions.empty()) << c.bytes;
    EXPECT_EQ(IsWholeSmsStats(c.bytes), c.status != ResultsStatus::NotResults ||
                                            c.problem.starts_with("Not a results file: a"))
        << c.bytes;
  }
}

std::string_view StatusWord(DriverStatus status) {
  switch (status) {
    case DriverStatus::Finished:
      return "finished";
    case DriverStatus::Dnf:
      return "dnf";
    case DriverStatus::Dq:
      break;
  }
  return "dq";
}

// Each session as "kind game, track (event N): name laps, ..." in classification
// order, a race's statuses before the laps.
std::vector<std::string> Summaries(const ResultsFile& results) {
  std::vector<std::string> summaries;
  for (const Session& session : results.sessions) {
    std::string line = std::string(KindWord(session.kind)) + " " + session.game.value_or("?") +
                       ", " + session.track.value_or("?") + " (event " +
                       std::to_string(session.eventInFile) + "):";
    for (const DriverResult& driver : session.results) {
      line += " " + driver.name + " ";
      if (session.kind == SessionKind::Race) line += StatusWord(driver.status);
      line += std::to_string(driver.laps) + ",";
    }
    summaries.push_back(line);
  }
  return summaries;
}

TEST(SmsStatsReaderTest, RealFilesGiveEveryStageThatRanInOrder) {
  const ResultsFile results =
      ReadRealFile("projectcars2-server/multiple.races.from.modified.dsms_stats.lua.file.json");
  ASSERT_EQ(results.status, ResultsStatus::Read);
  const std::vector<std::string> expected = {
      "race Project CARS 2, Snetterton 100 (event 1): Aranel Ciryatan finished3, Zincau finished3,",
      "practice Project CARS 2, Knockhill International Reverse (event 7): EVOT3CH 1, WALL-E 2, "
      "Zincau 2, CursedJan 0, [ANV] Fatih C. (A) 0,",
      "race Project CARS 2, Knockhill International Reverse (event 8): CursedJan finished10, "
      "EVOT3CH finished10, Zincau finished10, [ANV] Fatih C. (A) dnf8, WALL-E dnf6,",
      "practice Project CARS 2, Cadwell Park Woodland (event 10): EVOT3CH 8, Zincau 2, CursedJan "
      "4, "
      "[ANV] Fatih C. (A) 9, WALL-E 3,",
      "race Project CARS 2, Cadwell Park Woodland (event 10): CursedJan finished10, Zincau "
      "finished9, "
      "EVOT3CH finished9, [ANV] Fatih C. (A) dnf8, WALL-E dnf5,",
  };
  EXPECT_EQ(Summaries(results), expected);
  // A disqualification outside a race holds; a non-finisher's TotalTime is no race time.
  EXPECT_EQ(results.sessions[1].results[4].status, DriverStatus::Dq);
  EXPECT_EQ(results.sessions[2].results[3].raceTimeMs, std::nullopt);
  EXPECT_EQ(results.sessions[2].results[0].raceTimeMs, 842013);
}

// A participant id given to a second driver, and a line without a name.
TEST(SmsStatsReaderTest, CarsAreTheirParticipantAndMemberAndNamedByTheMember) {
  const ResultsFile results =
      ReadRealFile("automobilista2/qualify.with.conflicting.participantids.json");
  ASSERT_EQ(results.status, ResultsStatus::Read);
  EXPECT_EQ(Summaries(results),
            std::vector<std::string>{
                "qualifying Automobilista 2, Interlagos_GP (event 1): Chris C 4, TechAde 7, "
                "Zsolt C 4, Rocco T 2, Matt M 2, darylldaz 5,"});
  const DriverResult& rocco = results.sessions[0].results[3];
  EXPECT_EQ(rocco.player, "76561198086161703");
  EXPECT_EQ(rocco.vehicle, "Ginetta G55 GT4");
  EXPECT_EQ(rocco.carClass, "GT4");
}

}  // namespace
}  // namespace pitboard
