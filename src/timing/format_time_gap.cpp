#include "timing/format_time_gap.h"

#include <cinttypes>
#include <cstdio>

#include "timing/time_fields.h"
#include "timing/time_markers.h"

namespace pitboard {
namespace {

constexpr int64_t FRACTIONS_PER_SECOND = 1000;  // the fraction is in milliseconds
constexpr int64_t SECONDS_PER_MINUTE = 60;
constexpr int64_t MINUTES_PER_HOUR = 60;
// Room for the longest gap: three 64-bit fields and their separators.
constexpr std::size_t GAP_TEXT_SIZE = 96;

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
  const int64_t f = SubtractWithBorrow(a.fraction, b.fraction, FRACTIONS_PER_SECOND, borrow);
  const int64_t s = SubtractWithBorrow(a.seconds, b.seconds, SECONDS_PER_MINUTE, borrow);
  const int64_t m = SubtractWithBorrow(a.minutes, b.minutes, MINUTES_PER_HOUR, borrow);
  const int64_t h = int64_t{a.hours} - b.hours - borrow;

  char buffer[GAP_TEXT_SIZE];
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
