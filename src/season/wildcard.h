#pragma once

#include <string_view>

namespace pitboard {

// True when `text` matches `pattern` whole, where "*" stands for any run of
// bytes (none too) and "?" for any one byte; every other byte stands for itself,
// ASCII letters in either case (file names on Windows ignore case, and a league
// file should mean the same everywhere).
bool WildcardMatch(std::string_view pattern, std::string_view text);

// True when `pattern` holds a "*" or a "?".
bool HasWildcard(std::string_view pattern);

}  // namespace pitboard
