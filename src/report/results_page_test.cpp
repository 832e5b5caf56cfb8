/*
 * Tests the results page as a whole. One test reads stored logs and compares their pages with
 * stored ones; the other fills a model by hand with hostile texts and counts how often each turns
 * up escaped.
 */
#include "report/results_page.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "model/result_log_reader.h"
#include "report/report_test_support.h"

namespace pitboard {
namespace {

std::size_t Count(std::string_view page, std::string_view part) {
  std::size_t count = 0;
  // The search goes on one byte after each hit, so overlapping hits would count too.
  for (std::size_t at = page.find(part); at != std::string::npos; at = page.find(part, at + 1)) {
    ++count;
  }
  return count;
}

std::string ReadTestData(const std::string& name) {
  std::ifstream file(std::string(PITBOARD_SOURCE_DIR) + "/src/report/testdata/" + name,
                     std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// Each log's page against the page written out by hand, byte for byte.
TEST(ResultsPageTest, FixtureLogsGiveTheirPages) {
  for (const std::string name : {"gtr_three_drivers", "gtl_markup_and_dq", "other_game_no_laps"}) {
    const std::string log = ReadTestData(name + ".txt");
    const std::string expected = ReadTestData(name + ".html");
    // A file that can't be opened reads as empty, so a missing fixture stops the test here.
    ASSERT_FALSE(log.empty()) << name;
    ASSERT_FALSE(expected.empty()) << name;
    // One model serves all the logs in turn.
    static ResultModel model;
    const ReadResult read = ReadResultLogBytes(log, model);
    ASSERT_EQ(CheckAcceptance(read, model.slots), Acceptance::Accepted) << name;
    PageWriter page;
    WriteResultsPage(page, model);
    EXPECT_EQ(page.page(), expected) << name;
  }
}

// A driver who names himself "<script>" must not put markup on a published page.
TEST(ResultsPageTest, EveryLogTextIsEscaped) {
  ResultModel model{};
  // Each field gets a name of its own, so the counts below tell which field was written where.
  StoreText(model.header.gameName, "GTR");
  StoreText(model.header.trackName, "<track&\">");
  StoreText(model.header.sessionDate, "<date&\">");
  model.header.maxLaps = 2;
  SlotRecord& record = AddDriver(model.slots, 1, "<driver&\">");
  StoreText(record.vehicleName, "<car&\">");
  StoreText(record.qualTime, "<qual&\">");
  StoreText(record.raceTime, "<race&\">");
  StoreText(record.bestLap, "<best&\">");
  record.bestLapNumber = 1;
  record.lapsCompleted = 2;
  StoreLapCell(record, 0, "<lap1&\">");
  StoreLapCell(record, 1, "<lap2&\">");
  PageWriter page;
  WriteResultsPage(page, model);

  struct Case {
    std::string_view text;
    std::size_t places;
  };
  const Case cases[] = {
      {"track", 1}, {"date", 1}, {"driver", 5}, {"car", 3},  {"qual", 1},
      {"race", 1},  {"best", 1}, {"lap1", 1},   {"lap2", 1},
  };
  for (const Case& c : cases) {
    const std::string name(c.text);
    EXPECT_EQ(Count(page.page(), "&lt;" + name + "&amp;&quot;&gt;"), c.places) << name;
    EXPECT_EQ(Count(page.page(), "<" + name), 0u) << name;
  }
  // Each text holds one "&", and the places above add up to 15. A text escaped twice would push
  // the count higher.
  EXPECT_EQ(Count(page.page(), "&amp;"), 15u);
}

}  // namespace
}  // namespace pitboard
