#include "timing/compare_times.h"

#include "timing/time_fields.h"

namespace pitboard {
namespace {

bool Contains(std::string_view text, std::string_view marker) {
  return text.find(marker) != std::string_view::npos;
}

// 1 when `first` is the smaller, -1 when the larger, 0 when equal.
int CompareField(int32_t first, int32_t second) {
  if (first < second) return 1;
  if (first > second) return -1;
  return 0;
}

}  // namespace

int CompareTimes(std::string_view first, std::string_view second) {
  if (Contains(first, "DQ")) return Contains(second, "DQ") ? 0 : -1;
  if (Contains(second, "DQ")) return 1;
  if (Contains(first, "DNF")) return Contains(second, "DNF") ? 0 : 1;
  if (Contains(second, "DNF")) return -1;
  if (Contains(first, "--")) return Contains(second, "--") ? 0 : -1;
  if (Contains(second, "--")) return 1;

  const TimeFields a = SplitTimeFields(first);
  const TimeFields b = SplitTimeFields(second);
  for (int result : {CompareField(a.hours, b.hours), CompareField(a.minutes, b.minutes),
                     CompareField(a.seconds, b.seconds), CompareField(a.fraction, b.fraction)}) {
    if (result != 0) return result;
  }
  return 0;
}

}  // namespace pitboard
