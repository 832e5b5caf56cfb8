// Assetto Corsa's server results, read through the server JSON entry.
#include <gtest/gtest.h>

#include <string>

#include "formats/kit/finish.h"
#include "formats/server_json/server_json_reader.h"

namespace pitboard {
namespace {

// Reads and then finishes the results as one step, so the tests see finished values such as
// positions and statuses. The default file name supplies the date that the race test expects.
ResultsFile Read(const std::string& json,
                 std::string_view file = "results/2024_3_2_20_5_RACE.json") {
  ResultsFile results = ReadServerJson(json, file, Windows1252());
  FinishResults(results);
  return results;
}

// Passing 999999999 as `best` or 0 as `total` writes a row without that time. The account follows
// from the name: "Ann" gets "guid-Ann".
std::string Row(int carId, const std::string& name, int best, int total) {
  return R"({"DriverName": ")" + name + R"(", "DriverGuid": "guid-)" + name + R"(", "CarId": )" +
         std::to_string(carId) + R"(, "CarModel": "ks_bmw_m235i_racing", "BestLap": )" +
         std::to_string(best) + R"(, "TotalTime": )" + std::to_string(total) + "}";
}

// A lap that ended at `end` on the server's clock.
std::string Lap(int carId, const std::string& name, int ms, long end, int cuts = 0) {
  // The middle sector holds the no-time number, so each lap also tests a gap between two known
  // sectors.
  return R"({"DriverName": ")" + name + R"(", "DriverGuid": "guid-)" + name + R"(", "CarId": )" +
         std::to_string(carId) + R"(, "CarModel": "ks_bmw_m235i_racing", "Timestamp": )" +
         std::to_string(end) + R"(, "LapTime": )" + std::to_string(ms) +
         R"(, "Sectors": [30000, 999999999, 30000], "Cuts": )" + std::to_string(cuts) +
         R"(, "Tyre": "SM"})";
}

// Car 0 won; car 1 changed hands (Ben drove, then Cy, the slot's last driver,
// took over); car 2 is a booking that never came; car 3 joined a lap late and
// ran one lap; the collisions name car 4, whose driver left without a lap.
const std::string RACE = R"({
  "TrackName": "vallelunga", "TrackConfig": "club_circuit", "Type": "RACE",
  "Cars": [{"CarId": 0, "Driver": {"Name": "Ann", "Team": "Red", "Guid": "1"}, "Model": "m"},
           {"CarId": 3, "Driver": {"Name": "Dee", "Team": "", "Guid": "4"}, "Model": "m"}],
  "Result": [)" + Row(1, "Cy", 61000, 0) +
                         "," + Row(0, "Ann", 60000, 181000) + "," +
                         Row(2, "Bob Booked", 999999999, 0) + "," + Row(3, "Dee", 62000, 0) +
                         R"(],
  "Laps": [)" + Lap(0, "Ann", 61000, 1061000) +
                         "," + Lap(1, "Ben", 62000, 1062000) + "," +
                         Lap(0, "Ann", 59000, 1120000, 2) + "," + Lap(1, "Cy", 61000, 1123000) +
                         "," + Lap(0, "Ann", 60000, 1180000) + "," + Lap(3, "Dee", 58000, 1181000) +
                         R"(],
  "Events": [
    {"Type": "COLLISION_WITH_CAR", "CarId": 1, "Driver": {"Name": "Cy"}, "OtherCarId": 4,
     "OtherDriver": {"Name": "Gone"}, "ImpactSpeed": 12.5},
    {"Type": "COLLISION_WITH_ENV", "CarId": 0, "Driver": {"Name": "Ann"}, "OtherCarId": -1,
     "OtherDriver": {"Name": ""}, "ImpactSpeed": 30},
    {"Type": "CHAT", "CarId": 0}]
})";

