#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "model/log_text.h"
#include "session/session.h"

namespace pitboard {

// "pitboard: PATH: MESSAGE" on `err`, as every command reports a file.
void ReportFile(std::ostream& err, const std::wstring& path, std::string_view message);

// Adds the sessions of the log at `path` to `sessions`; false, with a message on
// `err`, when it can't be read.
bool ReadLogSessions(const std::wstring& path, const CodePage& fallback,
                     std::vector<Session>& sessions, std::ostream& err);

}  // namespace pitboard
