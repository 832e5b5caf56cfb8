/*
 * Tests of how the reports of a stream become a session's incidents and penalties. Each fixture
 * test fills a StreamRead by hand, without any XML, runs SetStreamEvents over the same small set
 * of results and compares short descriptions or driver names. gtest builds the fixture anew for
 * each test, so what one run writes into m_session can't reach the next. SlotNames is also tested
 * by itself.
 */
#include "formats/rfactor_xml/stream_cars.h"

#include <gtest/gtest.h>

#include <string>

namespace pitboard {
namespace {

// A result whose laps began at the elapsed times `starts` (seconds).
DriverResult Result(const std::string& name, const std::vector<std::optional<int>>& starts) {
  DriverResult result;
  result.name = name;
  for (const std::optional<int>& start : starts) {
    LapResult lap;
    // A nullopt start leaves the lap in its place but without a time, so the laps after it keep
    // their numbers.
    if (start) lap.loggedElapsedMs = *start * 1000;
    result.lapTimes.push_back(lap);
  }
  return result;
}

ContactRead Contact(int seconds, NamedCar car, std::optional<NamedCar> other, double strength) {
  // Worked out before `other` is moved from in the return below.
  const std::string object = other ? "" : "Wall";
  return {seconds * 1000, std::move(car), strength, std::move(other), object};
}

// One line per incident, such as "Anna x Paul / Nick lap 1 reports 2"; "?" stands for a missing
// name and "-" for an unknown lap. Strength and time are not in it and need checks of their own.
std::string Describe(const Incident& incident) {
  std::string text = incident.driver;
  if (incident.kind == IncidentKind::CarContact) {
    text.append(" x ").append(incident.other.value_or("?"));
  } else {
    text.append(" x object ").append(incident.object.value_or("?"));
  }
  text.append(" lap ").append(incident.lap ? std::to_string(*incident.lap) : "-");
  text.append(" reports ").append(std::to_string(incident.reports));
  return text;
}

class StreamCarsTest : public ::testing::Test {
 protected:
  StreamCarsTest() {
    // No driver has the result's whole name, so a report of "Nick" can find it only through its
    // drivers.
    DriverResult shared = Result("Paul / Nick", {100, 200, 300});
    shared.drivers = {{"Paul", 2}, {"Nick", 1}};
    // The order counts: a test reads index 3 as the second "Bo". "Anna Lee" begins with another
    // result's name, to try the longest match.
    m_session.results = {
        Result("Anna", {100, 200, 300}),
        shared,
        Result("Bo", {100, 200}),
        Result("Bo", {250, 350}),  // reconnected
        Result("Out lap", {std::nullopt, 150, 250}),
        Result("Anna Lee", {100}),
    };
  }

  std::vector<std::string> Incidents(const StreamRead& stream) {
    SetStreamEvents(m_session, stream);
    std::vector<std::string> described;
    for (const Incident& incident : m_session.incidents) described.push_back(Describe(incident));
    return described;
  }

  Session m_session;
};

// Ten reports give seven incidents: the first two merge into one, and the two with a car that has
// no name are left out.
TEST_F(StreamCarsTest, ReportsNameResultsByNameAndSlot) {
  StreamRead stream;
  stream.slots.Saw(7, 0, "Anna");
  // The change comes at 400 s, so a report at 210 s still finds Anna.
  stream.slots.Saw(7, 400000, "Someone else");
  stream.contacts = {
      Contact(150, {"Anna", 1}, NamedCar{"Nick", 2}, 10),
      Contact(151, {"Nick", 2}, NamedCar{"Anna", 1}, 30),  // the same contact, the other side
      Contact(210, {"", 7}, std::nullopt, 5),              // no name: slot 7 was Anna's then
      Contact(220, {"Bo", 3}, std::nullopt, 5),            // Bo's first car
      Contact(260, {"Bo", 8}, std::nullopt, 5),            // his car after he reconnected
      Contact(120, {"Out lap", 9}, std::nullopt, 1),       // on the lap before the first timed one
      Contact(90, {"Anna", 1}, std::nullopt, 1),           // before the start
      Contact(300, {"Gone", 4}, NamedCar{"Anna", 1}, 2),   // a car without a result
      Contact(310, {"", 99}, NamedCar{"Anna", 1}, 2),      // a car nobody can name
      Contact(320, {"Anna", 1}, NamedCar{"", 98}, 2),
  };
  // In the order of the reports, not of time. At 220 s the second Bo hasn't begun (250 s), so the
  // first one's lap 2 (from 200 s) counts; at 260 s the second one's lap 1 does.
  const std::vector<std::string> expected = {
      "Anna x Paul / Nick lap 1 reports 2",    "Anna x object Wall lap 2 reports 1",
      "Bo x object Wall lap 2 reports 1",      "Bo x object Wall lap 1 reports 1",
      "Out lap x object Wall lap 1 reports 1", "Anna x object Wall lap - reports 1",
      "Gone x Anna lap - reports 1",
  };
  EXPECT_EQ(Incidents(stream), expected);
  // The merged incident has the greater strength of 10 and 30, and the earlier time of 150 s and
  // 151 s.
  EXPECT_EQ(m_session.incidents.front().strength, 30);
  EXPECT_EQ(m_session.incidents.front().timeMs, 150000);
  // Bo's second car is the later result of his name.
  EXPECT_EQ(m_session.results[3].lapTimes.front().loggedElapsedMs, 250000);
}

TEST_F(StreamCarsTest, PenaltiesNameTheResultTheTextStartsWith) {
  StreamRead stream;
  stream.slots.Saw(5, 0, "Anna");
  stream.penalties = {
      {1000, "Anna received Stop/Go penalty, 10s, 0laps."},
      {2000, "Anna Lee served 1st Drive Thru penalty"},
      {3000, "Nick received Drive Thru penalty"},
      {4000, "Annabel received Drive Thru penalty"},
      {5000, "(5) received Drive Thru penalty"},
      {6000, "Ghost(3) received Drive Thru penalty"},
      {std::nullopt, "Server restarted"},
  };
  SetStreamEvents(m_session, stream);
  std::vector<std::string> drivers;
  for (const SessionPenalty& penalty : m_session.penalties) drivers.push_back(penalty.driver);
  // "Annabel" doesn't match "Anna", as the name must end there. A penalty without a driver stays
  // in the list with an empty one.
  EXPECT_EQ(drivers,
            (std::vector<std::string>{"Anna", "Anna Lee", "Paul / Nick", "", "Anna", "Ghost", ""}));
  EXPECT_EQ(m_session.penalties[1].text, "Anna Lee served 1st Drive Thru penalty");
  EXPECT_EQ(m_session.penalties[1].timeMs, 2000);
}

// A repeated name changes nothing and an empty one is ignored, so B still holds at 900. A time
// before the first sighting, or none, gives the first name.
TEST(SlotNamesTest, TheNameASlotHadThen) {
  SlotNames slots;
  slots.Saw(3, 100, "A");
  slots.Saw(3, 200, "A");
  slots.Saw(3, 300, "B");
  slots.Saw(3, 400, "");
  EXPECT_EQ(slots.NameAt(3, 50), "A");
  EXPECT_EQ(slots.NameAt(3, 250), "A");
  EXPECT_EQ(slots.NameAt(3, 300), "B");
  EXPECT_EQ(slots.NameAt(3, 900), "B");
  EXPECT_EQ(slots.NameAt(3, std::nullopt), "A");
  EXPECT_EQ(slots.NameAt(4, 100), std::nullopt);
}

}  // namespace
}  // namespace pitboard
