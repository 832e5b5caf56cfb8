// Assetto Corsa Competizione's results, read through the server JSON entry.
#include <gtest/gtest.h>

#include <string>

#include "formats/kit/finish.h"
#include "formats/server_json/server_json_reader.h"

namespace pitboard {
namespace {

// Runs FinishResults as well, so the tests see sessions as they are after ranking, not as the
// reader left them. The default file name supplies the date 2024-03-02 20:15:00 and the suffix
// "R".
ResultsFile Read(const std::string& json, std::string_view file = "results/240302_201500_R.json") {
  ResultsFile results = ReadServerJson(json, file, Windows1252());
  FinishResults(results);
  return results;
}

// Looks a result up by name, because the order of the results is itself under test and an index
// would tie the other checks to it.
const DriverResult& Named(const Session& session, const std::string& name) {
  for (const DriverResult& driver : session.results) {
    if (driver.name == name) return driver;
  }
  ADD_FAILURE() << "no result named " << name;
  // ADD_FAILURE marks the test as failed but lets it run on, so a reference that outlives the call
  // has to be returned.
  static const DriverResult NONE;
  return NONE;
}

// A line of the leaderboard: car `carId`, its model and drivers, then its timing.
std::string Line(int carId, int model, const std::string& drivers, const std::string& timing,
                 const std::string& more = "") {
  // The race number is derived from the id, so car 1001 has number 1. `more` is put inside the
  // "car" object after the drivers and must begin with a comma, as `carGroup` does in RACE.
  return R"({"car": {"carId": )" + std::to_string(carId) + R"(, "raceNumber": )" +
         std::to_string(carId - 1000) + R"(, "carModel": )" + std::to_string(model) +
         R"(, "cupCategory": 2, "teamName": "", "drivers": [)" + drivers + "]" + more +
         R"(}, "timing": {)" + timing + "}}";
}

// With `id` left out, `playerId` is written as an empty string rather than omitted.
std::string Driver(const std::string& first, const std::string& last, const std::string& id = "") {
  return R"({"firstName": ")" + first + R"(", "lastName": ")" + last + R"(", "shortName": "XXX",
             "playerId": ")" +
         id + R"("})";
}

// `splits` is raw JSON, so that a test can put untimed values among the sectors; the default
// doesn't add up to `ms`.
std::string Lap(int carId, int driver, int ms, bool valid = true,
                const std::string& splits = "[30000, 30000, 30000]") {
  return R"({"carId": )" + std::to_string(carId) + R"(, "driverIndex": )" + std::to_string(driver) +
         R"(, "laptime": )" + std::to_string(ms) + R"(, "isValidForBest": )" +
         (valid ? "true" : "false") + R"(, "splits": )" + splits + "}";
}

// A race whose leaderboard lists the cars out of order, with the laps ahead of it
// (a car's laps wait for its line), a shared car, unknown and untimed values.
const std::string RACE =
    R"({
  "sessionType": "Q", "trackName": "monza", "sessionType": "R",
  "laps": [)" +
    Lap(1001, 0, 100000) + "," + Lap(1002, 0, 101000) + "," + Lap(1003, 1, 99000, false) + "," +
    Lap(1001, 0, 98000) + "," + Lap(1002, 0, 2147483647, true, "[30000, 4294833851, 2147483647]") +
    "," + Lap(1003, 0, 99500) + "," + Lap(1009, 0, 90000) + R"(],
  "sessionResult": {"leaderBoardLines": [)" +
    Line(1002, 30, Driver("Bea", "Berg", "S765"),
         R"("bestLap": 101000, "totalTime": 2147483647, "lapCount": 1)") +
    "," +
    Line(1001, 99, Driver("Anna", "Alm", "S123"),
         R"("bestLap": 98000, "totalTime": 198000, "lapCount": 2)") +
    "," +
    Line(1003, 28, Driver(" Cid ", "Cole") + "," + Driver("Dan", "Dahl"),
         R"("bestLap": 99500, "totalTime": 198600, "lapCount": 2)", R"(, "carGroup": "CUP")") +
    R"(,
      {"car": {"raceNumber": 7, "carModel": 1, "drivers": [{"firstName": "Eva", "lastName": "Ek"}]},
       "timing": {"bestLap": 4294833851, "totalTime": 4294833851, "lapCount": 0}}]},
  "penalties": [{"carId": 1001, "driverIndex": 0, "reason": "Cutting", "penalty": "DriveThrough",
                 "penaltyValue": 3, "violationInLap": 1, "clearedInLap": 2}],
  "post_race_penalties": [{"carId": 1003, "driverIndex": 0, "reason": "Cutting",
                           "penalty": "Disqualified", "violationInLap": 2}]
})";

