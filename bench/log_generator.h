#pragma once

#include <cstdint>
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

// A small linear congruential generator for generated logs: the same seed, the
// same numbers on every platform.
class Numbers {
 public:
  explicit Numbers(uint32_t seed) : m_state(seed) {}
  // A number from 0 to `bound` - 1.
  uint32_t Below(uint32_t bound);

 private:
  uint32_t m_state;
};

// Milliseconds as a lap time's short shape, "m:ss.fff".
std::string ShortTime(int64_t ms);
// Milliseconds as a race time's long shape, "h:mm:ss.fff".
std::string LongTime(int64_t ms);
// Milliseconds as seconds with three decimals, as a lap line's elapsed time.
std::string Seconds(int64_t ms);

}  // namespace pitboard
