#pragma once

#include <compare>
#include <cstdint>
#include <string_view>

namespace pitboard {

// Where a time text ranks, as a value: two texts compare as their keys do, the
// smaller key ahead, so a text read once can be compared many times cheaply.
struct TimeKey {
  // DNF, a time, "--", DQ: the order of CompareTimes from the front.
  enum Kind : int32_t { DNF = 0, TIME = 1, NO_TIME = 2, DQ = 3 };
  int32_t kind = TIME;
  // The fields of a time; 0 for the markers.
  int32_t hours = 0;
  int32_t minutes = 0;
  int32_t seconds = 0;
  int32_t fraction = 0;

  friend auto operator<=>(const TimeKey&, const TimeKey&) = default;
};

// Reads a text of the lap time's shape, "m:ss.fff" with one or two digits of
// minutes after any leading blanks and before any line end, into `key`; false for
// any other text. Such a text holds no marker and its fields are what
// SplitTimeFields reads. Inline: the reader asks it of every lap.
inline bool ReadLapTimeShape(std::string_view text, TimeKey& key) {
  constexpr std::size_t SECONDS_AND_FRACTION = 7;  // ":ss.fff"
  constexpr std::size_t MAX_MINUTE_DIGITS = 2;
  constexpr unsigned BASE = 10;
  const auto digit = [](char byte) { return static_cast<unsigned>(byte - '0'); };
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
  if (text.size() <= SECONDS_AND_FRACTION ||
      text.size() > SECONDS_AND_FRACTION + MAX_MINUTE_DIGITS) {
    return false;
  }
  const std::size_t minuteDigits = text.size() - SECONDS_AND_FRACTION;
  const char* rest = text.data() + minuteDigits;
  const unsigned m0 = digit(text[0]);
  const unsigned m1 = minuteDigits == MAX_MINUTE_DIGITS ? digit(text[1]) : 0;
  const unsigned s0 = digit(rest[1]), s1 = digit(rest[2]);
  const unsigned f0 = digit(rest[4]), f1 = digit(rest[5]), f2 = digit(rest[6]);
  for (const unsigned value : {m0, m1, s0, s1, f0, f1, f2}) {
    if (value >= BASE) return false;
  }
  if (rest[0] != ':' || rest[3] != '.') return false;
  key.minutes = static_cast<int32_t>(minuteDigits == MAX_MINUTE_DIGITS ? m0 * BASE + m1 : m0);
  key.seconds = static_cast<int32_t>(s0 * BASE + s1);
  key.fraction = static_cast<int32_t>((f0 * BASE + f1) * BASE + f2);
  return true;
}

// The key of any text, as CompareTimes reads it.
TimeKey MakeTimeKeyOfAnyText(std::string_view text);

// The key of `text`: CompareTimes(a, b) == CompareTimeKeys(MakeTimeKey(a), MakeTimeKey(b)).
inline TimeKey MakeTimeKey(std::string_view text) {
  TimeKey key;
  if (ReadLapTimeShape(text, key)) return key;
  return MakeTimeKeyOfAnyText(text);
}

// 1 when `first` ranks ahead of `second`, 0 when level, -1 when behind.
inline int CompareTimeKeys(const TimeKey& first, const TimeKey& second) {
  if (first < second) return 1;
  return second < first ? -1 : 0;
}

}  // namespace pitboard
