#pragma once

#include <optional>
#include <string_view>

#include "session/session.h"

namespace pitboard {

// The kind the games write into a log's file name, as the last "_" piece of its
// name before the extension: "Race", "Qualify", "Practice" or "Warmup", maybe
// with a number ("..._Race2.txt", "..._Practice1.txt"); case is ignored. The
// folders of `file` (after "/" or "\") don't count. Nullopt when it names none.
std::optional<SessionKind> KindFromFileName(std::string_view file);

// The kind a session's content tells: a race when any driver has a race time
// written (a time, even a negative one, or "DQ"); otherwise, every "RaceTime="
// being "DNF" or missing, a qualifying session.
SessionKind KindFromContent(const Session& session);

}  // namespace pitboard
