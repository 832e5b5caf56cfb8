#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace pitboard {

// How the lap times table marks a lap, as the convention goes: the fastest lap
// of the session purple, each driver's own best green, and his slower laps
// shaded by how far they are off his best.
enum class LapShade {
  Fastest,       // the session's fastest lap
  PersonalBest,  // the driver's best lap
  Close,         // within CLOSE_PERCENT of his best
  Slower,        // within SLOWER_PERCENT
  Slowest,       // further off
  Missing,       // a lap he ran that the log gives no time for
};

inline constexpr int CLOSE_PERCENT = 1;
inline constexpr int SLOWER_PERCENT = 3;

// The shade of a lap of `ms` (nullopt when missing) for a driver whose best is
// `personalBestMs`, in a session whose fastest lap is `fastestMs`.
LapShade ShadeOf(std::optional<int64_t> ms, std::optional<int64_t> personalBestMs,
                 std::optional<int64_t> fastestMs);

// The CSS class of a shade.
std::string_view ShadeClass(LapShade shade);

}  // namespace pitboard
