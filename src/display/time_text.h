#pragma once

#include <cstdint>
#include <string>

namespace pitboard {

// Times as racing results write them, from whole milliseconds.

// "1:48.057", "0:58.123", "1:02:03.456".
std::string FormatLapTime(int64_t ms);
// A race time: "18:16.919", "1:02:03.456".
inline std::string FormatRaceTime(int64_t ms) { return FormatLapTime(ms); }
// A gap or an interval: "+0.512", "+12.345", "+1:02.345" (negative: "-1.500").
std::string FormatGap(int64_t ms);
// Laps behind: "+1 lap", "+3 laps".
std::string FormatLapsBehind(int laps);

}  // namespace pitboard
