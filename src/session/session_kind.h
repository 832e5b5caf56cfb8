#pragma once

#include <string_view>

#include "session/session.h"

namespace pitboard {

// The kind as one lower-case word, as file names and documents write it: "race",
// "qualifying", "practice" or "warmup".
std::string_view KindWord(SessionKind kind);

}  // namespace pitboard
