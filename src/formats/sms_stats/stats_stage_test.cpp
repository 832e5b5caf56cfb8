/*
 * Feeds small JSON entries to SessionOfStage and checks the sessions that come out. The race tests
 * share ENTRY through RaceOf, while the others bring their own JSON. Finished also runs
 * FinishResults, so positions, final statuses, best laps and class positions are checked together
 * with the reading. The tests for empty stages and for stage names call the code directly, as they
 * need no classification.
 */
#include "formats/sms_stats/stats_stage.h"

#include <gtest/gtest.h>

#include "formats/kit/finish.h"

namespace pitboard {
namespace {

// Ann finishes; Bea, put first by the server, retired; Dan left before the end
// and is only in Lap events, with the winner's laps; Eve finished a lap down;
// Cat was disqualified. Cat drives a vehicle no list knows.
const char* const ENTRY = R"({
  "members": {
    "100": {"name": "Ann", "steamid": "76561100", "setup": {"VehicleId": 1161219858}},
    "300": {"name": "Cat", "steamid": "76561300"}
  },
  "participants": {
    "0": {"Name": "Ann", "RefId": 100, "VehicleId": 1161219858},
    "1": {"Name": "Bea", "RefId": 200, "VehicleId": 1452261378},
    "2": {"Name": "Cat 2", "RefId": 300, "VehicleId": 12345},
    "3": {"Name": "", "RefId": 400, "VehicleId": 1161219858}
  },
  "setup": {"TrackId": -52972612, "VehicleClassId": -112887377},
  "stages": {"race1": {"start_time": 1000, "end_time": 2000,
    "results": [
      {"name": "Bea", "participantid": 1, "refid": 200, "attributes":
        {"State": "Retired", "Lap": 3, "TotalTime": 250000, "FastestLapTime": -1, "VehicleId": 1452261378}},
      {"name": "", "participantid": 0, "refid": 100, "attributes":
        {"State": "Finished", "Lap": 3, "TotalTime": 300000, "FastestLapTime": 99000}},
      {"name": "", "participantid": 2, "refid": 300, "attributes":
        {"State": "Disqualified", "Lap": 3, "TotalTime": 290000, "FastestLapTime": 0}},
      {"name": "Eve", "participantid": 4, "refid": 500, "attributes":
        {"State": "Finished", "Lap": 2, "TotalTime": 280000, "VehicleId": 2147483648}}
    ],
    "events": [
      {"event_name": "CutTrackStart", "participantid": 3, "refid": 400, "time": 1010},
      {"event_name": "Lap", "name": "Dan", "participantid": 3, "refid": 400, "time": 1100,
       "attributes": {"Lap": 0, "LapTime": 100000, "CountThisLapTimes": 1}},
      {"event_name": "Lap", "name": "", "participantid": 0, "refid": 100, "time": 1101,
       "attributes": {"Lap": 0, "LapTime": 101000, "CountThisLapTimes": 1,
                      "Sector1Time": 30000, "Sector2Time": 40000, "Sector3Time": 31000}},
      {"event_name": "Impact", "name": "Ann", "participantid": 0, "refid": 100, "time": 1150,
       "attributes": {"CollisionMagnitude": 500, "OtherParticipantId": 1}},
      {"event_name": "Impact", "name": "Bea", "participantid": 1, "refid": 200, "time": 1151,
       "attributes": {"CollisionMagnitude": 700, "OtherParticipantId": 0}},
      {"event_name": "Impact", "name": "Ann", "participantid": 0, "refid": 100, "time": 1160,
       "attributes": {"CollisionMagnitude": 900, "OtherParticipantId": -1}},
      {"event_name": "CutTrackStart", "participantid": 0, "refid": 100, "time": 1170},
      {"event_name": "CutTrackStart", "participantid": 0, "refid": 100, "time": 1180},
      {"event_name": "Lap", "participantid": 0, "refid": 100, "time": 1200,
       "attributes": {"Lap": 1, "LapTime": 99000, "CountThisLapTimes": 0}},
      {"event_name": "Lap", "participantid": 3, "refid": 400, "time": 1200,
       "attributes": {"Lap": 1, "LapTime": 100000, "CountThisLapTimes": 1}},
      {"event_name": "Lap", "participantid": 3, "refid": 400, "time": 1300,
       "attributes": {"Lap": 2, "LapTime": 100000, "CountThisLapTimes": 1}},
      {"event_name": "Lap", "participantid": 0, "refid": 100, "time": 1301,
       "attributes": {"Lap": 2, "LapTime": 0, "CountThisLapTimes": 1}}
    ]}}
})";

