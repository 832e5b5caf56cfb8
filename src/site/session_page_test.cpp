// Whole pages against pages checked by hand, byte for byte.
#include "site/session_page.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "model/log_text.h"
#include "report/page_in_memory.h"
#include "session/events.h"
#include "session/session_reader.h"
#include "site/index_page.h"
#include "site/session_details.h"
#include "site/site_plan.h"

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
  SessionLog log =
      ReadSessionLogBytes(ReadFile(TESTDATA + name), "testdata/" + name, Windows1252());
  EXPECT_EQ(log.status, SessionLogStatus::Read) << name;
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
    SessionLog log = ReadSessionLogBytes(bytes, name, Windows1252());
    ASSERT_EQ(log.status, SessionLogStatus::Read) << name;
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
        for (const DriverResult& driver : session.results) {
          PageInMemory escaped;
          HtmlWriter text(escaped);
          text.Element("<th scope=\"row\" class=\"driver\">", driver.name, "</th>");
          ASSERT_TRUE(text.Flush());
          EXPECT_NE(page.find(escaped.bytes()), std::string::npos) << name << ": " << driver.name;
        }
      }
    }
  }
}

}  // namespace
}  // namespace pitboard
