#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pitboard {

// `time` minus `reference`, as "h:mm:ss.fff", "m:ss.fff" or "s.fff" (no sign).
// Empty when either text is not a complete time (a marker, or a missing piece).
std::optional<std::string> FormatTimeGap(std::string_view time, std::string_view reference);

}  // namespace pitboard
