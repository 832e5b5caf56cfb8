#pragma once

#include <string_view>

#include "formats/kit/results.h"
#include "text/code_page.h"

namespace pitboard {

// The JSON results files of today's dedicated servers: Assetto Corsa
// Competizione, Assetto Corsa and RaceRoom, in UTF-8 or UTF-16. The keys at the
// document's root tell the three apart.

// True when `head`, a file's first bytes, starts a JSON object holding a key
// only these servers' results hold.
bool IsServerJson(std::string_view head);

// Every session of the results file in `bytes`, each classified; `file` names
// it (the servers write the date and the kind into the name) and becomes
// Session::file. NoDriver for a results file without a car; NotResults for a
// file that isn't whole JSON, or holds none of the three's results.
ResultsFile ReadServerJson(std::string_view bytes, std::string_view file, const CodePage& fallback);

}  // namespace pitboard
