/*
 * Runs FinishResults over sessions built by hand and checks what it keeps, drops and renumbers.
 * Driver derives slot, name and grid place from one number, so a car can still be recognized by
 * its name after it has moved or got a new slot. FileOf wraps such cars in a file with one session
 * of the wanted kind. The last test goes one past each bound instead of using a small session.
 */
#include "formats/kit/finish.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace pitboard {
namespace {

DriverResult Driver(int slot, std::optional<int32_t> raceTimeMs, int laps) {
  DriverResult driver;
  driver.slot = slot;
  driver.name = "car " + std::to_string(slot);
  driver.raceTimeMs = raceTimeMs;
  driver.laps = laps;
  driver.gridAsRead = slot;
  return driver;
}

ResultsFile FileOf(SessionKind kind, std::vector<DriverResult> results) {
  ResultsFile file;
  file.status = ResultsStatus::Read;
  Session& session = file.sessions.emplace_back();
  session.kind = kind;
  session.results = std::move(results);
  return file;
}

TEST(FinishTest, OutsideARaceNoRaceTimeGridOrStatusButDisqualified) {
  ResultsFile file = FileOf(SessionKind::Qualifying,
                            {Driver(1, 60000, 3), Driver(2, 61000, 3), Driver(3, std::nullopt, 1)});
  // One status that must go and one that must stay: the Dnf driver ends as Finished, the Dq driver
  // remains disqualified.
  file.sessions[0].results[1].statusAsRead = DriverStatus::Dnf;
  file.sessions[0].results[2].statusAsRead = DriverStatus::Dq;
  FinishResults(file);
  const std::vector<DriverResult>& results = file.sessions[0].results;
  for (const DriverResult& driver : results) {
    EXPECT_FALSE(driver.raceTimeMs) << driver.name;
    EXPECT_FALSE(driver.gridAsRead) << driver.name;
  }
  EXPECT_EQ(results[0].status, DriverStatus::Finished);
  EXPECT_EQ(results[1].status, DriverStatus::Finished);
  EXPECT_EQ(results[2].status, DriverStatus::Dq);
}

TEST(FinishTest, ARaceKeepsWhatItReadAndIsClassified) {
  // The cars are given out of finishing order: slot 9 has the shortest time over 3 laps and wins,
  // slot 7 follows, and slot 4, with 2 laps and no race time, comes last as Dnf.
  ResultsFile file = FileOf(SessionKind::Race,
                            {Driver(7, 62000, 3), Driver(9, 60000, 3), Driver(4, std::nullopt, 2)});
  FinishResults(file);
  const std::vector<DriverResult>& results = file.sessions[0].results;
  // In classification order; distinct slots stay as read.
  EXPECT_EQ(results[0].slot, 9);
  EXPECT_EQ(results[0].position, 1);
  EXPECT_EQ(results[1].slot, 7);
  EXPECT_EQ(results[1].raceTimeMs, 62000);
  EXPECT_EQ(results[1].gridAsRead, 7);
  EXPECT_EQ(results[2].status, DriverStatus::Dnf);
  EXPECT_EQ(results[2].position, 3);
}

TEST(FinishTest, SlotsReadTwiceAreNumberedInClassificationOrder) {
  // The race times tell the two cars of slot 5 apart. The one with 60000 leads and becomes 1, the
  // other becomes 2, and the car of slot 2 becomes 3 although nobody shared its slot.
  ResultsFile file =
      FileOf(SessionKind::Race, {Driver(5, 61000, 3), Driver(5, 60000, 3), Driver(2, 62000, 3)});
  FinishResults(file);
  const std::vector<DriverResult>& results = file.sessions[0].results;
  EXPECT_EQ(results[0].raceTimeMs, 60000);
  EXPECT_EQ(results[0].slot, 1);
  EXPECT_EQ(results[1].slot, 2);
  EXPECT_EQ(results[2].slot, 3);
}

// Every format is held to what no real file exceeds, whatever its reader kept:
// the first ones stay; a lap of a driver left out names no driver.
TEST(FinishTest, AFileHoldsNoMoreThanARealOneDoes) {
  std::vector<DriverResult> cars;
  // Counting up to and including the bound makes one car too many, the smallest excess that has to
  // be cut.
  for (std::size_t i = 0; i <= MAX_SESSION_RESULTS; ++i) {
    cars.push_back(Driver(static_cast<int>(i + 1), std::nullopt, 0));
  }
  // Taken only after the loop, because a push_back that grows `cars` would leave the reference
  // dangling.
  DriverResult& crewed = cars[0];
  for (std::size_t i = 0; i <= MAX_CAR_DRIVERS; ++i) crewed.drivers.push_back({"d", 1});
  crewed.lapTimes.resize(static_cast<std::size_t>(MAX_SESSION_LAPS) + 1);
  crewed.lapTimes[0].driver = 0;
  // The first index that the cut puts out of range; index 0 on the lap before it must survive.
  crewed.lapTimes[1].driver = static_cast<int>(MAX_CAR_DRIVERS);
  ResultsFile file = FileOf(SessionKind::Practice, std::move(cars));
  file.sessions[0].incidents.resize(MAX_SESSION_INCIDENTS + 1);
  file.sessions[0].penalties.resize(MAX_SESSION_INCIDENTS + 1);
  // The added sessions are copies of the filled first one, so they exceed the bounds within a
  // session too.
  file.sessions.resize(MAX_FILE_SESSIONS + 1, file.sessions[0]);
  FinishResults(file);
  ASSERT_EQ(file.sessions.size(), MAX_FILE_SESSIONS);
  const Session& session = file.sessions[0];
  ASSERT_EQ(session.results.size(), MAX_SESSION_RESULTS);
  EXPECT_EQ(session.incidents.size(), MAX_SESSION_INCIDENTS);
  EXPECT_EQ(session.penalties.size(), MAX_SESSION_INCIDENTS);
  // The classification may move cars, so the crewed one is found by its drivers and not by its
  // place. It was first in the file, so the cut, which comes before the classification, must have
  // kept it.
  const auto car = std::find_if(session.results.begin(), session.results.end(),
                                [](const DriverResult& driver) { return !driver.drivers.empty(); });
  ASSERT_NE(car, session.results.end());
  EXPECT_EQ(car->name, "car 1");
  EXPECT_EQ(car->drivers.size(), MAX_CAR_DRIVERS);
  ASSERT_EQ(car->lapTimes.size(), static_cast<std::size_t>(MAX_SESSION_LAPS));
  EXPECT_EQ(car->lapTimes[0].driver, 0);
  EXPECT_EQ(car->lapTimes[1].driver, std::nullopt);
}

}  // namespace
}  // namespace pitboard
