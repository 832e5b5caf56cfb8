/*
 * Turns calendar numbers, or a time string holding them, into ISO 8601 text, checking the ranges
 * on the way. IsoDateTime splits its text at the first blank, reads each half with ReadTriple and
 * passes the numbers on. IsoDateTimeOf lets IsoDateOf judge and write the date, then appends the
 * time of day. The date is therefore checked in one place, and a bad time costs only the time.
 */
#include "formats/kit/iso_date.h"

#include <array>

#include "session/log_values.h"

namespace pitboard {
namespace {

constexpr int FIRST_YEAR = 1900;
constexpr int LAST_YEAR = 9999;
constexpr int MONTHS = 12;
constexpr int HOURS = 24;
constexpr int MINUTES = 60;
constexpr int SECONDS = 60;
constexpr std::size_t YEAR_DIGITS = 4;

// `number` (not negative) in at least `digits` digits, zeros in front.
void AppendPadded(std::string& text, int number, std::size_t digits) {
  const std::string written = std::to_string(number);
  // The comparison must come first: the sizes are unsigned, so the subtraction would wrap to a
  // huge count for a number longer than `digits`.
  if (written.size() < digits) text.append(digits - written.size(), '0');
  text.append(written);
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// `month` must be 1 to 12, as it indexes the table; IsoDateOf checks it before calling.
int DaysIn(int year, int month) {
  constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : DAYS[month - 1];
}

// Three numbers separated by `separator`; nullopt when any is missing.
std::optional<std::array<int, 3>> ReadTriple(std::string_view text, char separator) {
  std::array<int, 3> values{};
  for (std::size_t i = 0; i < values.size(); ++i) {
    // The first two numbers end at a separator, the last takes all the text that is left.
    // "2010/09/20" is cut at 4, then at 2, and "20" remains; a further separator would stay in
    // that last piece for ReadCount to judge.
    const std::size_t end = i + 1 < values.size() ? text.find(separator) : text.size();
    if (end == std::string_view::npos) return std::nullopt;
    const std::optional<int> value = ReadCount(text.substr(0, end));
    if (!value) return std::nullopt;
    values[i] = *value;
    // The separator is skipped along with the number, except at the end of the text, where one
    // more would exceed the view's size.
    text.remove_prefix(end == text.size() ? end : end + 1);
  }
  return values;
}

}  // namespace

std::optional<std::string> IsoDateOf(int year, int month, int day) {
  // The order of the tests matters: the month is known to be valid by the time DaysIn uses it.
  if (year < FIRST_YEAR || year > LAST_YEAR || month < 1 || month > MONTHS || day < 1 ||
      day > DaysIn(year, month)) {
    return std::nullopt;
  }
  std::string text;
  AppendPadded(text, year, YEAR_DIGITS);
  for (const int number : {month, day}) {
    text.push_back('-');
    AppendPadded(text, number, 2);
  }
  return text;
}

std::optional<std::string> IsoDateTimeOf(int year, int month, int day, int hour, int minute,
                                         int second) {
  std::optional<std::string> text = IsoDateOf(year, month, day);
  // One return serves both failures: `text` is empty after an impossible date and holds the bare
  // date after an impossible time.
  if (!text || hour < 0 || hour >= HOURS || minute < 0 || minute >= MINUTES || second < 0 ||
      second >= SECONDS) {
    return text;
  }
  for (const auto& [separator, number] :
       {std::pair{'T', hour}, std::pair{':', minute}, std::pair{':', second}}) {
    text->push_back(separator);
    AppendPadded(*text, number, 2);
  }
  return text;
}

std::optional<std::string> IsoDateTime(std::string_view timeString) {
  timeString = TrimBlanks(timeString);
  const std::size_t blank = timeString.find(' ');
  const auto date = ReadTriple(timeString.substr(0, blank), '/');
  if (!date) return std::nullopt;
  // Without a blank, the date above took the whole text and there is no time to read. Otherwise
  // this half still starts with the blank, which TrimBlanks removes together with any more that
  // follow it.
  const auto time = blank == std::string_view::npos
                        ? std::nullopt
                        : ReadTriple(TrimBlanks(timeString.substr(blank)), ':');
  if (!time) return IsoDateOf((*date)[0], (*date)[1], (*date)[2]);
  return IsoDateTimeOf((*date)[0], (*date)[1], (*date)[2], (*time)[0], (*time)[1], (*time)[2]);
}

}  // namespace pitboard
