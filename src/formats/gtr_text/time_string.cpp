/*
 * Turns the date and time text of a log into ISO 8601. IsoDateTime splits the text at its first
 * blank and has ReadTriple read each half as three numbers within limits. A date that doesn't read
 * gives nullopt; a time that doesn't read only leaves the time out.
 */
#include "formats/gtr_text/time_string.h"

#include <array>
#include <cstdio>

#include "session/iso_date.h"
#include "session/log_values.h"

namespace pitboard {
namespace {

// Keeps the year to the four places it has in IsoDateTime's buffer.
constexpr int MAX_YEAR = 9999;
constexpr int MAX_MONTH = 12;
constexpr int MAX_DAY = 31;
constexpr int MAX_HOUR = 23;
constexpr int MAX_MINUTE = 59;
constexpr int MAX_SECOND = 60;  // a leap second

// Three numbers separated by `separator`, each within its limit.
std::optional<std::array<int, 3>> ReadTriple(std::string_view text, char separator,
                                             const std::array<int, 3>& limits, int lowest) {
  std::array<int, 3> values{};
  for (std::size_t i = 0; i < values.size(); ++i) {
    // The first two numbers must end at a separator; the last takes all that is left.
    const std::size_t end = i + 1 < values.size() ? text.find(separator) : text.size();
    if (end == std::string_view::npos) return std::nullopt;
    const std::optional<int> value = ReadCount(text.substr(0, end));
    // `lowest` doesn't bind the first number: month 0 is refused, year 0 isn't.
    if (!value || *value > limits[i] || (i > 0 && *value < lowest)) return std::nullopt;
    values[i] = *value;
    text.remove_prefix(end == text.size() ? end : end + 1);
  }
  return values;
}

}  // namespace

std::optional<std::string> IsoDateTime(std::string_view timeString) {
  timeString = TrimBlanks(timeString);
  const std::size_t blank = timeString.find(' ');
  // Without a blank, `blank` is npos and substr takes the whole text.
  const auto date = ReadTriple(timeString.substr(0, blank), '/', {MAX_YEAR, MAX_MONTH, MAX_DAY}, 1);
  if (!date) return std::nullopt;
  // sizeof counts the literal's closing zero too: 19 characters and 1.
  char text[sizeof "YYYY-MM-DDTHH:MM:SS"];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", (*date)[0], (*date)[1], (*date)[2]);
  if (blank == std::string_view::npos) return std::string(text);
  const auto time =
      ReadTriple(TrimBlanks(timeString.substr(blank)), ':', {MAX_HOUR, MAX_MINUTE, MAX_SECOND}, 0);
  if (!time) return std::string(text);
  // Starts right after the date, so the "T" replaces the zero that ended it.
  std::snprintf(text + ISO_DATE_SIZE, sizeof text - ISO_DATE_SIZE, "T%02d:%02d:%02d", (*time)[0],
                (*time)[1], (*time)[2]);
  return std::string(text);
}

}  // namespace pitboard
