#pragma once

#include <string>
#include <string_view>

#include "session/session.h"

namespace pitboard {

// How a league file names a session of a round: its kind and its number within
// the kind, "race 1", "qualifying 2", "practice 1", "warmup 1".
std::string SessionName(const Session& session);

// True when `name` names `session`: "race 2" the second race, "race" (no number)
// the first; "qualify" and "warm-up" are taken too, and case is ignored.
bool NamesSession(std::string_view name, const Session& session);

}  // namespace pitboard
