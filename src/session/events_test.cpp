/*
 * Tests how sessions are gathered into events and how a race takes its grid from an earlier
 * qualifying session. Sessions are built by hand from a file path, kind, date and track, the
 * values that decide the grouping. The grid tests also need drivers, and they classify each
 * session before grouping it, because grouping takes the results as already ranked. Several tests
 * give sessions out of time order, so that sorting within an event is checked as well.
 */
#include "session/events.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "session/classification.h"

namespace pitboard {
namespace {

Session MakeSession(const std::string& file, SessionKind kind, const std::string& isoDate,
                    const std::string& track) {
  Session session;
  session.file = file;
  session.kind = kind;
  session.isoDate = isoDate;
  session.dateText = isoDate;
  session.track = track;
  return session;
}

// A driver without a race time is written as "DNF". With the same lap count for everyone, race
// time alone ranks the finishers, and the single lap serves as the best lap in qualifying.
DriverResult Driver(const std::string& name, std::optional<std::string> player,
                    std::optional<int64_t> bestLapMs, std::optional<int64_t> raceTimeMs) {
  DriverResult driver;
  driver.name = name;
  driver.player = std::move(player);
  LapResult lap;
  lap.ms = bestLapMs;
  driver.lapTimes.push_back(lap);
  driver.laps = 5;
  driver.raceTimeText = raceTimeMs ? "time" : "DNF";
  driver.raceTimeMs = raceTimeMs;
  return driver;
}

// The race past midnight has another date but stays with the first session of its file. The Sunday
// file matches that race in folder, date and track, yet it opens a second event, since the weekend
// goes by the date of its first session.
TEST(EventsTest, TheSessionsOfOneFileAreOneEventPastMidnight) {
  std::vector<Session> sessions = {
      MakeSession("a/weekend.xml", SessionKind::Qualifying, "2024-03-02T23:30:00", "Fuji"),
      MakeSession("a/weekend.xml", SessionKind::Race, "2024-03-03T00:10:00", "Fuji"),
      MakeSession("a/sunday.xml", SessionKind::Race, "2024-03-03T14:00:00", "Fuji"),
  };
  const std::vector<Event> events = GroupEvents(std::move(sessions));
  ASSERT_EQ(events.size(), 2u);
  ASSERT_EQ(events[0].sessions.size(), 2u);
  EXPECT_EQ(events[0].isoDate, "2024-03-02");
  EXPECT_EQ(events[0].sessions[1].kind, SessionKind::Race);
  EXPECT_EQ(events[1].sessions.at(0).file, "a/sunday.xml");
}

// A server's stats file: its history's events are told apart as the files
// of a folder are, and each stays whole past midnight.
TEST(EventsTest, TheEventsOfAServersHistoryInOneFileAreEventsOfTheirOwn) {
  const std::string file = "a/sms_stats_data.json";
  std::vector<Session> sessions = {
      MakeSession(file, SessionKind::Race, "2024-03-02T20:00:00", "Fuji"),
      MakeSession(file, SessionKind::Qualifying, "2024-03-09T19:00:00", "Fuji"),
      MakeSession(file, SessionKind::Race, "2024-03-09T23:30:00", "Fuji"),
      MakeSession(file, SessionKind::Race, "2024-03-10T00:10:00", "Fuji"),
  };
  // The last two races share a number, so the one after midnight follows the one before it.
  // Numbers 2 and 3 still end up in one event, because their first sessions have the same folder,
  // day and track. Four sessions thus make two events.
  const int eventsInFile[] = {1, 2, 3, 3};
  for (std::size_t i = 0; i < sessions.size(); ++i) sessions[i].eventInFile = eventsInFile[i];
  const std::vector<Event> events = GroupEvents(std::move(sessions));
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].isoDate, "2024-03-02");
  ASSERT_EQ(events[1].sessions.size(), 3u);
  EXPECT_EQ(events[1].sessions[2].isoDate, "2024-03-10T00:10:00");
  // Numbers count within a kind: the qualifying session is skipped, and this is the second race.
  EXPECT_EQ(events[1].sessions[2].number, 2);
}