// The session of the stage `name` of `entry`, classified as every file's are.
std::optional<Session> Finished(const Json& entry, SmsGame game, std::string_view name) {
  // `stats` only refers to `entry`, which has to live until the stage is read. The name must be a
  // key of its "stages", because indexing a const Json can't add one.
  const StatsEntry stats{entry, game, ListsOf(game)};
  std::optional<Session> session = SessionOfStage(stats, name, entry["stages"][std::string(name)]);
  if (!session) return std::nullopt;
  // FinishResults works in place on a whole file's results, so the session is wrapped as the only
  // one of a file and moved out again afterwards.
  ResultsFile results;
  results.status = ResultsStatus::Read;
  results.sessions.push_back(std::move(*session));
  FinishResults(results);
  return std::move(results.sessions[0]);
}

Session RaceOf(const char* entryText) {
  std::optional<Session> race = Finished(Json::parse(entryText), SmsGame::ProjectCars2, "race1");
  // EXPECT, because gtest's ASSERT macros return without a value and so can't stand in a function
  // that returns one; a failed read hands back an empty Session.
  EXPECT_TRUE(race);
  return race.value_or(Session());
}

TEST(StatsStageTest, ARaceClassifiesFinishersLeaversAndTheDisqualified) {
  const Session race = RaceOf(ENTRY);
  EXPECT_EQ(race.kind, SessionKind::Race);
  EXPECT_EQ(race.game, "Project CARS 2");
  EXPECT_EQ(race.track, "Autodromo Nazionale Monza GP");
  // The start_time of 1000 seconds is 16 minutes 40 seconds into 1970.
  EXPECT_EQ(race.isoDate, "1970-01-01T00:16:40");
  struct Expected {
    std::string name;
    DriverStatus status;
    int laps;
    std::optional<int64_t> raceTimeMs;
    std::optional<std::string> vehicle;
    std::optional<std::string> carClass;
    std::optional<std::string> player;
    int cuts;
  };
  // In the order of classification. Ann's and Cat's lines have an empty name, so theirs come from
  // the members, Cat's ahead of the participant's "Cat 2". Eve's vehicle id 2147483648 reads as
  // its signed value. Her vehicle and Cat's 12345 are in no list, so the id serves as the name and
  // the class comes from the event's setup. Dan's cut comes before his first lap and must still be
  // counted.
  const Expected expected[] = {
      {"Ann", DriverStatus::Finished, 3, 300000, "BMW Z4 GT3", "GT3", "76561100", 2},
      // Laps from his events, the winner's count: ahead of a retirement that
      // has no crossing times.
      {"Dan", DriverStatus::Dnf, 3, std::nullopt, "BMW Z4 GT3", "GT3", std::nullopt, 1},
      // A non-finisher's TotalTime is no race time.
      {"Bea", DriverStatus::Dnf, 3, std::nullopt, "Aston Martin Vantage GT3", "GT3", std::nullopt,
       0},
      {"Eve", DriverStatus::Finished, 2, 280000, "-2147483648", "GT3", std::nullopt, 0},
      {"Cat", DriverStatus::Dq, 3, std::nullopt, "12345", "GT3", "76561300", 0},
  };
  // Stops here on a wrong count, since the loop would otherwise index past the results.
  ASSERT_EQ(race.results.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const DriverResult& driver = race.results[i];
    const Expected& want = expected[i];
    SCOPED_TRACE(want.name);
    EXPECT_EQ(driver.name, want.name);
    EXPECT_EQ(driver.position, static_cast<int>(i + 1));
    // All five are GT3, so the place in class equals the overall place.
    EXPECT_EQ(driver.classPosition, static_cast<int>(i + 1));
    EXPECT_EQ(driver.status, want.status);
    EXPECT_EQ(driver.laps, want.laps);
    EXPECT_EQ(driver.raceTimeMs, want.raceTimeMs);
    EXPECT_EQ(driver.vehicle, want.vehicle);
    EXPECT_EQ(driver.carClass, want.carClass);
    EXPECT_EQ(driver.player, want.player);
    EXPECT_EQ(driver.cuts, want.cuts);
  }
}

TEST(StatsStageTest, LapsComeFromLapEventsWithTheirValidityAndSectors) {
  const Session race = RaceOf(ENTRY);
  const DriverResult& ann = race.results[0];
  // All three of her Lap events are kept, among them the invalid one and the one without a time.
  ASSERT_EQ(ann.lapTimes.size(), 3u);
  EXPECT_EQ(ann.lapTimes[0].ms, 101000);
  EXPECT_EQ(ann.lapTimes[0].sectorsMs, (std::vector<std::optional<int32_t>>{30000, 40000, 31000}));
  // Her second lap has CountThisLapTimes 0 and no sector times, so it is invalid and its sector
  // list is empty rather than three blanks.
  EXPECT_FALSE(ann.lapTimes[1].valid);
  EXPECT_TRUE(ann.lapTimes[1].sectorsMs.empty());
  EXPECT_EQ(ann.lapTimes[2].ms, std::nullopt);  // 0 is no time
  // The invalid 1:39.000 is no best lap, though the file counts it.
  EXPECT_EQ(ann.bestLapMs, 101000);
  // Bea is third; she has no Lap events either, so nothing else could supply a best lap.
  EXPECT_EQ(race.results[2].bestLapMs, std::nullopt);  // -1 is no time
}

