/*
 * Checks IsoDateTime on a table of good, partial and wrong texts, and IsoDatePart on a full date
 * and time.
 */
#include "formats/gtr_text/time_string.h"

#include <gtest/gtest.h>

#include "session/iso_date.h"

namespace pitboard {
namespace {

TEST(IsoDateTest, TimeStrings) {
  struct Case {
    std::string_view text;
    std::optional<std::string> iso;
  };
  // Single digits are padded and a line end is trimmed; "late" costs only the time, while month 13
  // or 0 costs the whole result.
  const Case cases[] = {
      {"2010/09/20 22:37:09", "2010-09-20T22:37:09"},
      {"2010/9/2 7:05:00\r\n", "2010-09-02T07:05:00"},
      {"2010/09/20", "2010-09-20"},
      {"2010/09/20 late", "2010-09-20"},
      {"2010/13/20 22:37:09", std::nullopt},
      {"2010/00/20", std::nullopt},
      {"20/09", std::nullopt},
      {"Monday", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(IsoDateTime(c.text), c.iso) << c.text;
  EXPECT_EQ(IsoDatePart("2010-09-20T22:37:09"), "2010-09-20");
}

}  // namespace
}  // namespace pitboard
