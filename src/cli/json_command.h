#pragma once

#include "cli/command_line.h"
#include "cli/text_output.h"
#include "text/code_page.h"

namespace pitboard {

// `pitboard json`: reads every log of `line`, texts that aren't UTF-8 by
// `fallback`, and writes the JSON document of their events to the output, or
// to `out`. Errors go to `err` as "pitboard: LOG: MESSAGE". Returns the exit
// status: 0 when every log was read and the document written, else 1.
int RunJsonCommand(const CommandLine& line, const CodePage& fallback, TextOutput& out,
                   TextOutput& err);

}  // namespace pitboard
