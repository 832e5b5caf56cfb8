/*
 * Checks the names and order a plan gives: slugs and folder titles from tables of cases, then
 * whole plans made from small events. The plans are compared by the addresses of the events they
 * point to, so each `events` vector stays alive and unchanged through its test.
 */
#include "site/site_plan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pitboard {
namespace {

TEST(SitePlanTest, TrackSlugsAndFolderTitles) {
  struct Case {
    std::string track;
    std::string slug;
  };
  // The cases cover capitals, runs of other characters, which give one dash, and dashes at either
  // end, which are dropped. The two bytes of the "ü" and the space after it are one such run,
  // hence "n-rburgring".
  const Case slugs[] = {{"Monza", "monza"},
                        {"Spa_1966", "spa-1966"},
                        {"<i>Monza</i> & Co", "i-monza-i-co"},
                        {"N\xC3\xBC rburgring", "n-rburgring"},
                        {"---", "track"},
                        {"", "track"},
                        {std::string(60, 'a'), std::string(40, 'a')}};
  for (const Case& c : slugs) EXPECT_EQ(TrackSlug(c.track), c.slug) << c.track;

  struct Title {
    std::string file;
    std::string title;
  };
  // The last four name no usable folder: no separator at all, the current folder, the root, and a
  // drive without a slash.
  const Title titles[] = {{"league/round1/race.txt", "round1"},
                          {"C:\\Logs\\Winter Cup\\race.txt", "Winter Cup"},
                          {"race.txt", "Results"},
                          {"./race.txt", "Results"},
                          {"/race.txt", "Results"},
                          {"C:race.txt", "Results"}};
  for (const Title& c : titles) EXPECT_EQ(FolderTitle(c.file), c.title) << c.file;
}

Session MakeSession(SessionKind kind, int number, std::string iso) {
  Session session;
  session.kind = kind;
  session.number = number;
  // The same folder for every session, so an event planned without a title is called "cup".
  session.file = "logs/cup/x.txt";
  session.isoDate = iso;
  return session;
}

Event MakeEvent(std::string track, std::string iso, std::vector<Session> sessions) {
  Event event;
  event.track = std::move(track);
  // The event's date goes into the page names, while the order comes from the sessions' full
  // times; both are set so that a test can check either.
  event.isoDate = iso.substr(0, 10);
  event.sessions = std::move(sessions);
  return event;
}

TEST(SitePlanTest, NewestFirstWithStableNames) {
  const std::vector<Event> events = {
      MakeEvent("Monza", "2006-11-04T21:14:07",
                {MakeSession(SessionKind::Qualifying, 1, "2006-11-04T20:00:00"),
                 MakeSession(SessionKind::Race, 1, "2006-11-04T21:14:07"),
                 MakeSession(SessionKind::Race, 2, "2006-11-04T22:00:00")}),
      MakeEvent("Spa", "2007-01-02T10:00:00",
                {MakeSession(SessionKind::Practice, 1, "2007-01-02T10:00:00")}),
      // Same day and track as the first, from another folder.
      MakeEvent("Monza", "2006-11-04T09:00:00",
                {MakeSession(SessionKind::Warmup, 1, "2006-11-04T09:00:00")}),
  };
  const std::vector<PlannedEvent> plan = PlanSite(events, std::nullopt);
  ASSERT_EQ(plan.size(), 3u);
  EXPECT_EQ(plan[0].event, &events[1]);
  // Both Monza events are of the same day. This one's first session is at 20:00 and the other's at
  // 09:00, so the time of day puts it ahead.
  EXPECT_EQ(plan[1].event, &events[0]);
  EXPECT_EQ(plan[2].event, &events[2]);
  EXPECT_EQ(plan[0].sessions[0].fileName, "2007-01-02_spa_practice1.html");
  EXPECT_EQ(plan[0].sessions[0].name, "Practice");
  std::vector<std::string> names;
  std::vector<std::string> files;
  for (const PlannedSession& session : plan[1].sessions) {
    names.push_back(session.name);
    files.push_back(session.fileName);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Qualifying", "Race 1", "Race 2"}));
  EXPECT_EQ(files, (std::vector<std::string>{"2006-11-04_monza_qualifying1.html",
                                             "2006-11-04_monza_race1.html",
                                             "2006-11-04_monza_race2.html"}));
  // The suffix goes to the event given later, after the track and before the kind.
  EXPECT_EQ(plan[2].sessions[0].fileName, "2006-11-04_monza-2_warmup1.html");
  EXPECT_EQ(plan[1].title, "cup");
  // A title given to PlanSite wins over the folder's name.
  EXPECT_EQ(PlanSite(events, std::string("Winter Cup"))[0].title, "Winter Cup");
}

TEST(SitePlanTest, UndatedEventsComeLast) {
  Event undated = MakeEvent("Monza", "", {MakeSession(SessionKind::Race, 1, "")});
  // The helpers store an empty text as the date; reset leaves no date at all, the case meant here.
  undated.isoDate.reset();
  undated.sessions[0].isoDate.reset();
  const std::vector<Event> events = {
      undated, MakeEvent("Spa", "2007-01-02", {MakeSession(SessionKind::Race, 1, "2007-01-02")})};
  const std::vector<PlannedEvent> plan = PlanSite(events, std::nullopt);
  // The undated event was given first, so it's the sort that moves it behind.
  EXPECT_EQ(plan[0].event, &events[1]);
  EXPECT_EQ(plan[1].sessions[0].fileName, "undated_monza_race1.html");
}

}  // namespace
}  // namespace pitboard
