#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace pitboard {

// The decimal integer at the start of `text`: leading white space skipped, an
// optional sign, then the digits up to the first other byte; nullopt when no
// digit follows. A value beyond the int32 range saturates at its end. Inline:
// the log reader and the time comparison read every field they use with it.
inline std::optional<int32_t> ReadLeadingNumber(std::string_view text) {
  std::size_t pos = 0;
  // White space as C's isspace sees it in the "C" locale.
  while (pos < text.size() && (text[pos] == ' ' || (text[pos] >= '\t' && text[pos] <= '\r'))) {
    ++pos;
  }
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    negative = text[pos] == '-';
    ++pos;
  }
  const std::size_t digitsStart = pos;
  // The magnitude stops growing one past INT32_MAX, where the negative range ends.
  constexpr int64_t limit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
  int64_t magnitude = 0;
  for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
    magnitude = magnitude * 10 + (text[pos] - '0');
    if (magnitude > limit) magnitude = limit;
  }
  if (pos == digitsStart) return std::nullopt;
  if (negative) return static_cast<int32_t>(-magnitude);
  return static_cast<int32_t>(magnitude == limit ? limit - 1 : magnitude);
}

// The same, 0 when there is no number: as C's decimal conversion reads a field.
inline int32_t ReadNumber(std::string_view text) { return ReadLeadingNumber(text).value_or(0); }

}  // namespace pitboard
