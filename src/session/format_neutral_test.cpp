// Classification of sessions as the other formats' readers fill them: the
// file's own status, grid and class, laps the game voided, merged incidents.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "session/classification.h"
#include "session/events.h"
#include "session/incidents.h"

namespace pitboard {
namespace {

// A driver as a reader would hand him over, before classification: only the input fields are set.
// A race time makes him Finished and a missing one Dnf; tests that need another status overwrite
// statusAsRead.
DriverResult Car(const std::string& name, int laps, std::optional<int64_t> raceTimeMs,
                 std::optional<std::string> carClass = std::nullopt) {
  DriverResult driver;
  driver.name = name;
  driver.laps = laps;
  driver.raceTimeMs = raceTimeMs;
  driver.carClass = std::move(carClass);
  driver.statusAsRead = raceTimeMs ? DriverStatus::Finished : DriverStatus::Dnf;
  return driver;
}

TEST(FormatNeutralTest, StatusReasonGridAndClassPlacesAsTheFileGivesThem) {
  Session race;
  race.results = {Car("gt3 second", 10, 600500, "GT3"), Car("lmp winner", 11, 600000, "LMP2"),
                  Car("gt3 first", 10, 600100, "GT3"), Car("retired", 4, std::nullopt, "LMP2"),
                  Car("no class", 10, 601000)};
  // These indexes follow the list above, so the fields must be set before ClassifySession puts the
  // results into finishing order.
  race.results[3].reasonAsRead = "Accident";
  // By time this car, at 600100, would beat the other GT3 at 600500.
  race.results[2].statusAsRead = DriverStatus::Dq;  // a disqualification beats the time
  // Gives the cars 5, 4, 3, 2, 1 in the order of the list. The last one's place is then taken
  // away, and the others must keep theirs without closing up to fill place 1.
  for (int i = 0; i < 5; ++i) race.results[i].gridAsRead = 5 - i;
  race.results[4].gridAsRead.reset();
  ClassifySession(race);

  struct Expected {
    std::string name;
    std::string reason;
    std::optional<int> classPosition;
    std::optional<int> grid;
  };
  // Class places count within a class only. In GT3 the disqualified car comes 2nd behind "gt3
  // second"; in LMP2 the retired car is 2nd behind the winner. A car without a class gets no class
  // place.
  const std::vector<Expected> expected = {
      {"lmp winner", "Finished", 1, 4},
      {"gt3 second", "Finished", 1, 5},
      {"no class", "Finished", std::nullopt, std::nullopt},
      {"retired", "Accident", 2, 2},
      {"gt3 first", "DQ", 2, 3},
  };
  ASSERT_EQ(race.results.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const DriverResult& driver = race.results[i];
    EXPECT_EQ(driver.name, expected[i].name);
    EXPECT_EQ(driver.reasonText, expected[i].reason) << driver.name;
    EXPECT_EQ(driver.classPosition, expected[i].classPosition) << driver.name;
    EXPECT_EQ(driver.grid, expected[i].grid) << driver.name;
  }
  // From 4th on the grid to 1st: 4 - 1 = 3.
  EXPECT_EQ(race.results[0].positionsGained, 3);

  // A grid the file gives holds over the event's qualifying order.
  Session qualifying;
  qualifying.kind = SessionKind::Qualifying;
  // Only "no class" took part. A grid taken from this session would leave the winner without a
  // place, so his 4 below shows that the file's grid was kept.
  qualifying.results = {Car("no class", 0, std::nullopt)};
  ClassifySession(qualifying);
  // The same date in both, with game and track left at their defaults, so that the two form one
  // event.
  qualifying.isoDate = race.isoDate = "2024-01-01";
  std::vector<Event> events = GroupEvents({qualifying, race});
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].sessions[1].results[0].grid, 4);
}

