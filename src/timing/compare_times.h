#pragma once

#include <string_view>

namespace pitboard {

// Returns 1 when `first` ranks ahead of `second`, 0 when level, -1 when behind.
// Order from the front: "DNF", times from the shortest, "--", "DQ" (each marker
// found anywhere in the text).
int CompareTimes(std::string_view first, std::string_view second);

}  // namespace pitboard
