/*
 * Checks the number reader on signs, white space, trailing bytes and values out of range.
 * ReadNumber gives 0 both for "0" and for no number; ReadLeadingNumber tells the two apart.
 */
#include "text/read_number.h"

#include <gtest/gtest.h>

#include <string>

namespace pitboard {
namespace {

TEST(ReadNumberTest, ReadsLikeCDecimalConversionWithoutOverflow) {
  struct Case {
    std::string text;
    int32_t expected;
  };
  // Values past either end of int32 saturate, and a sign must touch its digits, so "- 5" is 0. The
  // lowest value is written as a difference because 2147483648 exceeds int.
  const Case cases[] = {
      {"42", 42},
      {"007", 7},
      {"12\n", 12},
      {"  -17x", -17},
      {"+5", 5},
      {" \t\n\v\f\r9", 9},
      {"", 0},
      {"abc", 0},
      {"- 5", 0},
      {"-", 0},
      {"2147483647", 2147483647},
      {"2147483648", 2147483647},
      {"99999999999999999999999", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"-2147483649", -2147483647 - 1},
      {"-99999999999999999999999", -2147483647 - 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadNumber(c.text), c.expected) << '"' << c.text << '"';
  }
}

TEST(ReadNumberTest, TellsANumberFromNone) {
  EXPECT_EQ(ReadLeadingNumber(" -0x"), 0);
  EXPECT_EQ(ReadLeadingNumber("\t+12/"), 12);
  // "/" is the byte just below "0", an edge of the digit test.
  for (const std::string_view none : {"", " ", "+", "- 1", "x1", "/5"}) {
    EXPECT_EQ(ReadLeadingNumber(none), std::nullopt) << '"' << none << '"';
  }
}

TEST(ReadNumberTest, StopsAtTheEndOfTheView) {
  const std::string text = "123456";
  EXPECT_EQ(ReadNumber(std::string_view(text).substr(0, 3)), 123);
  EXPECT_EQ(ReadNumber(std::string_view(text).substr(0, 0)), 0);
}

}  // namespace
}  // namespace pitboard
