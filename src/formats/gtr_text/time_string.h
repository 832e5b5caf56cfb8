#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pitboard {

// A log's "TimeString=" value, "2010/09/20 22:37:09", in ISO 8601:
// "2010-09-20T22:37:09"; "2010-09-20" when only the date reads. Nullopt when
// the date isn't year/month/day with a real month and day.
std::optional<std::string> IsoDateTime(std::string_view timeString);

}  // namespace pitboard
