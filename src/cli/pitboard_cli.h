#pragma once

#include <string>
#include <vector>

#include "cli/text_output.h"

namespace pitboard {

// Runs the pitboard command line over `arguments` (those after the program
// name). Page paths, and a page sent to standard output, go to `out`; errors,
// warnings and usage errors to `err`. Returns the exit status: 0 when every log
// was converted, 1 when any was not or standard output could not be written,
// 2 for a usage error.
int RunPitboard(const std::vector<std::wstring>& arguments, TextOutput& out, TextOutput& err);

}  // namespace pitboard
