#pragma once

#include <optional>
#include <string_view>

#include "session/session.h"

namespace pitboard {

// The words for how a driver's session ended: "Finished", "DQ", or for a
// retirement the text of its reason code ("Engine failure", ...), "DNF" for
// a code without one.
std::string_view StatusText(DriverStatus status, std::optional<int> reason);

}  // namespace pitboard
