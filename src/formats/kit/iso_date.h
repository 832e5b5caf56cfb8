#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pitboard {

// The one place a results file's date becomes an ISO 8601 date, by one rule
// for every format: an impossible date (a 31st of February, a 13th month, a
// year before 1900) is no date, and a date with an impossible time of day is
// the date alone.

// "2019-10-03T23:55:58"; "2019-10-03" when the time of day is impossible.
std::optional<std::string> IsoDateTimeOf(int year, int month, int day, int hour, int minute,
                                         int second);

// "2019-10-03".
std::optional<std::string> IsoDateOf(int year, int month, int day);

// A "TimeString" as the GTR family's logs and rFactor's results write it,
// "2010/09/20 22:37:09", in ISO 8601: "2010-09-20T22:37:09"; "2010-09-20" when
// only the date reads.
std::optional<std::string> IsoDateTime(std::string_view timeString);

}  // namespace pitboard
