#pragma once

#include <cstddef>
#include <string_view>

namespace pitboard {

// "YYYY-MM-DD": the date part of an ISO 8601 date and time.
inline constexpr std::size_t ISO_DATE_SIZE = 10;

// The date part of an ISO date or date and time.
inline std::string_view IsoDatePart(std::string_view isoDateTime) {
  return isoDateTime.substr(0, ISO_DATE_SIZE);
}

}  // namespace pitboard