// Compared with the first session, one differs only in folder, one in day and one in track beside
// its time; each of these opens its own event. The qualifying session is given after the first
// race but run before it.
TEST(EventsTest, OneFolderOneDayOneTrackMakeAnEvent) {
  std::vector<Session> sessions = {
      MakeSession("a/x_Race1.txt", SessionKind::Race, "2024-03-02T20:00:00", "Anderstorp"),
      MakeSession("b/x_Race1.txt", SessionKind::Race, "2024-03-02T20:00:00", "Anderstorp"),
      MakeSession("a/x_Qualify.txt", SessionKind::Qualifying, "2024-03-02T19:30:00", "Anderstorp"),
      MakeSession("a/x_Race2.txt", SessionKind::Race, "2024-03-02T20:30:00", "Anderstorp"),
      MakeSession("a/y_Race1.txt", SessionKind::Race, "2024-03-03T20:00:00", "Anderstorp"),
      MakeSession("a/z_Race1.txt", SessionKind::Race, "2024-03-02T21:00:00", "Monza"),
  };
  const std::vector<Event> events = GroupEvents(std::move(sessions));
  ASSERT_EQ(events.size(), 4u);
  const Event& weekend = events[0];
  EXPECT_EQ(weekend.isoDate, "2024-03-02");
  EXPECT_EQ(weekend.track, "Anderstorp");
  ASSERT_EQ(weekend.sessions.size(), 3u);
  // In the order they were run, numbered within their kind.
  EXPECT_EQ(weekend.sessions[0].file, "a/x_Qualify.txt");
  EXPECT_EQ(weekend.sessions[0].number, 1);
  EXPECT_EQ(weekend.sessions[1].file, "a/x_Race1.txt");
  EXPECT_EQ(weekend.sessions[1].number, 1);
  EXPECT_EQ(weekend.sessions[2].file, "a/x_Race2.txt");
  EXPECT_EQ(weekend.sessions[2].number, 2);
  // Events are not sorted by date; they stay in the order in which the first session of each was
  // given.
  EXPECT_EQ(events[1].sessions.at(0).file, "b/x_Race1.txt");
  EXPECT_EQ(events[2].sessions.at(0).file, "a/y_Race1.txt");
  EXPECT_EQ(events[3].sessions.at(0).file, "a/z_Race1.txt");
}

// Qualifying ranks the four drivers Ann, Bob, Cid, Dan. The account decides who is the same
// driver, and the name counts for Bob, who has no account in either session.
TEST(EventsTest, ARaceWithoutQualifyingTimesTakesItsGridFromTheQualifyingBeforeIt) {
  Session qualifying =
      MakeSession("q_Qualify.txt", SessionKind::Qualifying, "2024-01-01T10:00:00", "T");
  qualifying.results = {Driver("Ann", "ann_account", 90000, std::nullopt),
                        Driver("Bob", std::nullopt, 91000, std::nullopt),
                        Driver("Cid", "cid_account", 92000, std::nullopt),
                        Driver("Dan", "dan_account", 93000, std::nullopt)};
  ClassifySession(qualifying);
  Session race = MakeSession("q_Race1.txt", SessionKind::Race, "2024-01-01T11:00:00", "T");
  race.results = {Driver("Annie", "ann_account", 90500, 500000),  // renamed: same account
                  Driver("Bob", std::nullopt, 91500, 501000),     // no account: by name
                  Driver("Cid", "other_account", 92500, 502000),  // another player's name
                  Driver("Dan", "dan_account", 93500, 499000)};
  ClassifySession(race);
  // The race is given first on purpose: its grid can be set only once the sessions have been put
  // in order of time.
  std::vector<Session> sessions = {race, qualifying};
  const std::vector<Event> events = GroupEvents(std::move(sessions));
  ASSERT_EQ(events.size(), 1u);
  // Index 1 is the race, as the qualifying session an hour earlier comes first.
  const Session& graded = events[0].sessions.at(1);
  ASSERT_EQ(graded.kind, SessionKind::Race);
  ASSERT_EQ(graded.results.size(), 4u);
  EXPECT_EQ(graded.results[0].name, "Dan");
  // Dan qualified fourth, but the Cid of the race is not the Cid who qualified, so that place is
  // closed up and Dan moves to 3. Winning from there gains 3 - 1 = 2 places.
  EXPECT_EQ(graded.results[0].grid, 3);  // third of those found
  EXPECT_EQ(graded.results[0].positionsGained, 2);
  EXPECT_EQ(graded.results[1].name, "Annie");
  EXPECT_EQ(graded.results[1].grid, 1);
  EXPECT_EQ(graded.results[2].name, "Bob");
  EXPECT_EQ(graded.results[2].grid, 2);
  EXPECT_EQ(graded.results[3].name, "Cid");
  // The same name under another account is no match, so this driver gets no grid.
  EXPECT_EQ(graded.results[3].grid, std::nullopt);
}

TEST(EventsTest, ARaceBeforeAnyQualifyingKeepsNoGrid) {
  Session race = MakeSession("r_Race1.txt", SessionKind::Race, "2024-01-01T09:00:00", "T");
  race.results = {Driver("Ann", std::nullopt, 90500, 500000)};
  ClassifySession(race);
  Session qualifying =
      MakeSession("r_Qualify.txt", SessionKind::Qualifying, "2024-01-01T10:00:00", "T");
  qualifying.results = {Driver("Ann", std::nullopt, 90000, std::nullopt)};
  ClassifySession(qualifying);
  // The race ran at 09:00 and the qualifying at 10:00. Grids are handed out in time order, so no
  // qualifying has been seen when the race is reached, even though the same driver is in both.
  const std::vector<Event> events = GroupEvents({race, qualifying});
  EXPECT_EQ(events.at(0).sessions.at(0).results.at(0).grid, std::nullopt);
}

}  // namespace
}  // namespace pitboard
