/*
 * Turns a time span's text into whole milliseconds by reading it strictly from left to right. The
 * helpers share one string view as a cursor: each takes what it recognises off the front and
 * leaves the view alone when it fails, so TimeSpanMs can test for an optional part and go on from
 * the same place.
 */
#include "formats/second_monitor/time_span.h"

#include <charconv>

namespace pitboard {
namespace {

constexpr int64_t MS_PER_SECOND = 1000;
constexpr int64_t MS_PER_MINUTE = 60 * MS_PER_SECOND;
constexpr int64_t MS_PER_HOUR = 60 * MS_PER_MINUTE;
constexpr int64_t MS_PER_DAY = 24 * MS_PER_HOUR;
constexpr int64_t MAX_DAYS = 10000;  // keeps the sum far inside int64
constexpr int MINUTES_PER_HOUR = 60;
constexpr int HOURS_PER_DAY = 24;
constexpr std::size_t FRACTION_DIGITS = 7;  // ticks of 100 ns

// The number of the digits `text` starts with, taken off it; nullopt when it
// doesn't start with one, or holds more than `most` of them.
std::optional<int64_t> TakeDigits(std::string_view& text, std::size_t most) {
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  const auto count = static_cast<std::size_t>(end - text.data());
  // `from_chars` reads a minus sign too, so "00:-1:05" has to be turned away here. The error check
  // comes first, which keeps `text[0]` from being read on an empty view.
  if (error != std::errc() || count == 0 || count > most || text[0] == '-') return std::nullopt;
  text.remove_prefix(count);
  return value;
}

bool Take(std::string_view& text, char separator) {
  if (text.empty() || text[0] != separator) return false;
  text.remove_prefix(1);
  return true;
}

// The fraction of a second after the point, rounded to milliseconds.
std::optional<int64_t> FractionMs(std::string_view digits) {
  if (digits.empty() || digits.size() > FRACTION_DIGITS) return std::nullopt;
  int64_t ticks = 0;
  for (const char digit : digits) {
    if (digit < '0' || digit > '9') return std::nullopt;
    ticks = ticks * 10 + (digit - '0');
  }
  // Pads to seven digits, so that "5" becomes 5000000 ticks, half a second, and not 5.
  for (std::size_t i = digits.size(); i < FRACTION_DIGITS; ++i) ticks *= 10;
  constexpr int64_t TICKS_PER_MS = 10000;
  // Rounds half up: 9995000 ticks give 1000 ms, a full second that the caller's sum carries over.
  return (ticks + TICKS_PER_MS / 2) / TICKS_PER_MS;
}

}  // namespace

std::optional<int64_t> TimeSpanMs(std::string_view text) {
  const bool negative = Take(text, '-');
  int64_t days = 0;
  std::optional<int64_t> hours = TakeDigits(text, 8);
  // The first number is days or hours, and the separator after it tells which: "1.02:00:00" takes
  // 1, meets the point and then reads 02 as the hours.
  if (hours && Take(text, '.')) {
    days = *hours;
    hours = TakeDigits(text, 2);
  }
  if (!hours || !Take(text, ':')) return std::nullopt;
  const std::optional<int64_t> minutes = TakeDigits(text, 2);
  if (!minutes || !Take(text, ':')) return std::nullopt;
  const std::optional<int64_t> seconds = TakeDigits(text, 2);
  // The ranges are checked before the multiplication, so the sum below can't overflow.
  if (!seconds || days > MAX_DAYS || *hours >= HOURS_PER_DAY || *minutes >= MINUTES_PER_HOUR ||
      *seconds >= MINUTES_PER_HOUR) {
    return std::nullopt;
  }
  int64_t ms = days * MS_PER_DAY + *hours * MS_PER_HOUR + *minutes * MS_PER_MINUTE +
               *seconds * MS_PER_SECOND;
  if (Take(text, '.')) {
    const std::optional<int64_t> fraction = FractionMs(text);
    if (!fraction) return std::nullopt;
    ms += *fraction;
  } else if (!text.empty()) {
    return std::nullopt;
  }
  return negative ? -ms : ms;
}

}  // namespace pitboard
