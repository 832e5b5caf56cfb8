/*
 * Checks the iRacing reader on JSON put together by Row and SessionOf and on real files from the
 * examples folder. Read runs ReadIracingJson and then FinishResults, so ranks, gaps and statuses
 * are those of the finished results. The small files each aim at a rule, such as order, classes,
 * teams or problems; the real ones check that the rules hold together on full data.
 */
#include "formats/iracing/iracing_reader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "formats/json_kit/json_file.h"
#include "formats/kit/finish.h"

namespace pitboard {
namespace {

// Opened as binary, so the reader gets the file's bytes unchanged. A file that can't be opened
// fails the check here and gives an empty text, on which the caller's status check fails too.
std::string RealFile(const std::string& name) {
  std::ifstream in(std::string(PITBOARD_SOURCE_DIR) + "/examples/reallogs/iracing/" + name,
                   std::ios::binary);
  EXPECT_TRUE(in) << name;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

ResultsFile Read(std::string_view bytes) {
  ResultsFile results = ReadIracingJson(bytes, "results.json", Windows1252());
  FinishResults(results);
  return results;
}

// The names in the order of the results, so that one comparison checks a whole ranking.
std::vector<std::string> Names(const Session& session) {
  std::vector<std::string> names;
  for (const DriverResult& driver : session.results) names.push_back(driver.name);
  return names;
}

// A row of `results[]` with the keys every row has.
std::string Row(const std::string& name, int laps, int interval, int reasonOut,
                const std::string& more = "") {
  // The id is 1000 + laps, so a driver with 5 laps is player "1005" and drivers with equal laps
  // share an id. finish_position is 0 in every row, so it can't be what gives an expected order.
  // `more` is raw JSON put before the closing brace and must begin with a comma.
  return "{\"cust_id\": " + std::to_string(1000 + laps) + ", \"display_name\": \"" + name +
         "\", \"laps_complete\": " + std::to_string(laps) +
         ", \"interval\": " + std::to_string(interval) +
         ", \"reason_out_id\": " + std::to_string(reasonOut) + ", \"reason_out\": \"" +
         (reasonOut == 0 ? "Running" : "Out") + "\", \"finish_position\": 0" + more + "}";
}

// `rows` are complete JSON objects and are joined unchanged. The tests below expect type 6 to be a
// race and type 4 a qualifying session.
std::string SessionOf(int number, int type, const std::vector<std::string>& rows) {
  std::string text = "{\"simsession_number\": " + std::to_string(number) +
                     ", \"simsession_type\": " + std::to_string(type) + ", \"results\": [";
  for (std::size_t i = 0; i < rows.size(); ++i) text += (i ? ", " : "") + rows[i];
  return text + "]}";
}

// The head may break off anywhere, so it needn't be valid JSON. A blank before the brace is fine,
// but an array is refused even when it holds the right key.
TEST(IracingReaderTest, TheFirstBytesTellIracingsResults) {
  struct Case {
    std::string head;
    bool taken;
  };
  const Case cases[] = {
      {"{\"subsession_id\": 45243121, \"season_id\": 3", true},
      {" {\"type\": \"event_result\", \"data\": {\"subsession", true},
      {"{\"session_results\": [{\"simsession_number\"", true},
      {"[{\"subsession_id\": 1}]", false},
      {"{\"sessionType\": \"R\", \"trackName\": \"monza\"", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsIracingJson(c.head), c.taken) << c.head;
}

// The download's form, the race stored before the qualifying: sessions run in
// the order of simsession_number; finishers at equal laps rank by their
// interval, never by the file's own positions.
TEST(IracingReaderTest, SessionsRunInTheirNumbersOrderAndFinishersRankByInterval) {
  // Each row aims at one rule: rows are out of order, an interval of -1 gives no time, and Eve and
  // Fay have enough laps to rank third and fourth if they weren't disqualified.
  const std::string race = SessionOf(
      0, 6,
      {Row("Dee", 3, -1, 32, ", \"starting_position\": 0"),
       Row("Bea", 5, 12345, 0, ", \"starting_position\": 2, \"incidents\": 4"),
       Row("Cid", 4, -1, 0, ", \"starting_position\": -1"),
       Row("Ann", 5, 0, 0, ", \"starting_position\": 1, \"best_lap_time\": 905555"),
       Row("Eve", 5, 100, 29, ", \"reason_out\": \"Disqualified\""), Row("Fay", 5, 200, 34),
       Row("Gil", 5, 2, 0, ", \"livery\": {\"car_number\": \"015\"}")});
  const std::string qualifying =
      SessionOf(-1, 4, {Row("Ann", 2, 0, 0, ", \"best_lap_time\": 901234"), Row("Bea", 0, -1, 0)});
  const ResultsFile file = Read(
      "{\"type\": \"event_result\", \"data\": {\"start_time\": \"2024-03-02T19:00:00Z\", "
      "\"track\": {\"track_name\": \"Spa\", \"config_name\": \"GP\"}, \"session_results\": [" +
      race + ", " + qualifying + "]}}");
  ASSERT_EQ(file.status, ResultsStatus::Read) << file.problem;
  ASSERT_EQ(file.sessions.size(), 2u);
  // Number -1 runs before number 0, though the file stores it second.
  const Session& q = file.sessions[0];
  EXPECT_EQ(q.kind, SessionKind::Qualifying);
  EXPECT_EQ(q.game, "iRacing");
  EXPECT_EQ(q.track, "Spa (GP)");
  EXPECT_EQ(q.isoDate, "2024-03-02T19:00:00");
  // Times count in 1/10000 s: 901234 is 90123.4 ms, rounded to 90123.
  EXPECT_EQ(q.results[0].bestLapMs, 90123);
  // Bea did no lap in qualifying, yet that alone doesn't make her a retirement.
  EXPECT_EQ(q.results[1].status, DriverStatus::Finished);
  const Session& r = file.sessions[1];
  EXPECT_EQ(r.kind, SessionKind::Race);
  // Ann, Gil and Bea did 5 laps with intervals 0, 2 and 12345; Cid follows a lap down, then Dee,
  // who retired. The disqualified come last, despite their 5 laps.
  EXPECT_EQ(Names(r), (std::vector<std::string>{"Ann", "Gil", "Bea", "Cid", "Dee", "Eve", "Fay"}));
  // The rows hold intervals but no total time, so not even the winner has a race time.
  EXPECT_EQ(r.results[0].raceTimeMs, std::nullopt);
  EXPECT_EQ(r.results[0].bestLapMs, 90556);  // 1/10000 s, rounded
  EXPECT_EQ(r.results[0].player, "1005");
  EXPECT_EQ(r.results[0].grid, 2);  // starting_position counts from 0
  // Kept as text, since a number would lose the leading zero.
  EXPECT_EQ(r.results[1].vehicleNumber, "015");
  // An interval of 2 is 0.2 ms, which rounds to 0 and is still a known gap.
  EXPECT_EQ(r.results[1].gapMs, 0);
  // 12345 is 1234.5 ms, rounded up to 1235.
  EXPECT_EQ(r.results[2].gapMs, 1235);
  // Gil, just ahead, has a gap of 0, so the interval to him equals the whole gap.
  EXPECT_EQ(r.results[2].intervalMs, 1235);
  EXPECT_EQ(r.results[2].incidentPoints, 4);
  // 4 laps against the winner's 5.
  EXPECT_EQ(r.results[3].gapLaps, 1);
  // A starting_position of -1 means none, and must not become grid 0.
  EXPECT_EQ(r.results[3].grid, std::nullopt);
  EXPECT_EQ(r.results[4].status, DriverStatus::Dnf);
  EXPECT_EQ(r.results[4].reasonText, "Out");
  EXPECT_EQ(r.results[5].status, DriverStatus::Dq);
  EXPECT_EQ(r.results[6].status, DriverStatus::Dq);
}

TEST(IracingReaderTest, ClassesFromTheRowElseFromTheFilesListOfClasses) {
  // Each row finds its class another way: Ann's id leads to a listed short name, Bea's to a class
  // with only a full name, Cid's id isn't listed but his row has a short name, and Dee has
  // neither.
  const ResultsFile file = Read(
      "{\"car_classes\": [{\"car_class_id\": 7, \"short_name\": \"GT3\", \"name\": \"GT3 Class\"}, "
      "{\"car_class_id\": 8, \"name\": \"LMP2 Class\"}], \"session_results\": [" +
      SessionOf(0, 6,
                {Row("Ann", 5, 0, 0, ", \"car_class_id\": 7, \"car_id\": 72"),
                 Row("Bea", 5, 10, 0, ", \"car_class_id\": 8"),
                 Row("Cid", 5, 20, 0, ", \"car_class_id\": 9, \"car_class_short_name\": \"GT3\""),
                 Row("Dee", 5, 30, 0, ", \"car_class_id\": 9, \"car_name\": \"Dallara\"")}) +
      "]}");
  ASSERT_EQ(file.status, ResultsStatus::Read) << file.problem;
  const std::vector<DriverResult>& r = file.sessions[0].results;
  // The short name is preferred to "GT3 Class".
  EXPECT_EQ(r[0].carClass, "GT3");
  EXPECT_EQ(r[0].vehicle, "72");  // older files name the car only by its id
  EXPECT_EQ(r[1].carClass, "LMP2 Class");
  // Second overall, but first of her class.
  EXPECT_EQ(r[1].classPosition, 1);
  // Second behind Ann: the two share a class by its name, although their ids are 9 and 7.
  EXPECT_EQ(r[2].classPosition, 2);
  EXPECT_EQ(r[3].carClass, std::nullopt);
  EXPECT_EQ(r[3].vehicle, "Dallara");
}

TEST(IracingReaderTest, ATeamIsOneResultNamedByTheDriversWhoDroveIt) {
  const ResultsFile file = Read(
      "{\"driver_changes\": true, \"session_results\": [" +
      SessionOf(0, 6,
                {"{\"team_id\": -5, \"display_name\": \"Red Team\", \"laps_complete\": 9, "
                 "\"interval\": 0, \"reason_out_id\": 0, \"incidents\": 6, \"driver_results\": ["
                 "{\"cust_id\": 1, \"display_name\": \"Ann\", \"laps_complete\": 5},"
                 "{\"cust_id\": 2, \"display_name\": \"Bea\", \"laps_complete\": 0},"
                 "{\"cust_id\": 3, \"display_name\": \"Cid\", \"laps_complete\": 4}]}",
                 "{\"team_id\": -6, \"display_name\": \"Blue Team\", \"laps_complete\": 9, "
                 "\"interval\": 50, \"reason_out_id\": 0, \"driver_results\": ["
                 "{\"cust_id\": 4, \"display_name\": \"Dee\", \"laps_complete\": 9}]}",
                 "{\"team_id\": -7, \"display_name\": \"Idle Team\", \"laps_complete\": 0, "
                 "\"interval\": -1, \"reason_out_id\": 32, \"driver_results\": []}"}) +
      "]}");
  ASSERT_EQ(file.status, ResultsStatus::Read) << file.problem;
  const std::vector<DriverResult>& r = file.sessions[0].results;
  ASSERT_EQ(r.size(), 3u);
  // Bea is listed with 0 laps and so is left out, of the name as well as of `drivers`.
  EXPECT_EQ(r[0].name, "Ann / Cid");
  EXPECT_EQ(r[0].team, "Red Team");
  ASSERT_EQ(r[0].drivers.size(), 2u);
  EXPECT_EQ(r[0].drivers[1].laps, 4);
  // Two drivers drove, so no single id can stand for the result; the Blue Team's only driver gives
  // hers below.
  EXPECT_EQ(r[0].player, std::nullopt);
  // The number is the team row's own; the drivers' rows here have none.
  EXPECT_EQ(r[0].incidentPoints, 6);
  EXPECT_EQ(r[1].name, "Dee");
  EXPECT_EQ(r[1].player, "4");
  // 50 in 1/10000 s is 5 ms.
  EXPECT_EQ(r[1].gapMs, 5);
  // Without any driver the team's name has to serve as the result's name.
  EXPECT_EQ(r[2].name, "Idle Team");
}

// Two questions are kept apart: whether the JSON is whole, and whether it holds results.
// {"subsession_id": 1} is whole but no results file, and an empty session_results is a results
// file in which nobody took part. A session whose only row has no lap counts as not held.
TEST(IracingReaderTest, FilesThatArentWholeIracingResultsSayWhy) {
  struct Case {
    std::string bytes;
    ResultsStatus status;
    // A piece of the expected text, so the wording around it may change.
    std::string problem;
    bool whole;  // written to its end, as the watch asks
  };
  const std::string whole =
      "{\"session_results\": [" + SessionOf(0, 6, {Row("Ann", 1, 0, 0)}) + "]}";
  // In the second case the stray "x" is the 24th character of the line: columns count from 1.
  const Case cases[] = {
      {whole.substr(0, whole.size() - 20), ResultsStatus::NotResults, "ends early", false},
      {"{\"session_results\": [] x}", ResultsStatus::NotResults, "line 1, column 24", false},
      {"{\"subsession_id\": 1}", ResultsStatus::NotResults, "iRacing's session_results", true},
      {"{\"type\": \"event_result\", \"data\": {\"session_results\": []}}", ResultsStatus::NoDriver,
       "nobody took part", true},
      {"{\"session_results\": {}}", ResultsStatus::NoDriver, "nobody took part", true},
      {"{\"session_results\": [" + SessionOf(-1, 3, {Row("Ann", 0, -1, 0)}) + "]}",
       ResultsStatus::NoDriver, "nobody took part", true},
  };
  for (const Case& c : cases) {
    const ResultsFile file = Read(c.bytes);
    EXPECT_EQ(file.status, c.status) << c.bytes;
    // Find gives npos when the piece is missing from the problem's text.
    EXPECT_NE(file.problem.find(c.problem), std::string::npos) << c.bytes << ": " << file.problem;
    EXPECT_EQ(IsWholeJson(c.bytes), c.whole) << c.bytes;
  }
}

TEST(IracingReaderTest, RealFiles) {
  const ResultsFile official = Read(RealFile("aydsko-official-45243121.json"));
  ASSERT_EQ(official.status, ResultsStatus::Read) << official.problem;
  // Its practice lists every entrant, none of whom drove: it wasn't held.
  ASSERT_EQ(official.sessions.size(), 1u);
  const Session& race = official.sessions[0];
  EXPECT_EQ(race.kind, SessionKind::Race);
  // The layout follows the track's name in brackets, and the name's UTF-8 letters come through
  // unchanged.
  EXPECT_EQ(race.track, "Nürburgring Nordschleife (Industriefahrten)");
  ASSERT_EQ(race.results.size(), 19u);
  EXPECT_EQ(race.results[0].name, "Dan Karaconstantis");
  EXPECT_EQ(race.results[0].bestLapMs, 408227);
  EXPECT_EQ(race.results[0].grid, 1);
  EXPECT_EQ(race.results[7].name, "Emilio R Schiappapietra");
  EXPECT_EQ(race.results[7].carClass, "Kia Optima");
  // Eighth overall, but the best of his class.
  EXPECT_EQ(race.results[7].classPosition, 1);
  EXPECT_EQ(race.results[7].gapMs, 226412);
  EXPECT_EQ(race.results[10].status, DriverStatus::Dnf);
  EXPECT_EQ(race.results[10].reasonText, "Disconnected");

  const ResultsFile teams = Read(RealFile("iracingdataapi-result_with_team.json"));
  ASSERT_EQ(teams.status, ResultsStatus::Read) << teams.problem;
  // Practice, qualifying and race, in the order they ran.
  ASSERT_EQ(teams.sessions.size(), 3u);
  EXPECT_EQ(teams.sessions[0].kind, SessionKind::Practice);
  EXPECT_EQ(teams.sessions[1].kind, SessionKind::Qualifying);
  const Session& endurance = teams.sessions[2];
  // One result a team, not one a driver.
  ASSERT_EQ(endurance.results.size(), 59u);
  EXPECT_EQ(endurance.results[0].team, "Crayola Advanced Engineering");
  EXPECT_EQ(endurance.results[0].laps, 883);
  EXPECT_EQ(endurance.results[9].carClass, "Dallara P217");
  // Tenth overall and first of its class.
  EXPECT_EQ(endurance.results[9].classPosition, 1);
  EXPECT_EQ(endurance.results.back().team, "Leche Condensada Racing Team");
  // A disqualified team stands at the very end.
  EXPECT_EQ(endurance.results.back().status, DriverStatus::Dq);

  const ResultsFile hosted = Read(RealFile("ppr-results-37132146.json"));
  ASSERT_EQ(hosted.status, ResultsStatus::Read) << hosted.problem;
  // A file may hold a practice alone; unlike the first file's, this one was driven and so is kept.
  ASSERT_EQ(hosted.sessions.size(), 1u);
  EXPECT_EQ(hosted.sessions[0].kind, SessionKind::Practice);
  EXPECT_EQ(hosted.sessions[0].results[0].carClass, "GT3 Class");
  EXPECT_EQ(hosted.sessions[0].results[0].vehicle, "72");
}

}  // namespace
}  // namespace pitboard
