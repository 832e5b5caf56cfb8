/*
 * Tests posts from log bytes to finished text: a whole event is compared with stored files in each
 * format, and smaller summaries check the standings and the classes. Expected class results are
 * worked out from the session's own results, not copied from the summary.
 */
#include "post/post_writer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "display/time_text.h"
#include "formats/results_file.h"
#include "post/post_summary.h"
#include "session/events.h"
#include "support/detail_sessions.h"

namespace pitboard {
namespace {

std::string ReadFile(const std::string& path) {
  // Opened as binary so that line ends are compared byte for byte. A file that can't be opened
  // gives an empty text, which then fails the comparison with a post.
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
    // An EXPECT and not an ASSERT, because gtest's ASSERT macros return without a value and can't
    // be used in a function that returns one.
    EXPECT_EQ(log.status, ResultsStatus::Read) << name;
    // Both logs' sessions go into one list, since GroupEvents has to see them together to make one
    // event of them.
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
  // Filled by hand with no top places, fastest lap or classes, so the expected post also shows
  // that those blocks leave no gap behind.
  PostSummary summary;
  summary.eventTitle = "Cup";
  summary.sessionName = "Race";
  summary.isRace = true;
  // The brackets show that the round's name is escaped inside the heading.
  summary.standingsAfter = "Spa [2]";
  // The last driver has 1 point to check the singular.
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
  // The earlier text must come first and unchanged: the cars only add a block at the end.
  EXPECT_EQ(WritePost(summary, MARKDOWN_POST),
            drivers +
                "\n"
                "**Cars after Spa \\[2\\]:**\n"
                "1. \\#7 Red \\(A\\, C\\) \xE2\x80\x94 26 points\n");
}

TEST(PostWriterTest, EachClassHasItsPodiumAndFastestLap) {
  const Session race = testing::SampleMulticlassRace();
  const PostSummary summary = SummarizeSession(race, "Spa", "Race");
  ASSERT_EQ(summary.classes.size(), 3u);
  for (const PostClass& carClass : summary.classes) {
    // The class's cars in the order of the whole field, so the first three are its podium.
    std::vector<const DriverResult*> cars;
    const DriverResult* fastest = nullptr;
    for (const DriverResult& driver : race.results) {
      if (driver.carClass != carClass.name) continue;
      cars.push_back(&driver);
      // Every car of a class in the sample race must have a best lap, as it is read without a
      // test. On equal laps the earlier driver stays.
      if (!fastest || *driver.bestLapMs < *fastest->bestLapMs) fastest = &driver;
    }
    // Stops the test here, before places 0 to 2 are read from a shorter list.
    ASSERT_EQ(carClass.top.size(), 3u) << carClass.name;
    for (std::size_t place = 0; place < 3; ++place) {
      // Places count within the class, from 1, wherever its cars stand in the whole field.
      EXPECT_EQ(carClass.top[place].position, static_cast<int>(place + 1)) << carClass.name;
      EXPECT_EQ(carClass.top[place].name, cars[place]->name) << carClass.name;
    }
    // The class's winner has his race time, the next his gap to him.
    EXPECT_EQ(carClass.top[0].time, FormatRaceTime(*cars[0]->raceTimeMs)) << carClass.name;
    // True of a gap in time as well as one in laps, "+1.234" or "+1 lap".
    EXPECT_EQ(carClass.top[1].time.front(), '+') << carClass.name;
    ASSERT_TRUE(carClass.fastestLap) << carClass.name;
    EXPECT_EQ(carClass.fastestLap->name, fastest->name) << carClass.name;
    EXPECT_EQ(carClass.fastestLap->time, FormatLapTime(*fastest->bestLapMs)) << carClass.name;
  }
  EXPECT_EQ(summary.classes[1].name, "LMP2");
  const std::string post = WritePost(summary, MARKDOWN_POST);
  const PostClass& lmp2 = summary.classes[1];
  // The text searched for stops after the second name, so his gap is not checked here.
  EXPECT_NE(post.find("**LMP2: podium**\n1. " + lmp2.top[0].name + " \xE2\x80\x94 " +
                      lmp2.top[0].time + "\n2. " + lmp2.top[1].name),
            std::string::npos)
      << post;
  // In a field of one class, its cups are its groups, as on its page.
  const PostSummary cups = SummarizeSession(testing::SampleCupQualifying(), "Monza", "Qualifying");
  ASSERT_EQ(cups.classes.size(), 3u);
  EXPECT_EQ(cups.classes[0].name, "Pro");
  // A group of two gives a list of two, with no filler for the third place.
  EXPECT_EQ(cups.classes[0].top.size(), 2u);
  // The first of each is its fastest: no line says it again.
  EXPECT_FALSE(cups.classes[0].fastestLap);
  // "**Silver" has to follow the second place after just one empty line, which shows that no
  // fastest lap is written between the groups.
  EXPECT_NE(WritePost(cups, MARKDOWN_POST)
                .find("**Pro: top three**\n1. Olga Petrova \xE2\x80\x94 1:46.700\n2. Marta Rossi "
                      "\xE2\x80\x94 +0.248\n\n**Silver"),
            std::string::npos)
      << WritePost(cups, MARKDOWN_POST);
}

}  // namespace
}  // namespace pitboard
