/*
 * Runs small driver lists through the standings and checks the cells of the finished page. Most
 * tests look at the interval and status cells, where the text depends on laps, race time and
 * reason code together. The last one writes the qualifying table first, to check the order and the
 * starting positions that the race table takes over from it.
 */
#include "report/race_standings.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "report/page_in_memory.h"
#include "report/qualifying_table.h"
#include "support/test_support.h"

namespace pitboard {
namespace {

// Cell indexes count from 0 within a row of seven cells.
constexpr int INTERVAL_CELL = 4;
constexpr int STATUS_CELL = 6;

struct Driver {
  int32_t slotId;
  int32_t laps;
  std::string_view raceTime;
  // Left out in a case, this makes the driver one who is still running.
  int32_t reasonCode = NO_REASON;
};

// The standings rows of `drivers`, header row first.
std::vector<std::vector<std::string>> StandingsRows(const std::vector<Driver>& drivers) {
  // Drivers are added in the order the case lists them, so the order of the rows is the work of
  // the sort and not of the input.
  SlotTable table{};
  for (const Driver& d : drivers) {
    SlotRecord& record = AddDriver(table, d.slotId);
    record.lapsCompleted = d.laps;
    StoreText(record.raceTime, d.raceTime);
    record.reasonCode = d.reasonCode;
  }
  const std::string page =
      WrittenPage([&](PageWriter& writer) { WriteRaceStandings(writer, TEST_PALETTE, table); });
  return TableRows(page);
}

TEST(RaceStandingsTest, IntervalAndStatus) {
  struct Case {
    std::string_view name;
    std::vector<Driver> drivers;
    // INTERVAL and STATUS cell of each row, in classification order.
    std::vector<std::pair<std::string, std::string>> rows;
  };
  // Drivers are listed out of race order in several cases. In the second one driver 2 leads with
  // 20:00.000, so 20:03.456 is 3.456 behind and 1:20:00.000 is an hour behind. A race time stored
  // with its line end shows it inside the cell, while a computed gap has none. "DQ" wins over any
  // reason code, and a leader without a time leaves the others on his lap with "--".
  const Case cases[] = {
      {"leader shows his race time",
       {{1, 10, "20:00.000\n"}},
       {{"<Div Align=right>20:00.000\r\n</Div>\r\n", "\tRunning\r\n"}}},
      {"gap on the leader's lap",
       {{1, 10, "20:03.456\n", 3}, {2, 10, "20:00.000\n"}, {3, 10, "1:20:00.000"}},
       {{"<Div Align=right>20:00.000\r\n</Div>\r\n", "\tRunning\r\n"},
        {"<Div Align=right>-3.456</Div>\r\n", "\tClutch failure\r\n"},
        {"<Div Align=right>-1:00:00.000</Div>\r\n", "\tRunning\r\n"}}},
      {"laps behind",
       {{1, 8, "DNF", 1}, {2, 10, "20:00.000"}, {3, 9, "DQ", 2}},
       {{"<Div Align=right>20:00.000</Div>\r\n", "\tRunning\r\n"},
        {"\t<Div Align=right>-1L</Div>\r\n", "\tDQ"},
        {"\t<Div Align=right>-2L</Div>\r\n", "\tEngine failure\r\n"}}},
      {"disqualified on the leader's lap",
       {{1, 10, "DQ", 4}, {2, 10, "20:00.000"}},
       {{"<Div Align=right>20:00.000</Div>\r\n", "\tRunning\r\n"},
        {"<Div Align=right>-0L</Div>\r\n", "\tDQ"}}},
      {"no gap when a race time is not a time",
       {{1, 10, "20:00.000"}, {2, 10, "DNF", 0}, {3, 10, "20:30"}},
       {{"<Div Align=right>DNF</Div>\r\n", "\tDNF\r\n"},
        {"<Div Align=right>--</Div>\r\n", "\tRunning\r\n"},
        {"<Div Align=right>--</Div>\r\n", "\tRunning\r\n"}}},
      {"lap counts far apart",
       {{1, std::numeric_limits<int32_t>::max(), "DNF"},
        {2, std::numeric_limits<int32_t>::min(), "DNF"}},
       {{"<Div Align=right>DNF</Div>\r\n", "\tRunning\r\n"},
        {"\t<Div Align=right>-4294967295L</Div>\r\n", "\tRunning\r\n"}}},
  };
  for (const Case& c : cases) {
    const auto rows = StandingsRows(c.drivers);
    // One more than the case lists, for the header row. These size checks stop the test before a
    // missing row or cell is indexed.
    ASSERT_EQ(rows.size(), c.rows.size() + 1) << c.name;
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
      ASSERT_EQ(rows[i + 1].size(), 7u) << c.name << " row " << i;
      EXPECT_EQ(rows[i + 1][INTERVAL_CELL], c.rows[i].first) << c.name << " row " << i;
      EXPECT_EQ(rows[i + 1][STATUS_CELL], c.rows[i].second) << c.name << " row " << i;
    }
  }
}

TEST(RaceStandingsTest, StatusByReason) {
  struct Case {
    int32_t reasonCode;
    std::string_view status;
  };
  // 0 and 10 lie just outside the retirement codes 1 to 9, and 254 just below the code for
  // running. The two extremes show that no code, however far off, is used as an index.
  const Case cases[] = {
      {255, "\tRunning\r\n"},
      {1, "\tEngine failure\r\n"},
      {2, "\tGearbox failure\r\n"},
      {3, "\tClutch failure\r\n"},
      {4, "\tSuspension Failure\r\n"},
      {5, "\tBrake failure\r\n"},
      {6, "\tDamage from collision\r\n"},
      {7, "\tEngine stalled\r\n"},
      {8, "\tElectronics failure\r\n"},
      {9, "\tRun out of gas\r\n"},
      {0, "\tDNF\r\n"},
      {10, "\tDNF\r\n"},
      {-1, "\tDNF\r\n"},
      {254, "\tDNF\r\n"},
      {std::numeric_limits<int32_t>::min(), "\tDNF\r\n"},
      {std::numeric_limits<int32_t>::max(), "\tDNF\r\n"},
  };
  for (const Case& c : cases) {
    // The race time is "DNF" throughout, yet code 255 still gives "Running": the status follows
    // the reason code, not the time.
    const auto rows = StandingsRows({{1, 5, "DNF", c.reasonCode}});
    ASSERT_EQ(rows.size(), 2u) << "reason: " << c.reasonCode;
    EXPECT_EQ(rows[1][STATUS_CELL], c.status) << "reason: " << c.reasonCode;
  }
}

TEST(RaceStandingsTest, DisqualifiedStatusClosesOnItsLine) {
  SlotTable table{};
  StoreText(AddDriver(table, 1).raceTime, "DQ");
  const std::string page =
      WrittenPage([&](PageWriter& writer) { WriteRaceStandings(writer, TEST_PALETTE, table); });
  // "</TD>" has to follow "DQ" directly, whereas every other status puts a line end between them.
  EXPECT_NE(page.find("<TD style=\"background : #DDDDDD\">\r\n\tDQ</TD>\r\n"), std::string::npos);
}

// Qualifying sets each driver's starting position; drivers the race leaves
// level keep their qualifying order.
TEST(RaceStandingsTest, StartsFromTheQualifyingOrder) {
  SlotTable table{};
  // Qualifying gives C, A, D, B, as "--" is no time and goes last. Only D completes a lap, so he
  // leads the race from third on the grid, and the other three are level.
  StoreText(AddDriver(table, 1, "A").qualTime, "1:32.000");
  StoreText(AddDriver(table, 2, "B").qualTime, "--");
  StoreText(AddDriver(table, 3, "C").qualTime, "1:31.000");
  SlotRecord& leader = AddDriver(table, 4, "D");
  StoreText(leader.qualTime, "1:33.000");
  leader.lapsCompleted = 1;
  const std::string page = WrittenPage([&](PageWriter& writer) {
    // Has to run first: it sets entryOrder and leaves the order that decides between level
    // drivers.
    WriteQualifyingTable(writer, TEST_PALETTE, table);
    WriteRaceStandings(writer, TEST_PALETTE, table);
  });

  const auto rows = TableRows(page);
  // Two tables of a header and four drivers each. Skipping six rows passes the whole qualifying
  // table and the race header.
  ASSERT_EQ(rows.size(), 10u);
  const std::vector<std::vector<std::string>> standings(rows.begin() + 6, rows.end());
  const std::vector<std::string> starts = {"3", "1", "2", "4"};
  const std::vector<std::string> names = {"D", "C", "A", "B"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(standings[i][0], "\t<Div Align=right>" + std::to_string(i + 1) + "</Div>\r\n");
    EXPECT_EQ(standings[i][1], "\t<Div Align=right>" + starts[i] + "</Div>\r\n") << i;
    EXPECT_EQ(standings[i][2], "\t" + names[i] + "\r\n") << i;
  }
  // The table itself is left in race order, ready for whatever is written next.
  EXPECT_EQ(SlotIds(table), (std::vector<int32_t>{4, 3, 1, 2}));
}

}  // namespace
}  // namespace pitboard
