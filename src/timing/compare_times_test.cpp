#include "timing/compare_times.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pitboard {
namespace {

struct Case {
  std::string first;
  std::string second;
  int expected;
};

void ExpectAll(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    EXPECT_EQ(CompareTimes(c.first, c.second), c.expected)
        << '"' << c.first << "\" vs \"" << c.second << '"';
  }
}

TEST(CompareTimesTest, RanksTimesOfBothShapesAndTheMarkersAgainstThemAndEachOther) {
  ExpectAll({
      {"1:23.456", "1:23.789", 1},
      {"1:24.000", "1:23.999", -1},
      {"1:23.456", "1:23.456", 0},
      {"1:23.456\n", "1:23.456", 0},
      {"0:59.999", "1:00.000", 1},
      {"2:00.000", "1:59.999", -1},
      {"1:00:00.000", "59:59.999", -1},
      {"45:10.100", "0:45:10.100", 0},
      {"1:02:03.004", "1:02:03.005", 1},
      {"1:23.5", "1:23.123", 1},
      {"--", "1:23.456", -1},
      {"1:23.456", "--", 1},
      {"--", "--", 0},
      {"DNF", "1:23.456", 1},
      {"1:23.456", "DNF", -1},
      {"DNF", "DNF", 0},
      {"DNF", "--", 1},
      {"--", "DNF", -1},
      {"DQ", "1:23.456", -1},
      {"1:23.456", "DQ", 1},
      {"DQ", "DNF", -1},
      {"DNF", "DQ", 1},
      {"DQ", "--", -1},
      {"--", "DQ", 1},
      {"DQ", "DQ", 0},
  });
}

TEST(CompareTimesTest, MarkersAreFoundAnywhereInTheText) {
  ExpectAll({
      {"DNF\n", "DNF", 0},
      {"xDQy", "DNF", -1},
      {"1:23.456 DQ", "9:59.999", -1},
      {"Car DNF", "0:01.000", 1},
      {"1:--.000", "9:59.999", -1},
      {"DNF DQ", "DNF", -1},  // several markers: DQ is tested first
      {"--DNF", "--", 1},     // DNF before --
  });
}

TEST(CompareTimesTest, FieldsCompareAcrossShapesAndLineEnds) {
  ExpectAll({
      {"1:23.456\n", "1:23.457", 1},
      {"1:23.456", "1:23.455\n", -1},
      {" 1:48.123", "1:48.123\n", 0},
      {"0:01:23.456", "1:23.456", 0},
      {"1:23.05", "1:23.4", -1},  // a fraction is the integer its digits spell
      {"10:00.000", "9:59.999", -1},
  });
}

// Texts laid out alike, as a log's lap, qualifying and race times are, rank by
// their fields; bytes that no field reads must not decide.
TEST(CompareTimesTest, TextsOfOneLayoutRankByTheirFields) {
  ExpectAll({
      {" 1:48.123", " 1:48.122", -1},
      {" 1:48.123\n", " 1:49.000\n", 1},
      {"7:42:11.123\n", "7:41:59.999\n", -1},
      {"0:18:16.919", "1:00:00.000", 1},
      {"1:23.05", "1:23.40", 1},
      {"9999999999:00.000", "9999999998:00.000", 0},  // both beyond 32 bits
      {"1:23.4.5", "1:23.4.6", 0},                    // a second "." ends the fraction
      {"1:23.4:5", "1:23.4:6", 0},                    // so does a ":" after it
      {"1:2:3:4.5", "1:2:3:5.5", 0},                  // seconds stop at the third ":"
      {"1.5:3", "1.2:3", 0},                          // the first piece's number stops at "."
  });
}

TEST(CompareTimesTest, TextsLackingPiecesReadMissingFieldsAsZero) {
  ExpectAll({
      {"59.123", "59:00.000", 0},     // no ":": minutes from the first piece
      {"1:23", "1:23:00.000", 0},     // no fraction: long shape, seconds 0
      {"1:02:03", "1:02:03.000", 0},  // no fraction
      {"", "0:00.000", 0},
      {"", "0:00.001", 1},
      {"1:", "1:00.000", 0},
  });
}

TEST(CompareTimesTest, SwappingTheTextsNegatesTheResult) {
  const std::vector<std::string> texts = {"1:23.456",
                                          "1:23.456\n",
                                          "0:45:10.100",
                                          "45:10.100",
                                          "1:23.5",
                                          "DNF",
                                          "DQ",
                                          "--",
                                          "59.123",
                                          "1:23",
                                          "",
                                          "x DNF x",
                                          "1:00:00.000",
                                          "99999999999:00.000"};
  for (const std::string& a : texts) {
    for (const std::string& b : texts) {
      EXPECT_EQ(CompareTimes(a, b), -CompareTimes(b, a)) << '"' << a << "\" vs \"" << b << '"';
    }
  }
}

}  // namespace
}  // namespace pitboard
