#pragma once

#include <string_view>

#include "formats/kit/results.h"
#include "text/code_page.h"

namespace pitboard {

// iRacing's JSON results, as the members site downloads them or the data API
// gives them.

// True when `head`, a file's first bytes, starts a JSON object with a key only
// iRacing's results hold.
bool IsIracingJson(std::string_view head);

// Every session of the results in `bytes`, classified, in the order they ran;
// `file` becomes Session::file. NoDriver for results without an entrant;
// NotResults for a file that isn't whole JSON, or isn't iRacing's results.
ResultsFile ReadIracingJson(std::string_view bytes, std::string_view file,
                            const CodePage& fallback);

}  // namespace pitboard