TEST(FormatNeutralTest, AVoidedLapIsNoBestLap) {
  Session qualifying;
  qualifying.kind = SessionKind::Qualifying;
  DriverResult driver = Car("cutter", 3, std::nullopt);
  // Car() set Dnf for want of a race time. Without a status from the file, classification has to
  // choose one, and in qualifying that is Finished.
  driver.statusAsRead.reset();
  driver.lapTimes.resize(3);
  driver.lapTimes[0].ms = 91000;
  driver.lapTimes[1].ms = 89000;
  // The voided 89000 is the lowest time, so the best lap must be the next one, 90000 on lap 3.
  driver.lapTimes[1].valid = false;
  driver.lapTimes[2].ms = 90000;
  qualifying.results = {driver};
  ClassifySession(qualifying);
  EXPECT_EQ(qualifying.results[0].bestLapMs, 90000);
  EXPECT_EQ(qualifying.results[0].bestLapNumber, 3);
  EXPECT_EQ(qualifying.results[0].status, DriverStatus::Finished);
}

// With a second car the kind is CarContact whatever is passed, so `kind` matters only for reports
// of one car.
Incident Report(int64_t ms, const std::string& driver, std::optional<std::string> other,
                double strength, IncidentKind kind = IncidentKind::Other) {
  Incident incident;
  incident.timeMs = ms;
  incident.driver = driver;
  incident.other = std::move(other);
  incident.kind = incident.other ? IncidentKind::CarContact : kind;
  incident.strength = strength;
  return incident;
}

TEST(FormatNeutralTest, RepeatedReportsOfOneContactMerge) {
  // The 2 s run from the last report that joined, not from the first: 12300 is 2300 ms after
  // 10000, but 1900 after 10400, so it still joins.
  const std::vector<Incident> merged = MergeIncidents({
      Report(10000, "A", "B", 20.0),
      Report(10400, "B", "A", 55.5),     // the other car's report of it
      Report(11000, "C", std::nullopt, 8),  // C into a wall, meanwhile
      Report(12300, "A", "B", 10.0),     // within 2 s of the last report: still one
      Report(14400, "A", "B", 30.0),     // 2.1 s later: a new contact
      Report(14500, "C", std::nullopt, 9),  // 3.5 s after C's last report
  });
  ASSERT_EQ(merged.size(), 4u);
  // A merged incident keeps the time of its first report and takes the highest strength of its
  // reports.
  EXPECT_EQ(merged[0].timeMs, 10000);
  EXPECT_EQ(merged[0].reports, 3);
  EXPECT_EQ(merged[0].strength, 55.5);
  EXPECT_EQ(merged[1].driver, "C");
  EXPECT_EQ(merged[1].reports, 1);
  EXPECT_EQ(merged[2].timeMs, 14400);
  EXPECT_EQ(merged[3].timeMs, 14500);
  // Counted after merging: four reports name A, but they make two contacts.
  EXPECT_EQ(IncidentCount(merged, "A"), 2);
  EXPECT_EQ(IncidentCount(merged, "C"), 2);
}

TEST(FormatNeutralTest, ReportsOfOneCarMergeOnlyWhenOfOneKind) {
  // The first two are 500 ms apart but of different kinds, so both stay open side by side; the
  // third joins the one of its own kind.
  const std::vector<Incident> merged = MergeIncidents({
      Report(10000, "C", std::nullopt, 1, IncidentKind::OffTrack),
      Report(10500, "C", std::nullopt, 8, IncidentKind::ObjectContact),  // then hit the wall
      Report(11000, "C", std::nullopt, 9, IncidentKind::ObjectContact),
  });
  ASSERT_EQ(merged.size(), 2u);
  EXPECT_EQ(merged[0].kind, IncidentKind::OffTrack);
  EXPECT_EQ(merged[1].kind, IncidentKind::ObjectContact);
  EXPECT_EQ(merged[1].reports, 2);
}

}  // namespace
}  // namespace pitboard
