/*
 * Sorts a lap into a shade by comparing it with the session's fastest and the driver's best, then
 * maps the shade to its CSS class.
 */
#include "site/lap_shade.h"

namespace pitboard {

LapShade ShadeOf(std::optional<int64_t> ms, std::optional<int64_t> personalBestMs,
                 std::optional<int64_t> fastestMs) {
  if (!ms) return LapShade::Missing;
  // Tested before the personal best, since the fastest lap is normally its driver's best too.
  if (fastestMs && *ms <= *fastestMs) return LapShade::Fastest;
  if (!personalBestMs || *ms <= *personalBestMs) return LapShade::PersonalBest;
  // Whole-number arithmetic, so a lap on a threshold falls the same way everywhere.
  const int64_t over = (*ms - *personalBestMs) * 100;
  // For a best of 90000 and a lap of 92000, over is 200000: above 90000, within 270000, so Slower.
  if (over <= CLOSE_PERCENT * *personalBestMs) return LapShade::Close;
  if (over <= SLOWER_PERCENT * *personalBestMs) return LapShade::Slower;
  return LapShade::Slowest;
}

std::string_view ShadeClass(LapShade shade) {
  switch (shade) {
    case LapShade::Fastest:
      return "fastest";
    case LapShade::PersonalBest:
      return "pb";
    case LapShade::Close:
      return "close";
    case LapShade::Slower:
      return "slower";
    case LapShade::Slowest:
      return "slowest";
    case LapShade::Missing:
      return "missing";
  }
  return "missing";
}

}  // namespace pitboard
