/*
 * Checks the time span reader against one table of texts, accepted and refused. Since the results
 * are compared as optionals, a refusal is just another expected value.
 */
#include "formats/second_monitor/time_span.h"

#include <gtest/gtest.h>

#include <string>

namespace pitboard {
namespace {

TEST(TimeSpanTest, ReadsSecondMonitorsTimesToTheMillisecond) {
  struct Case {
    std::string text;
    std::optional<int64_t> ms;
  };
  // The fraction .2159999 is 2159999 ticks and rounds up to 216 ms, so 48 minutes and 53 seconds
  // make 2933216. The refused texts cover a minute out of range, missing parts, a bad fraction, a
  // trailing space and too many day digits.
  const Case cases[] = {
      {"00:01:09.0130000", 69013},
      {"-00:00:59.4870000", -59487},
      {"00:01:05", 65000},
      {"00:00:31.9995000", 32000},  // rounded
      {"00:48:53.2159999", 2933216},
      {"1.02:00:00", 93600000},  // a day and two hours
      {"00:00:00", 0},
      {"00:60:00", std::nullopt},
      {"00:01", std::nullopt},
      {"00:01:05.", std::nullopt},
      {"00:01:05.12345678", std::nullopt},
      {"00:01:05 ", std::nullopt},
      {"00:-1:05", std::nullopt},
      {"", std::nullopt},
      {"99999999999.00:00:00", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(TimeSpanMs(c.text), c.ms) << c.text;
}

}  // namespace
}  // namespace pitboard
