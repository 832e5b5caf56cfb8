/*
 * Checks the readers of log_values.h and the text cut on literal inputs, with the expected value
 * beside each. The unreadable inputs matter as much as the readable ones: each must give nullopt,
 * not the part that could be read. The tests share no state and can run in any order.
 */
#include "session/log_values.h"

#include <gtest/gtest.h>

#include <string>

namespace pitboard {
namespace {

TEST(LogValuesTest, TimesInMilliseconds) {
  struct Case {
    std::string_view text;
    std::optional<int64_t> ms;
  };
  const Case cases[] = {
      {"2:36.853", 156853},
      {"0:20:59.929", 1259929},
      {"1:02:03.004", 3723004},
      {"59.5", 59500},
      {"1:40.52\r\n", 100520},
      {" 1:40.5 ", 100500},
      {"1:40.12345", 100123},  // further decimals are cut
      {"1:40", 100000},
      {"DNF", std::nullopt},
      {"DQ", std::nullopt},
      {"", std::nullopt},
      {"-1:40.000", std::nullopt},
      {"-2147483648:-2147483648:-340282346638528860000000000000000000000.000", std::nullopt},
      {"1:2:3:4.5", std::nullopt},
      {"1::40.5", std::nullopt},
      {"1:40.5x", std::nullopt},
      {"1234567890:00.000", std::nullopt},  // more digits than a time has
  };
  // The text is streamed so that a failure names its case; the loop then goes on to the rest.
  for (const Case& c : cases) EXPECT_EQ(ReadTimeMs(c.text), c.ms) << c.text;
}

TEST(LogValuesTest, SecondsCountsAndDecimals) {
  EXPECT_EQ(ReadSecondsMs("88.546"), 88546);
  EXPECT_EQ(ReadSecondsMs("211.35"), 211350);
  EXPECT_EQ(ReadSecondsMs("-1.000"), std::nullopt);
  // Seconds alone have no clock shape, so the colon counts as a stray character.
  EXPECT_EQ(ReadSecondsMs("1:00.0"), std::nullopt);

  EXPECT_EQ(ReadCount(" 12\r\n"), 12);
  EXPECT_EQ(ReadCount(""), std::nullopt);
  EXPECT_EQ(ReadCount("-3"), std::nullopt);
  EXPECT_EQ(ReadCount("7x"), std::nullopt);
  // Ten digits are over the limit, and the value wouldn't fit an int32 either.
  EXPECT_EQ(ReadCount("9999999999"), std::nullopt);

  EXPECT_EQ(ReadDecimal("5534.2847"), 5534.2847);
  EXPECT_EQ(ReadDecimal("52.764290\r\n"), 52.76429);
  // Well formed, but beyond the range of a double.
  EXPECT_EQ(ReadDecimal("1e999"), std::nullopt);
  EXPECT_EQ(ReadDecimal("nan"), std::nullopt);
  EXPECT_EQ(ReadDecimal("-4.5"), std::nullopt);
  EXPECT_EQ(ReadDecimal("4.5 m"), std::nullopt);
}

// A 200 MB name was once copied into every page that names the driver.
TEST(LogValuesTest, ALongTextIsCutAtTheStartOfACharacter) {
  const std::string ascii(MAX_TEXT_BYTES + 5, 'a');
  EXPECT_EQ(CutLongText(ascii), ascii.substr(0, MAX_TEXT_BYTES));
  EXPECT_EQ(CutLongText("short"), "short");
  // "é" is two bytes: the one across the limit goes whole.
  const std::string accents = std::string(MAX_TEXT_BYTES - 1, 'a') + "\xC3\xA9\xC3\xA9";
  // The first "é" fills bytes 999 and 1000, counted from 0. Byte 1000 is its second half, so the
  // cut moves back to 999.
  EXPECT_EQ(CutLongText(accents), std::string(MAX_TEXT_BYTES - 1, 'a'));
}

}  // namespace
}  // namespace pitboard
