#include "timing/format_time_gap.h"

#include <cinttypes>
#include <cstdio>

#include "timing/time_fields.h"
#include "timing/time_markers.h"

namespace pitboard {
namespace {

// `minuend` minus `subtrahend` minus the incoming borrow; below zero it wraps by
// `base` and sets the borrow for the next field. 64 bits hold any two int32 fields.
int64_t SubtractWithBorrow(int64_t minuend, int64_t subtrahend, int64_t base, int64_t& borrow) {
  const int64_t reduced = minuend - borrow;
  borrow = reduced < subtrahend ? 1 : 0;
  return reduced - subtrahend + borrow * base;
}

}  // namespace

std::optional<std::string> FormatTimeGap(std::string_view time, std::string_view reference) {
  if (FindMarkers(time) != 0 || FindMarkers(reference) != 0) return std::nullopt;
  const TimeFields a = SplitTimeFields(time);
  const TimeFields b = SplitTimeFields(reference);
  if (!a.complete || !b.complete) return std::nullopt;

  int64_t borrow = 0;
  const int64_t f = SubtractWithBorrow(a.fraction, b.fraction, 1000, borrow);
  const int64_t s = SubtractWithBorrow(a.seconds, b.seconds, 60, borrow);
  const int64_t m = SubtractWithBorrow(a.minutes, b.minutes, 60, borrow);
  const int64_t h = int64_t{a.hours} - b.hours - borrow;

  char buffer[96];
  if (h != 0) {
    std::snprintf(buffer, sizeof buffer, "%" PRId64 ":%02" PRId64 ":%02" PRId64 ".%03" PRId64, h, m,
                  s, f);
  } else if (m != 0) {
    std::snprintf(buffer, sizeof buffer, "%" PRId64 ":%02" PRId64 ".%03" PRId64, m, s, f);
  } else {
    std::snprintf(buffer, sizeof buffer, "%" PRId64 ".%03" PRId64, s, f);
  }
  return std::string(buffer);
}

}  // namespace pitboard
