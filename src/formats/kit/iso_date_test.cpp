/*
 * Checks both ways to an ISO date, from a time string and from separate numbers. In the tables
 * nullopt means that the date itself was refused, while a bare date means that only the time of
 * day was.
 */
#include "formats/kit/iso_date.h"

#include <gtest/gtest.h>

#include "session/iso_date.h"

namespace pitboard {
namespace {

TEST(IsoDateTest, TimeStrings) {
  struct Case {
    std::string_view text;
    std::optional<std::string> iso;
  };
  // Single digits come out padded and the line end is ignored. "late" can't be read as three
  // numbers and 24:00:00 is read but out of range; both leave the date alone.
  const Case cases[] = {
      {"2010/09/20 22:37:09", "2010-09-20T22:37:09"},
      {"2010/9/2 7:05:00\r\n", "2010-09-02T07:05:00"},
      {"2010/09/20", "2010-09-20"},
      {"2010/09/20 late", "2010-09-20"},
      {"2010/09/20 24:00:00", "2010-09-20"},
      {"2008/02/29 21:09:17", "2008-02-29T21:09:17"},
      // An impossible date is no date: the same rule as a server's file name.
      {"2008/02/31 21:09:17", std::nullopt},
      {"2010/13/20 22:37:09", std::nullopt},
      {"2010/00/20", std::nullopt},
      {"20/09", std::nullopt},
      {"Monday", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(IsoDateTime(c.text), c.iso) << c.text;
  EXPECT_EQ(IsoDatePart("2010-09-20T22:37:09"), "2010-09-20");
}

TEST(IsoDateTest, NumbersMakeADateOnlyWhenItIsReal) {
  struct Case {
    int year, month, day, hour, minute, second;
    std::optional<std::string> iso;
  };
  // 2000 is a leap year because 400 divides it; 1900 is not, and as 1900 is itself an accepted
  // year, only the day can refuse that row. The last day of 1899 falls just before the first
  // accepted year.
  const Case cases[] = {
      {2019, 10, 3, 23, 55, 58, "2019-10-03T23:55:58"},
      {2000, 2, 29, 0, 0, 0, "2000-02-29T00:00:00"},
      {1900, 2, 29, 0, 0, 0, std::nullopt},
      {2008, 2, 31, 20, 44, 47, std::nullopt},
      {2019, 4, 31, 12, 0, 0, std::nullopt},
      {1899, 12, 31, 12, 0, 0, std::nullopt},
      {2019, 10, 3, 24, 0, 0, "2019-10-03"},
      {2019, 10, 3, 12, 60, 0, "2019-10-03"},
      {2019, 10, 3, 12, 0, -1, "2019-10-03"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsoDateTimeOf(c.year, c.month, c.day, c.hour, c.minute, c.second), c.iso)
        << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":" << c.minute << ":"
        << c.second;
  }
}

}  // namespace
}  // namespace pitboard