// A lapCount of ten million once sized a page of 939 MB; one of 2^31 ended in
// std::bad_alloc.
TEST(AccResultsTest, ALapCountNoSessionCanHaveIsNotBelieved) {
  // The counts are put in as raw JSON text: the second is one past the largest int32_t, and the
  // third is read as a floating-point number, far beyond int64_t.
  for (const std::string count : {"10000000", "2147483648", "1e300"}) {
    const ResultsFile file =
        Read(R"({"sessionType": "R", "laps": [)" + Lap(1001, 0, 100000) +
             R"(], "sessionResult": {"leaderBoardLines": [)" +
             Line(1001, 30, Driver("Anna", "Alm"), R"("lapCount": )" + count) + "]}}");
    ASSERT_EQ(file.status, ResultsStatus::Read) << count;
    // The one lap linked to the car is counted in place of the line's number.
    EXPECT_EQ(file.sessions.at(0).results.at(0).laps, 1) << count;
  }
}

// In RACE the laps come before the lines, so this test goes through the waiting laps. It also
// covers a lap of car 1009, which has no line and must leave no trace in the results.
TEST(AccResultsTest, ReadsARaceIntoTheSessionModel) {
  const ResultsFile results = Read(RACE);
  // These two are ASSERTs because the code below indexes the first session.
  ASSERT_EQ(results.status, ResultsStatus::Read);
  ASSERT_EQ(results.sessions.size(), 1u);
  const Session& race = results.sessions[0];
  EXPECT_EQ(race.kind, SessionKind::Race);  // the second `sessionType` holds
  EXPECT_EQ(race.game, "Assetto Corsa Competizione");
  EXPECT_EQ(race.track, "Monza");  // the game's name for its id
  EXPECT_EQ(race.isoDate, "2024-03-02T20:15:00");
  EXPECT_EQ(race.dateText, "240302_201500");

  // More laps first, finishers by race time, the disqualified car last.
  std::vector<std::string> order;
  for (const DriverResult& driver : race.results) order.push_back(driver.name);
  // Anna has two laps, Bea one and Eva none. The shared car has two laps in 198600 ms, which would
  // place it second, but its disqualification puts it at the end.
  EXPECT_EQ(order,
            (std::vector<std::string>{"Anna Alm", "Bea Berg", "Eva Ek", "Cid Cole / Dan Dahl"}));

  const DriverResult& anna = Named(race, "Anna Alm");
  EXPECT_EQ(anna.slot, 1001);
  EXPECT_EQ(anna.player, "S123");
  EXPECT_EQ(anna.vehicle, "Car 99");  // a model the list lacks
  // Neither the model nor a `carGroup` gives a class here.
  EXPECT_EQ(anna.carClass, std::nullopt);
  EXPECT_EQ(anna.vehicleNumber, "1");
  // The line holds an empty `teamName`, which counts as no team.
  EXPECT_EQ(anna.team, std::nullopt);
  EXPECT_EQ(anna.category, "Am");
  EXPECT_EQ(anna.status, DriverStatus::Finished);
  EXPECT_EQ(anna.raceTimeMs, 198000);
  EXPECT_EQ(anna.bestLapMs, 98000);
  // Her laps of 100000 and 98000 both waited for her line; a best lap number of 2 shows that they
  // kept their order.
  EXPECT_EQ(anna.bestLapNumber, 2);
  // The list of drivers is filled for a shared car; a lone driver is told by the result's name
  // alone.
  EXPECT_TRUE(anna.drivers.empty());

  const DriverResult& bea = Named(race, "Bea Berg");
  EXPECT_EQ(bea.vehicle, "BMW M4 GT3");
  EXPECT_EQ(bea.carClass, "GT3");            // the model's class
  EXPECT_EQ(bea.status, DriverStatus::Dnf);  // 2147483647 is no race time
  EXPECT_EQ(bea.raceTimeMs, std::nullopt);
  // The line says one lap, yet the untimed second lap is kept in the list as well.
  ASSERT_EQ(bea.lapTimes.size(), 2u);
  EXPECT_EQ(bea.lapTimes[1].ms, std::nullopt);
  // The last two splits are 4294833851 and 2147483647: one above the limit for no time and one
  // exactly on it.
  EXPECT_EQ(bea.lapTimes[1].sectorsMs,
            (std::vector<std::optional<int32_t>>{30000, std::nullopt, std::nullopt}));

  const DriverResult& shared = Named(race, "Cid Cole / Dan Dahl");
  EXPECT_EQ(shared.status, DriverStatus::Dq);  // from the post-race list
  EXPECT_EQ(shared.vehicle, "Porsche 992 GT3 Cup");
  EXPECT_EQ(shared.carClass, "CUP");  // carGroup before the model's class ("Cup")
  EXPECT_EQ(shared.player, std::nullopt);
  ASSERT_EQ(shared.drivers.size(), 2u);
  // The file has " Cid " with blanks around it, so the name must have been trimmed.
  EXPECT_EQ(shared.drivers[0].name, "Cid Cole");
  // The laps carry `driverIndex` 1 and then 0, which makes one lap for each of the two drivers.
  EXPECT_EQ(shared.drivers[0].laps, 1);
  EXPECT_EQ(shared.drivers[1].laps, 1);
  // The first lap in the file is Dan's, and the index counts from 0 in the order of the line's
  // drivers.
  EXPECT_EQ(shared.lapTimes[0].driver, 1);
  EXPECT_EQ(shared.bestLapMs, 99500);  // the faster lap wasn't valid for a best

  const DriverResult& eva = Named(race, "Eva Ek");  // no carId: no laps
  // With no `carId` to take, the slot stays at 0.
  EXPECT_EQ(eva.slot, 0);
  EXPECT_TRUE(eva.lapTimes.empty());
  EXPECT_EQ(eva.bestLapMs, std::nullopt);
  EXPECT_EQ(eva.status, DriverStatus::Dnf);

  ASSERT_EQ(race.penalties.size(), 2u);
  EXPECT_EQ(race.penalties[0].driver, "Anna Alm");
  // `driverIndex` and `penaltyValue` are in the file too, but the text leaves them out.
  EXPECT_EQ(race.penalties[0].text, "DriveThrough (Cutting), violation in lap 1, cleared in lap 2");
  EXPECT_EQ(race.penalties[1].driver, "Cid Cole / Dan Dahl");
  // This entry has no `clearedInLap`, so the text ends after the violation.
  EXPECT_EQ(race.penalties[1].text, "After the race: Disqualified (Cutting), violation in lap 2");
}

