/*
 * Reads logs into a session list that the caller owns, and reports those that can't be read.
 */
#include "cli/session_logs.h"

#include "framework/wide_text.h"
#include "formats/results_file.h"

namespace pitboard {

void ReportFile(TextOutput& err, const std::wstring& path, std::string_view message) {
  err << "pitboard: " << WideToUtf8(path) << ": " << message << "\n";
}

bool ReadLogSessions(const std::wstring& path, const CodePage& fallback,
                     std::vector<Session>& sessions, TextOutput& err) {
  ResultsFile log = ReadResultsFile(path, fallback);
  if (log.status != ResultsStatus::Read) {
    ReportFile(err, path, log.problem);
    return false;
  }
  // Appended, so one vector can gather several logs in the order read; a failed log adds nothing.
  for (Session& session : log.sessions) sessions.push_back(std::move(session));
  return true;
}

}  // namespace pitboard
