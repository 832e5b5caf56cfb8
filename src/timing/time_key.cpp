#include "timing/time_key.h"

#include "timing/time_fields.h"
#include "timing/time_markers.h"

namespace pitboard {
namespace {

// The shape of a lap time, "m:ss.fff" with one or two digits of minutes, after
// any leading blanks and before any line end.
constexpr std::size_t SECONDS_AND_FRACTION = 7;  // ":ss.fff"
constexpr std::size_t MAX_MINUTE_DIGITS = 2;
constexpr int32_t DECIMAL_BASE = 10;

bool IsDigit(char byte) { return static_cast<unsigned char>(byte - '0') < DECIMAL_BASE; }
int32_t DigitValue(char byte) { return byte - '0'; }

// Reads a text of the lap time's shape; false for any other, which the general
// reading then takes. Such a text holds no marker and its fields are what
// SplitTimeFields reads.
bool ReadLapTimeShape(std::string_view text, TimeKey& key) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
  if (text.size() <= SECONDS_AND_FRACTION ||
      text.size() > SECONDS_AND_FRACTION + MAX_MINUTE_DIGITS) {
    return false;
  }
  const std::size_t minuteDigits = text.size() - SECONDS_AND_FRACTION;
  const char* rest = text.data() + minuteDigits;
  if (rest[0] != ':' || rest[3] != '.' || !IsDigit(rest[1]) || !IsDigit(rest[2]) ||
      !IsDigit(rest[4]) || !IsDigit(rest[5]) || !IsDigit(rest[6])) {
    return false;
  }
  int32_t minutes = 0;
  for (std::size_t i = 0; i < minuteDigits; ++i) {
    if (!IsDigit(text[i])) return false;
    minutes = minutes * DECIMAL_BASE + DigitValue(text[i]);
  }
  key.minutes = minutes;
  key.seconds = DigitValue(rest[1]) * DECIMAL_BASE + DigitValue(rest[2]);
  key.fraction =
      (DigitValue(rest[4]) * DECIMAL_BASE + DigitValue(rest[5])) * DECIMAL_BASE + DigitValue(rest[6]);
  return true;
}

}  // namespace

TimeKey MakeTimeKey(std::string_view text) {
  TimeKey key;
  if (ReadLapTimeShape(text, key)) return key;
  const unsigned markers = FindMarkers(text);
  if (markers & MARKER_DQ) return TimeKey{TimeKey::DQ};
  if (markers & MARKER_DNF) return TimeKey{TimeKey::DNF};
  if (markers & MARKER_NO_TIME) return TimeKey{TimeKey::NO_TIME};
  const TimeFields fields = SplitTimeFields(text);
  return TimeKey{TimeKey::TIME, fields.hours, fields.minutes, fields.seconds, fields.fraction};
}

}  // namespace pitboard
