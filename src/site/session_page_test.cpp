// Whole pages against pages checked by hand, byte for byte.
#include "site/session_page.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "formats/gtr_text/gtr_text_reader.h"
#include "formats/kit/finish.h"
#include "formats/results_file.h"
#include "report/page_in_memory.h"
#include "session/events.h"
#include "site/index_page.h"
#include "site/session_details.h"
#include "site/site_plan.h"
#include "text/code_page.h"

namespace pitboard {
namespace {

const std::string TESTDATA = std::string(PITBOARD_SOURCE_DIR) + "/src/site/testdata/";

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// The events of the test log `name`, read as `pitboard site` reads it.
std::vector<Event> EventsOf(const std::string& name) {
  ResultsFile log = ReadResultsBytes(ReadFile(TESTDATA + name), "testdata/" + name, Windows1252());
  EXPECT_EQ(log.status, ResultsStatus::Read) << name;
  return GroupEvents(std::move(log.sessions));
}

// Compares `page` with the golden file `name`. PITBOARD_UPDATE_GOLDEN=1 rewrites
// the golden file instead, to be checked by hand before it is committed.
void ExpectGolden(const std::string& page, const std::string& name) {
  const std::string path = TESTDATA + name;
  if (std::getenv("PITBOARD_UPDATE_GOLDEN") != nullptr) {
    std::ofstream(path, std::ios::binary) << page;
  }
  EXPECT_EQ(page, ReadFile(path)) << name;
}

std::string SessionPage(const std::vector<Event>& events) {
  const std::vector<PlannedEvent> plan = PlanSite(events, std::nullopt);
  const PlannedSession& planned = plan.at(0).sessions.at(0);
  PageInMemory sink;
  HtmlWriter out(sink);
  WriteSessionPage(out, *planned.session, {plan[0].title, planned.name, "index.html"});
  EXPECT_TRUE(out.Flush());
  return sink.bytes();
}

TEST(SessionPageTest, RacePageAsCheckedByHand) {
  ExpectGolden(SessionPage(EventsOf("markup_names_race.txt")), "markup_names_race.html");
}

TEST(SessionPageTest, QualifyingPageAsCheckedByHand) {
  ExpectGolden(SessionPage(EventsOf("three_qualifying_Qualify.txt")),
               "three_qualifying_Qualify.html");
}

TEST(SessionPageTest, IndexAsCheckedByHand) {
  std::vector<Event> events = EventsOf("markup_names_race.txt");
  for (Event& event : EventsOf("three_qualifying_Qualify.txt")) events.push_back(std::move(event));
  const std::vector<PlannedEvent> plan = PlanSite(events, std::string("Winter <Cup> & Co"));
  PageInMemory sink;
  HtmlWriter out(sink);
  WriteIndexPage(out, plan, "Winter <Cup> & Co");
  ASSERT_TRUE(out.Flush());
  ExpectGolden(sink.bytes(), "index.html");
}

// The page of the session `kind` ("race 1") of the event the logs make, each
// log a pair of file name and bytes.
std::string PageOfSession(const std::vector<std::pair<std::string, std::string>>& logs,
                          SessionKind kind) {
  std::vector<Session> sessions;
  for (const auto& [file, bytes] : logs) {
    ResultsFile log = ReadGtrText(bytes, file, Windows1252());
    FinishResults(log);
    for (Session& session : log.sessions) {
      sessions.push_back(std::move(session));
    }
  }
  const std::vector<Event> events = GroupEvents(std::move(sessions));
  for (const PlannedEvent& event : PlanSite(events, std::nullopt)) {
    for (const PlannedSession& planned : event.sessions) {
      if (planned.session->kind != kind) continue;
      PageInMemory sink;
      HtmlWriter out(sink);
      WriteSessionPage(out, *planned.session, {event.title, planned.name, "index.html"});
      EXPECT_TRUE(out.Flush());
      return sink.bytes();
    }
  }
  ADD_FAILURE() << "no such session";
  return std::string();
}

const std::string RACE_HEADER =
    "[Header]\nGame=RACE 07\nTimeString=2013/02/12 22:06:19\n[Race]\nScene=X\\Clio.TRK\n";

TEST(SessionPageTest, AColumnNobodyHasAValueInIsLeftOut) {
  // The grid comes from the qualifying session, so the race's own starting
  // grid has no qualifying times; nobody has a team (RACE 07's TEMPLATE_TEAM).
  const std::string page = PageOfSession(
      {{"w/Clio_2013_02_12_21_30_00_Qualify.txt",
        RACE_HEADER + "[Slot000]\nDriver=Ann\nBestLap=1:50.000\n[Slot001]\nDriver=Bo\n"
                      "BestLap=1:51.000\n"},
       {"w/Clio_2013_02_12_22_06_19_Race1.txt",
        RACE_HEADER + "[Slot000]\nDriver=Ann\nTeam=TEMPLATE_TEAM\nVehicle=Clio\nLaps=1\n"
                      "RaceTime=0:01:50.000\n[Slot001]\nDriver=Bo\nTeam=TEMPLATE_TEAM\n"
                      "Vehicle=Clio\nLaps=1\nRaceTime=0:01:51.000\n"}},
      SessionKind::Race);
  EXPECT_NE(page.find("<th scope=\"col\" class=\"num\">Grid</th>"), std::string::npos);
  EXPECT_EQ(page.find("Qualifying time"), std::string::npos);
  EXPECT_EQ(page.find(">Team<"), std::string::npos);
  EXPECT_EQ(page.find("TEMPLATE_TEAM"), std::string::npos);
  EXPECT_EQ(page.find(">Led<"), std::string::npos);  // no lap lines, nobody led a lap
  EXPECT_NE(page.find(">Car<"), std::string::npos);
}

TEST(SessionPageTest, RaceChartsShowTheLapsWhoseCrossingTimesAreKnown) {
  const std::string noLapTimes = "The log gives no lap times for this race";
  const std::string noCrossings = "The log doesn't tell when the drivers crossed the line";
  struct Case {
    std::string name;
    std::string slots;
    bool charts;
    std::string note;
  };
  const Case cases[] = {
      // Laps removed from the log: lap 1 has no line and every elapsed time is
      // -1.000; the finishers' race times tell the rest.
      {"laps removed",
       "[Slot000]\nDriver=Ann\nLaps=3\nLap=(1, -1.000, 1:50.000)\nLap=(2, -1.000, 1:49.000)\n"
       "RaceTime=0:05:40.000\n[Slot001]\nDriver=Bo\nLaps=3\nLap=(1, -1.000, 1:51.000)\n"
       "Lap=(2, -1.000, 1:50.500)\nRaceTime=0:05:45.000\n",
       true, ""},
      {"laps removed, nobody finished",
       "[Slot000]\nDriver=Ann\nLaps=3\nLap=(1, -1.000, 1:50.000)\nRaceTime=DNF\n"
       "[Slot001]\nDriver=Bo\nLaps=2\nLap=(1, -1.000, 1:51.000)\nRaceTime=DNF\n",
       false, noCrossings},
      {"no lap lines",
       "[Slot000]\nDriver=Ann\nLaps=3\nRaceTime=0:05:40.000\n[Slot001]\nDriver=Bo\nLaps=3\n"
       "RaceTime=0:05:45.000\n",
       false, noLapTimes},
  };
  for (const Case& c : cases) {
    const std::string page = PageOfSession(
        {{"w/Clio_2013_02_12_22_06_19_Race1.txt", RACE_HEADER + c.slots}}, SessionKind::Race);
    EXPECT_EQ(page.find("id=\"lap-chart-title\"") != std::string::npos, c.charts) << c.name;
    EXPECT_EQ(page.find("id=\"gap-chart-title\"") != std::string::npos, c.charts) << c.name;
    for (const std::string& note : {noLapTimes, noCrossings}) {
      EXPECT_EQ(page.find(note) != std::string::npos, note == c.note) << c.name << ": " << note;
    }
  }
}

// Every session of every example and real log, and of logs at the edges, makes
// a whole page that holds each of its drivers.
TEST(SessionPageTest, EveryShapeOfLogMakesAWholePage) {
  std::vector<std::pair<std::string, std::string>> logs;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(
           std::string(PITBOARD_SOURCE_DIR) + "/examples")) {
    if (entry.path().extension() == ".txt") {
      logs.emplace_back(entry.path().string(), ReadFile(entry.path().string()));
    }
  }
  std::string longRace = "[Slot000]\nDriver=Anna\nLaps=5000\n";
  for (int lap = 0; lap < 5000; ++lap) {
    longRace += "Lap=(" + std::to_string(lap) + ", 0, 1:4" + std::to_string(lap % 10) + ".000)\n";
  }
  logs.emplace_back("5000 laps", longRace + "RaceTime=138:20:00.000\n[Slot001]\nDriver=Bert\n");
  logs.emplace_back("a driver and nothing else", "[Slot000]\n");
  logs.emplace_back("huge numbers",
                    "[Slot99999999999]\nDriver=X\nLaps=99999999999\n"
                    "Lap=(4294967296,0,1:50.000)\nRaceTime=-5\n");
  ASSERT_GT(logs.size(), 10u);
  for (const auto& [name, bytes] : logs) {
    ResultsFile log = ReadGtrText(bytes, name, Windows1252());
    FinishResults(log);
    ASSERT_EQ(log.status, ResultsStatus::Read) << name;
    for (const Event& event : GroupEvents(std::move(log.sessions))) {
      for (const Session& session : event.sessions) {
        PageInMemory sink;
        HtmlWriter out(sink);
        WriteSessionPage(out, session, {"Title", "Session", "index.html"});
        ASSERT_TRUE(out.Flush());
        const std::string& page = sink.bytes();
        // The text logs give none of the values that add columns and sections.
        EXPECT_FALSE(DetailsOf(session).Any()) << name;
        EXPECT_TRUE(page.starts_with("<!DOCTYPE html>\n")) << name;
        EXPECT_TRUE(page.ends_with("</main>\n</body>\n</html>\n")) << name;
        // Each driver's row links to his own section.
        for (const DriverResult& driver : session.results) {
          const std::string id = "driver-" + std::to_string(driver.position);
          PageInMemory escaped;
          HtmlWriter text(escaped);
          text.Element("<th scope=\"row\" class=\"driver\"><a href=\"#" + id + "\">", driver.name,
                       "</a></th>");
          ASSERT_TRUE(text.Flush());
          EXPECT_NE(page.find(escaped.bytes()), std::string::npos) << name << ": " << driver.name;
          EXPECT_NE(page.find("<section class=\"drv\" id=\"" + id + "\""), std::string::npos)
              << name << ": " << driver.name;
        }
      }
    }
  }
}

}  // namespace
}  // namespace pitboard
