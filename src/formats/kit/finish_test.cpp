#include "formats/kit/finish.h"

#include <gtest/gtest.h>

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
  ResultsFile file =
      FileOf(SessionKind::Race, {Driver(5, 61000, 3), Driver(5, 60000, 3), Driver(2, 62000, 3)});
  FinishResults(file);
  const std::vector<DriverResult>& results = file.sessions[0].results;
  EXPECT_EQ(results[0].raceTimeMs, 60000);
  EXPECT_EQ(results[0].slot, 1);
  EXPECT_EQ(results[1].slot, 2);
  EXPECT_EQ(results[2].slot, 3);
}

}  // namespace
}  // namespace pitboard
