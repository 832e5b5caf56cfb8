#pragma once

#include "cli/command_line.h"
#include "cli/text_output.h"
#include "text/code_page.h"

namespace pitboard {

// `pitboard site --watch FOLDER [--league FILE] -o DIR`: builds the site of
// FOLDER's logs (or of the league file's season) once, then watches FOLDER and
// rebuilds what each log that appears or changes touches, once the game has
// finished writing it. Each page written goes to
// `out` (one path a line, as it is written); a file that isn't a log, and a
// page that can't be written, go to `err` as "pitboard: PATH: MESSAGE", and
// the watch goes on. SIGINT and SIGTERM (Ctrl-C) end it after the page in
// hand. Returns the exit status: 0 when stopped so, 1 when the folder of the
// site can't be made or FOLDER can't be watched.
int RunWatchCommand(const CommandLine& line, const CodePage& fallback, TextOutput& out,
                    TextOutput& err);

}  // namespace pitboard