TEST(StatsStageTest, ImpactsBetweenTwoCarsAreIncidents) {
  const Session race = RaceOf(ENTRY);
  // Of the three Impact events, Ann's and Bea's reports of each other, one second apart, merge
  // into one incident, and the one with OtherParticipantId -1 is dropped.
  ASSERT_EQ(race.incidents.size(), 1u);  // the wall isn't one
  const Incident& contact = race.incidents[0];
  EXPECT_EQ(contact.driver, "Ann");
  EXPECT_EQ(contact.other, "Bea");
  // The earlier report counts: 1150 - 1000 = 150 seconds.
  EXPECT_EQ(contact.timeMs, 150000);
  // Ann had one Lap event before the impact, so she was on her second lap. Bea's own report would
  // say lap 1, as she has none.
  EXPECT_EQ(contact.lap, 2);
  // The stronger of the two reports, 500 and 700.
  EXPECT_EQ(contact.strength, 700);
  EXPECT_EQ(contact.reports, 2);
}

// Best laps are 100000 for Cat, 100500 for Bea and 101000 for Ann, which sets the order. Cat's
// "Retired" doesn't matter outside a race. Bea appears only in Lap events that carry no name, so
// hers comes from the participants.
TEST(StatsStageTest, OutsideARaceWhoeverRanIsClassifiedByBestLap) {
  const Json entry = Json::parse(R"({"participants": {"1": {"Name": "Bea"}},
    "stages": {"qualifying1": {"start_time": 5,
      "results": [
        {"name": "Ann", "participantid": 0, "refid": 1, "attributes":
          {"State": "Finished", "Lap": 4, "FastestLapTime": 101000}},
        {"name": "Cat", "participantid": 2, "refid": 3, "attributes":
          {"State": "Retired", "Lap": 5, "FastestLapTime": 100000}}],
      "events": [
        {"event_name": "Lap", "participantid": 1, "refid": 2,
         "attributes": {"Lap": 0, "LapTime": 100500}},
        {"event_name": "Lap", "participantid": 1, "refid": 2,
         "attributes": {"Lap": 0, "LapTime": 120000, "CountThisLapTimes": 0}}]}}})");
  const std::optional<Session> qualifying = Finished(entry, SmsGame::Automobilista2, "qualifying1");
  ASSERT_TRUE(qualifying);
  EXPECT_EQ(qualifying->kind, SessionKind::Qualifying);
  ASSERT_EQ(qualifying->results.size(), 3u);
  const std::string order[] = {"Cat", "Bea", "Ann"};
  for (std::size_t i = 0; i < 3; ++i) {
    const DriverResult& driver = qualifying->results[i];
    EXPECT_EQ(driver.name, order[i]);
    EXPECT_EQ(driver.status, DriverStatus::Finished) << driver.name;
  }
  EXPECT_EQ(qualifying->results[1].laps, 1);  // one lap, driven twice
  // Neither a vehicle nor a class in the setup is given, so there is nothing to derive a class
  // from.
  EXPECT_EQ(qualifying->results[1].carClass, std::nullopt);
}

TEST(StatsStageTest, AStageWithoutCarsIsNoSession) {
  // Covers empty lists, objects where lists are usual, an event of a kind that makes no car, and a
  // stage that isn't an object at all.
  for (const char* stage : {R"({"results": {}, "events": {}})", R"({"results": [], "events": []})",
                            R"({"events": [{"event_name": "State", "participantid": 1}]})", "[]"}) {
    const Json entry = Json::parse(std::string(R"({"stages": {"race1": )") + stage + "}}");
    const StatsEntry stats{entry, SmsGame::ProjectCars, ListsOf(SmsGame::ProjectCars)};
    EXPECT_FALSE(SessionOfStage(stats, "race1", entry["stages"]["race1"])) << stage;
  }
}

TEST(StatsStageTest, TheStageNameTellsTheKind) {
  // The pairs cover a name with and without its number, a capital letter, and an unknown word that
  // falls back to practice.
  const std::pair<std::string_view, SessionKind> cases[] = {
      {"practice1", SessionKind::Practice},
      {"practice2", SessionKind::Practice},
      {"qualifying", SessionKind::Qualifying},
      {"qualifying1", SessionKind::Qualifying},
      {"warmup", SessionKind::Warmup},
      {"race1", SessionKind::Race},
      {"Race2", SessionKind::Race},
      {"formation", SessionKind::Practice},
  };
  for (const auto& [name, kind] : cases) EXPECT_EQ(KindOfStage(name), kind) << name;
}

}  // namespace
}  // namespace pitboard