// Follows one race through the whole reader: an ordinary winner, a shared car, an unused slot, a
// late starter and collisions. The expected times rest on the race's start at 1000000, where Ann's
// first lap (1061000 - 61000) and Ben's (1062000 - 62000) both began.
TEST(AcResultsTest, ReadsARaceIntoTheSessionModel) {
  const ResultsFile results = Read(RACE);
  ASSERT_EQ(results.status, ResultsStatus::Read);
  ASSERT_EQ(results.sessions.size(), 1u);
  const Session& race = results.sessions[0];
  EXPECT_EQ(race.kind, SessionKind::Race);
  EXPECT_EQ(race.game, "Assetto Corsa");
  EXPECT_EQ(race.track, "vallelunga (club_circuit)");
  EXPECT_EQ(race.isoDate, "2024-03-02T20:05:00");
  EXPECT_EQ(race.dateText, "2024_3_2_20_5");

  // The booking that never came is left out; the total time tells who finished.
  ASSERT_EQ(race.results.size(), 3u);
  // Ann comes first although the file lists car 1's row before hers.
  const DriverResult& ann = race.results[0];
  EXPECT_EQ(ann.name, "Ann");
  EXPECT_EQ(ann.slot, 0);
  EXPECT_EQ(ann.player, "guid-Ann");
  // The team is found just in the entry list, as neither rows nor laps carry one.
  EXPECT_EQ(ann.team, "Red");
  // The entry list calls this model "m"; the row's `CarModel` has replaced it.
  EXPECT_EQ(ann.vehicle, "ks_bmw_m235i_racing");
  EXPECT_EQ(ann.status, DriverStatus::Finished);
  EXPECT_EQ(ann.raceTimeMs, 181000);
  EXPECT_EQ(ann.laps, 3);
  EXPECT_EQ(ann.bestLapMs, 60000);  // the 59 s lap had cuts
  // Her laps are 61000, 59000 with two cuts, and 60000, so the best valid one is the third.
  EXPECT_EQ(ann.bestLapNumber, 3);
  EXPECT_FALSE(ann.lapTimes[1].valid);
  EXPECT_EQ(ann.lapTimes[0].compound, "SM");
  EXPECT_EQ(ann.lapTimes[0].sectorsMs,
            (std::vector<std::optional<int32_t>>{30000, std::nullopt, 30000}));

  const DriverResult& shared = race.results[1];
  // The row names Cy alone; Ben is known from his lap and stands first because he drove first.
  EXPECT_EQ(shared.name, "Ben / Cy");
  EXPECT_EQ(shared.slot, 1);
  // Two drivers with an account each, so the car has no single player.
  EXPECT_EQ(shared.player, std::nullopt);
  // The car's row has a total time of 0, which means that it didn't finish.
  EXPECT_EQ(shared.status, DriverStatus::Dnf);
  ASSERT_EQ(shared.drivers.size(), 2u);
  EXPECT_EQ(shared.drivers[0].laps, 1);
  EXPECT_EQ(shared.drivers[1].laps, 1);
  // Index 1 is Cy, the second name in the crew.
  EXPECT_EQ(shared.lapTimes[1].driver, 1);

  // Dee's only lap began a lap after the start: it ended third on lap 1 although
  // his lap time alone would put him first.
  const DriverResult& dee = race.results[2];
  EXPECT_EQ(dee.name, "Dee");
  // The lap began at 1181000 - 58000 = 1123000, which is 123000 into the race, and 58000 more
  // gives 181000. On lap 1 Ann crosses at 61000 and Ben at 62000, both well before him.
  EXPECT_EQ(dee.lapTimes[0].crossingMs, 181000);
  EXPECT_EQ(dee.lapTimes[0].position, 3);

  // The file holds three events; the chat line is no collision and is dropped.
  ASSERT_EQ(race.incidents.size(), 2u);
  // The event names Cy alone, but car 1 has a result, so the incident carries the name of that
  // result.
  EXPECT_EQ(race.incidents[0].driver, "Ben / Cy");
  // Car 4 has no result to take a name from, so the driver's name in the event is used.
  EXPECT_EQ(race.incidents[0].other, "Gone");
  EXPECT_EQ(race.incidents[0].strength, 12.5);
  EXPECT_EQ(race.incidents[0].timeMs, std::nullopt);
  EXPECT_EQ(race.incidents[1].driver, "Ann");
  // The event gives `OtherCarId` -1 and an empty name, neither of which may turn up as another
  // car.
  EXPECT_EQ(race.incidents[1].other, std::nullopt);
}

// The second case has a type and a file name that disagree, and the type wins. "BOOK" is no kind
// the reader knows, so there the file name decides, and with no hint from either the session is
// practice.
TEST(AcResultsTest, TheTypeOrTheFileNameTellsTheKind) {
  struct Case {
    std::string type;
    std::string file;
    SessionKind kind;
  };
  const Case cases[] = {
      {"QUALIFY", "x.json", SessionKind::Qualifying},
      {"PRACTICE", "2024_3_2_20_5_RACE.json", SessionKind::Practice},
      {"BOOK", "2024_3_2_20_5_QUALIFY.json", SessionKind::Qualifying},
      {"", "x.json", SessionKind::Practice},
  };
  for (const Case& c : cases) {
    const std::string json =
        R"({"Type": ")" + c.type + R"(", "Result": [)" + Row(0, "Ann", 60000, 181000) + "]}";
    const ResultsFile results = Read(json, c.file);
    ASSERT_EQ(results.sessions.size(), 1u) << c.type;
    EXPECT_EQ(results.sessions[0].kind, c.kind) << c.type << " " << c.file;
    // The row has a total time in each case, so the driver counts as finished whatever the kind.
    EXPECT_EQ(results.sessions[0].results[0].status, DriverStatus::Finished) << c.type;
  }
}

// Both rows lack a best lap and a total time, and there are no laps, so neither car took part.
// Bob's row shows that a name alone doesn't make a result.
TEST(AcResultsTest, OnlyUnusedSlotsIsAFileWithoutResults) {
  const ResultsFile results =
      Read(R"({"Type": "RACE", "Result": [)" + Row(0, "", 999999999, 0) + "," +
           Row(1, "Bob", 999999999, 0) + R"(], "Laps": [], "Events": []})");
  EXPECT_EQ(results.status, ResultsStatus::NoDriver);
}

}  // namespace
}  // namespace pitboard
