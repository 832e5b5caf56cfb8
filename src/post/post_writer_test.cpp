#include "post/post_writer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "formats/results_file.h"
#include "session/events.h"

namespace pitboard {
namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

const std::string TESTDATA = std::string(PITBOARD_SOURCE_DIR) + "/src/post/testdata/";

// The race and qualifying of one event whose drivers have hostile names: a
// winner, a DNF with a reason, a DQ, a finisher a lap down; as if in a
// folder "League Night".
std::vector<Event> HostileEvent() {
  std::vector<Session> sessions;
  for (const char* name : {"hostile_race_Qualify.txt", "hostile_race_Race1.txt"}) {
    ResultsFile log = ReadResultsBytes(ReadFile(TESTDATA + name),
                                       std::string("League Night/") + name, Windows1252());
    EXPECT_EQ(log.status, ResultsStatus::Read) << name;
    for (Session& session : log.sessions) sessions.push_back(std::move(session));
  }
  return GroupEvents(std::move(sessions));
}

TEST(PostWriterTest, MatchesTheCheckedPostInEachFormat) {
  const std::vector<Event> events = HostileEvent();
  const struct {
    const PostMarkup* markup;
    const char* golden;
  } cases[] = {
      {&MARKDOWN_POST, "hostile_race.md"},
      {&BBCODE_POST, "hostile_race.bbcode"},
      {&TEXT_POST, "hostile_race.txt"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WriteEventPosts(events, *c.markup), ReadFile(TESTDATA + c.golden)) << c.golden;
  }
}

TEST(PostWriterTest, StandingsAreNumberedWithTheirPoints) {
  PostSummary summary;
  summary.eventTitle = "Cup";
  summary.sessionName = "Race";
  summary.isRace = true;
  summary.standingsAfter = "Spa [2]";
  summary.standings = {{1, "*A*", 25}, {2, "B", 12}, {3, "C", 1}};
  const std::string drivers =
      "**Cup \xC2\xB7 Race**\n"
      "\n"
      "**Retirements:** none\n"
      "\n"
      "**Standings after Spa \\[2\\]:**\n"
      "1. \\*A\\* \xE2\x80\x94 25 points\n"
      "2. B \xE2\x80\x94 12 points\n"
      "3. C \xE2\x80\x94 1 point\n";
  EXPECT_EQ(WritePost(summary, MARKDOWN_POST), drivers);
  // A season of shared cars: the cars' standings follow.
  summary.cars = {{1, "#7 Red (A, C)", 26}};
  EXPECT_EQ(WritePost(summary, MARKDOWN_POST),
            drivers +
                "\n"
                "**Cars after Spa \\[2\\]:**\n"
                "1. \\#7 Red \\(A\\, C\\) \xE2\x80\x94 26 points\n");
}

}  // namespace
}  // namespace pitboard
