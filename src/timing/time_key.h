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

// The key of `text`: CompareTimes(a, b) == CompareTimeKeys(MakeTimeKey(a), MakeTimeKey(b)).
TimeKey MakeTimeKey(std::string_view text);

// 1 when `first` ranks ahead of `second`, 0 when level, -1 when behind.
inline int CompareTimeKeys(const TimeKey& first, const TimeKey& second) {
  if (first < second) return 1;
  return second < first ? -1 : 0;
}

}  // namespace pitboard
