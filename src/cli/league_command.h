#pragma once

#include "cli/command_line.h"
#include "cli/text_output.h"
#include "text/code_page.h"

namespace pitboard {

// `pitboard site --league FILE -o DIR`: reads the league file and its logs
// (texts that aren't UTF-8 by `fallback`) and writes the league's site into
// DIR, made when missing; --title, when given, stands for the league's title.
// A mistake in the league file or its logs goes to `err` as "pitboard:
// FILE:LINE: PROBLEM" and nothing is written. The index's path goes to `out`.
// Returns the exit status: 0 when every page was written, else 1.
int RunLeagueSiteCommand(const CommandLine& line, const CodePage& fallback, TextOutput& out,
                         TextOutput& err);

}  // namespace pitboard
