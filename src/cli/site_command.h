#pragma once

#include "cli/command_line.h"
#include "cli/text_output.h"
#include "text/code_page.h"

namespace pitboard {

// `pitboard site`: reads every log of `line` (a folder gives its .txt files),
// texts that aren't UTF-8 by `fallback`, and writes the site of their events
// into the folder of --output, making it when missing. A log that can't be read
// and a page that can't be written go to `err` as "pitboard: PATH: MESSAGE";
// the index's path goes to `out`. Returns the exit status: 0 when every log was
// read and every page written, else 1.
int RunSiteCommand(const CommandLine& line, const CodePage& fallback, TextOutput& out,
                   TextOutput& err);

}  // namespace pitboard
