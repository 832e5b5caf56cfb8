#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace pitboard {

// The points for 1st, 2nd, ... place of a named scale: "fia-2010"
// (25-18-15-12-10-8-6-4-2-1), "fia-2003" (10-8-6-5-4-3-2-1), "fia-1991"
// (10-6-4-3-2-1). Nullopt for any other name.
std::optional<std::vector<int>> PresetPoints(std::string_view name);

// The scale a league scores by when its file names none.
inline constexpr std::string_view DEFAULT_POINTS_PRESET = "fia-2010";

}  // namespace pitboard