TEST(AccResultsTest, TheSessionTypeOrTheFileNameTellsTheKind) {
  struct Case {
    // Raw JSON, so a case can hold a quoted word, a bare number or null.
    std::string sessionType;
    std::string file;
    SessionKind kind;
  };
  // The cases follow the order of precedence. The word "Q" beats the suffix "_R", the suffix "_FP"
  // beats the number 10, and a number counts where the name "x" tells nothing. With 77, which
  // names no kind, practice is the fallback.
  const Case cases[] = {
      {R"("FP")", "x.json", SessionKind::Practice},
      {R"("Q")", "190101_100000_R.json", SessionKind::Qualifying},
      {"4", "x.json", SessionKind::Qualifying},
      {"10", "x.json", SessionKind::Race},
      {"10", "190101_100000_FP.json", SessionKind::Practice},
      {"null", "190101_100000_Q.json", SessionKind::Qualifying},
      {"77", "x.json", SessionKind::Practice},
  };
  for (const Case& c : cases) {
    // The document needs a car, since a leaderboard without one makes no session. The line has no
    // `lapCount` and the file no laps, so the kind has to come from the type or the name.
    const std::string json =
        R"({"sessionType": )" + c.sessionType + R"(, "sessionResult": {"leaderBoardLines": [)" +
        Line(1001, 1, Driver("A", "B"), R"("bestLap": 90000, "totalTime": 95000)") + "]}}";
    const ResultsFile results = Read(json, c.file);
    ASSERT_EQ(results.sessions.size(), 1u) << c.sessionType;
    EXPECT_EQ(results.sessions[0].kind, c.kind) << c.sessionType << " " << c.file;
    // Outside a race a total time is no race time.
    EXPECT_EQ(results.sessions[0].results[0].raceTimeMs,
              c.kind == SessionKind::Race ? std::optional<int64_t>(95000) : std::nullopt)
        << c.sessionType;
  }
}

// The key `sessionResult` is present but holds no line, so TakeSessions returns an empty list. The
// outcome must be a status and message of its own, not a session without cars.
TEST(AccResultsTest, AnEmptyLeaderboardIsAFileWithoutResults) {
  const ResultsFile results =
      Read(R"({"sessionType": "R", "sessionResult": {"leaderBoardLines": []}, "laps": []})");
  EXPECT_EQ(results.status, ResultsStatus::NoDriver);
  EXPECT_EQ(results.problem, "No results: the file has no car in any session.");
}

}  // namespace
}  // namespace pitboard
