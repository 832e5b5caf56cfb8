#pragma once

#include <string_view>

#include "formats/kit/results.h"
#include "text/code_page.h"

namespace pitboard {

// Second Monitor's JSON exports: one session a file, of Automobilista 2 or
// another game the tool follows.

// True when `head`, a file's first bytes, starts a JSON object with a key only
// these exports hold (`SessionRunTime`, `Simulator`).
bool IsSecondMonitorJson(std::string_view head);

// The session of the export in `bytes`, classified; `file` becomes
// Session::file. NoDriver for an export without a driver; NotResults for a file
// that isn't whole JSON, or isn't an export.
ResultsFile ReadSecondMonitorJson(std::string_view bytes, std::string_view file,
                                  const CodePage& fallback);

}  // namespace pitboard
