#pragma once

#include <string_view>

#include "formats/kit/results.h"
#include "text/code_page.h"

namespace pitboard {

// The JSON results the games write on the player's own computer: Assetto
// Corsa's `race_out.json`.

// True when `head`, a file's first bytes, starts a JSON object with a key only
// these files hold.
bool IsClientJson(std::string_view head);

// Every session of the file in `bytes`, classified; `file` becomes
// Session::file. NoDriver for a file without a car that took part ("No
// results: ..."); NotResults for a file that isn't whole JSON, or none of these.
ResultsFile ReadClientJson(std::string_view bytes, std::string_view file, const CodePage& fallback);

}  // namespace pitboard
