#pragma once

#include "cli/command_line.h"
#include "cli/text_output.h"
#include "text/code_page.h"

namespace pitboard {

// `pitboard post`: reads every log of `line` (texts that aren't UTF-8 by
// `fallback`), groups their sessions into events, and writes a post of each
// session to `out`, in the format --format names, posts apart by an empty
// line. A log that can't be read goes to `err` as "pitboard: PATH: MESSAGE".
// With --league FILE, the logs' sessions are those of the league's rounds
// (penalties applied), each post ends with the standings after its round, and
// a log in no round is reported. Returns the exit status: 0 when every log was
// read (and found in a round), else 1.
int RunPostCommand(const CommandLine& line, const CodePage& fallback, TextOutput& out,
                   TextOutput& err);

}  // namespace pitboard
