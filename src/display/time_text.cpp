/*
 * Writes millisecond counts as racing times and lap counts as gaps. The lap time and gap functions
 * settle the sign themselves and leave the digits to Clock, which differs between them only under
 * a minute.
 */
#include "display/time_text.h"

namespace pitboard {
namespace {

constexpr int64_t MS_PER_SECOND = 1000;
constexpr int64_t MS_PER_MINUTE = 60 * MS_PER_SECOND;
constexpr int64_t MS_PER_HOUR = 60 * MS_PER_MINUTE;

// `value` with at least `digits` digits.
std::string Padded(int64_t value, std::size_t digits) {
  std::string text = std::to_string(value);
  if (text.size() < digits) text.insert(text.begin(), digits - text.size(), '0');
  return text;
}

// `ms` (not negative) as "m:ss.sss", "h:mm:ss.sss", or "s.sss" when `bare` and under a minute.
std::string Clock(int64_t ms, bool bare) {
  // For 3723456 ms: 3723 whole seconds leave 3 here, the hour is 1, the minutes are 62 % 60 = 2
  // and the rest is 456, giving "1:02:03.456".
  const int64_t seconds = ms / MS_PER_SECOND % 60;
  std::string text;
  if (ms >= MS_PER_HOUR) {
    text.append(std::to_string(ms / MS_PER_HOUR)).append(":");
    text.append(Padded(ms / MS_PER_MINUTE % 60, 2)).append(":").append(Padded(seconds, 2));
  } else if (ms >= MS_PER_MINUTE || !bare) {
    text.append(std::to_string(ms / MS_PER_MINUTE)).append(":").append(Padded(seconds, 2));
  } else {
    text.append(std::to_string(seconds));
  }
  return text.append(".").append(Padded(ms % MS_PER_SECOND, 3));
}

}  // namespace

std::string FormatLapTime(int64_t ms) {
  // The sign comes off first, as / and % would carry it into each part: -1500 % 1000 is -500.
  return ms < 0 ? std::string("-").append(Clock(-ms, false)) : Clock(ms, false);
}

std::string FormatGap(int64_t ms) {
  // Zero counts as positive: "+0.000".
  return std::string(ms < 0 ? "-" : "+").append(Clock(ms < 0 ? -ms : ms, true));
}

std::string FormatLapsBehind(int laps) {
  return std::string("+").append(std::to_string(laps)).append(laps == 1 ? " lap" : " laps");
}

}  // namespace pitboard
