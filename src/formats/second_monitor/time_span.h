#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace pitboard {

// A .NET time span as Second Monitor writes its times, "[-][d.]hh:mm:ss[.fffffff]"
// ("00:01:09.0130000", "-00:00:59.4870000", "00:01:05"), in whole milliseconds,
// rounded; nullopt for any other text.
std::optional<int64_t> TimeSpanMs(std::string_view text);

}  // namespace pitboard
