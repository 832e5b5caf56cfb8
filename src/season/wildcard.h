#pragma once

#include <string_view>

namespace pitboard {

// True when `text` matches `pattern` whole, where "*" stands for any run of
// bytes (none too) and "?" for any one byte; every other byte stands for itself.
bool WildcardMatch(std::string_view pattern, std::string_view text);

// True when `pattern` holds a "*" or a "?".
bool HasWildcard(std::string_view pattern);

}  // namespace pitboard
