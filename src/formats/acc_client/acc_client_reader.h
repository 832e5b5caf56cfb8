#pragma once

#include <string_view>

#include "formats/kit/results.h"
#include "text/code_page.h"

namespace pitboard {

// Assetto Corsa Competizione's own results, written by the game on the player's
// computer (UTF-16 little endian, often without a byte order mark).

// True when `head`, a file's first bytes, starts a JSON object with a key only
// the game's own results hold (`sessionDef`, `snapShot`).
bool IsAccClientJson(std::string_view head);

// The session of the results in `bytes`, classified; `file` becomes
// Session::file. NoDriver for results without a car; NotResults for a file that
// isn't whole JSON, or isn't the game's own results.
ResultsFile ReadAccClientJson(std::string_view bytes, std::string_view file,
                              const CodePage& fallback);

}  // namespace pitboard
