/*
 * Checks how SplitTimeFields cuts a text into its fields and when it calls the text complete. A
 * table covers both shapes and texts with pieces missing, and two further tests cover views that
 * end inside a longer string and texts of thousands of characters.
 */
#include "timing/time_fields.h"

#include <gtest/gtest.h>

#include <string>

namespace pitboard {
namespace {

TEST(SplitTimeFieldsTest, ReadsBothShapesAndTextsThatLackPieces) {
  struct Case {
    std::string text;
    int32_t hours, minutes, seconds, fraction;
    bool complete;
  };
  // A "." in the second piece decides the shape, so "1:23" reads as 1 hour 23 minutes.
  const Case cases[] = {
      {"1:23.456", 0, 1, 23, 456, true},
      {"1:02:03.456", 1, 2, 3, 456, true},
      {" 1:48.123", 0, 1, 48, 123, true},
      {"1:23.456\n", 0, 1, 23, 456, true},
      {"0:45:12.345\n", 0, 45, 12, 345, true},
      {"1:23.5", 0, 1, 23, 5, true},
      {"::1::23.456", 0, 1, 23, 456, true},  // runs of separators count as one
      {"59.123", 0, 59, 0, 0, false},        // no ":": the minutes only
      {"1:", 0, 1, 0, 0, false},
      {"1:23", 1, 23, 0, 0, false},  // no "." in the second piece: long shape
      {"1:02:03", 1, 2, 3, 0, false},
      {"1:02:03.", 1, 2, 3, 0, false},
      {"", 0, 0, 0, 0, false},
      {"99999999999:1.2", 0, 2147483647, 1, 2, true},
  };
  for (const Case& c : cases) {
    const TimeFields f = SplitTimeFields(c.text);
    EXPECT_EQ(f.hours, c.hours) << '"' << c.text << '"';
    EXPECT_EQ(f.minutes, c.minutes) << '"' << c.text << '"';
    EXPECT_EQ(f.seconds, c.seconds) << '"' << c.text << '"';
    EXPECT_EQ(f.fraction, c.fraction) << '"' << c.text << '"';
    EXPECT_EQ(f.complete, c.complete) << '"' << c.text << '"';
  }
}

TEST(SplitTimeFieldsTest, ReadsNothingPastTheEndOfTheView) {
  // The bytes behind each view would change the result if they were read: "1:23.4" would get the
  // fraction 456, and "1:23." would gain the fraction it lacks.
  const std::string text = "1:23.456:07";
  const TimeFields f = SplitTimeFields(std::string_view(text).substr(0, 6));  // "1:23.4"
  EXPECT_EQ(f.fraction, 4);
  EXPECT_TRUE(f.complete);
  EXPECT_FALSE(SplitTimeFields(std::string_view(text).substr(0, 5)).complete);  // "1:23."
}

TEST(SplitTimeFieldsTest, TakesLongTexts) {
  const std::string text = std::string(5000, ' ') + "1:2" + std::string(5000, '9') + ".7";
  const TimeFields f = SplitTimeFields(text);
  EXPECT_EQ(f.minutes, 1);
  EXPECT_EQ(f.seconds, 2147483647);
  EXPECT_EQ(f.fraction, 7);
}

}  // namespace
}  // namespace pitboard
