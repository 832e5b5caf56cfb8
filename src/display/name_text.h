#pragma once

#include <string>
#include <string_view>

namespace pitboard {

// A name from a results file on one line, as every output shows it: each run of
// control characters (a line break, a tab) inside it is one space, and those at
// its ends are left out. "Siv\nTEAM" is "Siv TEAM".
std::string OneLineName(std::string_view name);

}  // namespace pitboard
