#pragma once

#include <string_view>

#include "formats/kit/results.h"
#include "text/code_page.h"

namespace pitboard {

// The stats file of the Project CARS, Project CARS 2 and Automobilista 2
// dedicated servers (sms_stats_data.json): comment lines, then JSON whose
// `stats.history` holds every event the server ran, each with its stages.

// True when `head`, a file's first bytes, starts a stats file: its comment
// lines, then an object whose first key is "next_history_index" or "stats".
bool IsSmsStats(std::string_view head);

// Every session of the file in `bytes`, as read: the events of its history in
// the file's order, the stages of each by their start. `file` becomes
// Session::file. NoDriver for a file without a car in any stage; NotResults
// for one that isn't whole JSON after its comment lines.
ResultsFile ReadSmsStats(std::string_view bytes, std::string_view file, const CodePage& fallback);

// True when `bytes` are one whole JSON value after the comment lines.
bool IsWholeSmsStats(std::string_view bytes);

}  // namespace pitboard
