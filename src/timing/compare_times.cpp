#include "timing/compare_times.h"

#include "timing/time_fields.h"

namespace pitboard {
namespace {

enum Marker : unsigned { DQ = 1, DNF = 2, NO_TIME = 4 };

// The markers found anywhere in `text`, in one pass.
unsigned FindMarkers(std::string_view text) {
  unsigned found = 0;
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    const char next = text[i + 1];
    if (text[i] == 'D') {
      if (next == 'Q') found |= DQ;
      if (next == 'N' && i + 2 < text.size() && text[i + 2] == 'F') found |= DNF;
    } else if (text[i] == '-' && next == '-') {
      found |= NO_TIME;
    }
  }
  return found;
}

// 1 when `first` is the smaller, -1 when the larger, 0 when equal.
int CompareField(int32_t first, int32_t second) {
  if (first < second) return 1;
  if (first > second) return -1;
  return 0;
}

}  // namespace

int CompareTimes(std::string_view first, std::string_view second) {
  const unsigned a = FindMarkers(first);
  const unsigned b = FindMarkers(second);
  if (a & DQ) return (b & DQ) ? 0 : -1;
  if (b & DQ) return 1;
  if (a & DNF) return (b & DNF) ? 0 : 1;
  if (b & DNF) return -1;
  if (a & NO_TIME) return (b & NO_TIME) ? 0 : -1;
  if (b & NO_TIME) return 1;

  const TimeFields x = SplitTimeFields(first);
  const TimeFields y = SplitTimeFields(second);
  for (int result : {CompareField(x.hours, y.hours), CompareField(x.minutes, y.minutes),
                     CompareField(x.seconds, y.seconds), CompareField(x.fraction, y.fraction)}) {
    if (result != 0) return result;
  }
  return 0;
}

}  // namespace pitboard
