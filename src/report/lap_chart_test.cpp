/*
 * Checks the lap chart by writing it to memory and comparing the rows cut out of the page, or in
 * the last test the page as a whole. Each test builds its own table, adds drivers and stores lap
 * times, then calls WriteLapChart, which also reorders that table.
 */
#include "report/lap_chart.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/page_in_memory.h"
#include "support/test_support.h"

namespace pitboard {
namespace {

// The chart code ends its lines with "\n", but the finished page holds "\r\n", so the expected
// texts do too.
std::string Plain(std::string_view text) {
  return "\t<Div Align=right>" + std::string(text) + "</Div>\r\n";
}
// TEST_PALETTE: best laps in FFFFFF, "Cut" in EEEEEE.
std::string Best(std::string_view time) {
  return "\t<Div Align=right><font color=#FFFFFF>" + std::string(time) + "</font></Div>\r\n";
}
const std::string CUT = "\t<Div Align=right><font color=#EEEEEE>Cut</font></Div>\r\n";
const std::string LAP_HEADER = "\t<Div Align=center>LAP</Div>\r\n";

// Covers each outcome of a lap cell: plain time, best lap, "Cut" and empty. StoreLapCell counts
// laps from 0, while bestLapNumber and the chart's rows count from 1, so index 2 is lap 3.
TEST(LapChartTest, CellsOfEachLap) {
  SlotTable table{};
  SlotRecord& a = AddDriver(table, 1, "A");
  a.lapsCompleted = 3;
  StoreLapCell(a, 0, "1:39.500");
  StoreLapCell(a, 2, "1:39.500");  // the best lap, picked out once though lap 1 is level
  StoreLapCell(a, 4, "1:41.000");  // past his last completed lap, still printed
  a.bestLapNumber = 3;
  SlotRecord& b = AddDriver(table, 2, "B");
  b.lapsCompleted = 2;
  StoreLapCell(b, 0, "12:34.567");    // nine bytes fill the cell
  StoreLapCell(b, 1, "&&&&&&&&&&&");  // cut to nine bytes, then escaped
  b.bestLapNumber = 0;
  SlotRecord& c = AddDriver(table, 3, "C");
  c.lapsCompleted = 5;
  c.bestLapNumber = 2;  // no time recorded for his best lap: a "Cut" like any other

  const std::string page =
      WrittenPage([&](PageWriter& writer) { WriteLapChart(writer, TEST_PALETTE, table, 5); });
  const std::string amps = "&amp;&amp;&amp;&amp;&amp;&amp;&amp;&amp;&amp;";
  // Columns follow the sorted order C, A, B, with 5, 3 and 2 laps completed, not the order of
  // adding. A has no time for lap 2, which is within his 3 laps, so it reads "Cut"; lap 4 is
  // beyond them and stays empty.
  const std::vector<std::vector<std::string>> expected = {
      {LAP_HEADER, "\t<Div Align=center>C</Div>\r\n", "\t<Div Align=center>A</Div>\r\n",
       "\t<Div Align=center>B</Div>\r\n", LAP_HEADER},
      {Plain("1"), CUT, Plain("1:39.500"), Plain("12:34.567"), Plain("1")},
      {Plain("2"), CUT, CUT, Plain(amps), Plain("2")},
      {Plain("3"), CUT, Best("1:39.500"), "", Plain("3")},
      {Plain("4"), CUT, "", "", Plain("4")},
      {Plain("5"), CUT, Plain("1:41.000"), "", Plain("5")},
      {LAP_HEADER, "\t<Div Align=center>C</Div>\r\n", "\t<Div Align=center>A</Div>\r\n",
       "\t<Div Align=center>B</Div>\r\n", LAP_HEADER},
  };
  EXPECT_EQ(TableRows(page), expected);
  EXPECT_EQ(Count(page, "</TR>\r\n"), expected.size());
  // The empty cells are lap 4 of A and laps 3, 4 and 5 of B.
  EXPECT_EQ(Count(page, "<TD style=\"background : #DDDDDD\">\r\n</TD>\r\n"), 4u);
  // The sort is done on the caller's table, so the new order is still there after the call.
  EXPECT_EQ(SlotIds(table), (std::vector<int32_t>{3, 1, 2}));
}

TEST(LapChartTest, RowsForEveryLapThatHasACell) {
  struct Case {
    int32_t maxLaps;
    std::size_t lapRows;
  };
  // Zero and negative lap counts give no lap rows, and counts above 256 stop at 256, the number of
  // lap cells a record has.
  const Case cases[] = {{0, 0}, {-4, 0}, {1, 1}, {256, 256}, {257, 256}, {100000, 256}};
  for (const Case& c : cases) {
    SlotTable table{};
    SlotRecord& record = AddDriver(table, 1, "A");
    record.lapsCompleted = c.maxLaps;
    // Filling the last cell lets the 256-row cases prove that the final row reads it.
    StoreLapCell(record, LAP_CELLS - 1, "9:99.999");
    const std::string page = WrittenPage(
        [&](PageWriter& writer) { WriteLapChart(writer, TEST_PALETTE, table, c.maxLaps); });
    const auto rows = TableRows(page);
    // The two extra rows are the headers at top and bottom. This has to be an ASSERT, because
    // front() and back() below need rows to exist.
    ASSERT_EQ(rows.size(), c.lapRows + 2) << "maxLaps: " << c.maxLaps;
    EXPECT_EQ(rows.front()[0], LAP_HEADER) << "maxLaps: " << c.maxLaps;
    EXPECT_EQ(rows.back()[0], LAP_HEADER) << "maxLaps: " << c.maxLaps;
    if (c.lapRows == LAP_CELLS) {
      // Row 0 is the header, so the index equals the lap number.
      EXPECT_EQ(rows[LAP_CELLS],
                (std::vector<std::string>{Plain("256"), Plain("9:99.999"), Plain("256")}));
    }
  }
}

// With maxLaps 0 the two header rows meet with nothing between them, which keeps the section short
// enough to compare byte for byte.
TEST(LapChartTest, SectionAroundTheTable) {
  SlotTable table{};
  AddDriver(table, 1, "A");
  const std::string page =
      WrittenPage([&](PageWriter& writer) { WriteLapChart(writer, TEST_PALETTE, table, 0); });
  const std::string header =
      "<TR\tstyle=\"color : #CCCCCC\">\r\n"
      "<TD style=\"background : #DDDDDD\">\r\n\t<Div Align=center>LAP</Div>\r\n</TD>\r\n"
      "<TD style=\"background : #DDDDDD\">\r\n\t<Div Align=center>A</Div>\r\n</TD>\r\n"
      "<TD style=\"background : #DDDDDD\">\r\n\t<Div Align=center>LAP</Div>\r\n</TD>\r\n"
      "</TR>\r\n";
  EXPECT_EQ(page,
            "<BR>\r\n"
            "<H3 style=\"color : #BBBBBB\">\r\n"
            "\tLAP CHART\r\n"
            "</H3>\r\n"
            "<BR>\r\n"
            "<TABLE border=\"2\"\r\n"
            "\tstyle=\"background : #CCCCCC\"\r\n"
            "\tcellpadding=\"3\"\r\n"
            "\tcellspacing=\"2\"\r\n"
            "\tsummary=\"\">\r\n" +
                header + header +
                "</TABLE>\r\n"
                "<BR>\r\n"
                "<BR>\r\n");
}

}  // namespace
}  // namespace pitboard
