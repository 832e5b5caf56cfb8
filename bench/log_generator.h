#pragma once

#include <string>

namespace pitboard {

// The largest race Pitboard holds: 50 drivers, 256 laps each.
inline constexpr int LARGEST_DRIVERS = 50;
inline constexpr int LARGEST_LAPS = 256;

// A race result log in the shape the games write it: CR LF line ends, a first
// line with NUL bytes, header lines the reader passes over, and one section per
// driver with a qualifying time, `laps` timed laps and a race time. Drivers stand
// in the log in another order than their slot numbers, and qualifying, best lap
// and race orders all differ, so every table of the page sorts for real. The same
// arguments always give the same bytes.
std::string GenerateRaceLog(int drivers, int laps);

}  // namespace pitboard
