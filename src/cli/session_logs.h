#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cli/text_output.h"
#include "text/code_page.h"
#include "session/session.h"

namespace pitboard {

// "pitboard: PATH: MESSAGE" on `err`, as every command reports a file.
void ReportFile(TextOutput& err, const std::wstring& path, std::string_view message);

// Adds the sessions of the log at `path` to `sessions`; false, with a message on
// `err`, when it can't be read.
bool ReadLogSessions(const std::wstring& path, const CodePage& fallback,
                     std::vector<Session>& sessions, TextOutput& err);

}  // namespace pitboard
