#include "cli/session_logs.h"

#include "framework/wide_text.h"
#include "session/session_reader.h"

namespace pitboard {

void ReportFile(TextOutput& err, const std::wstring& path, std::string_view message) {
  err << "pitboard: " << WideToUtf8(path) << ": " << message << "\n";
}

bool ReadLogSessions(const std::wstring& path, const CodePage& fallback,
                     std::vector<Session>& sessions, TextOutput& err) {
  SessionLog log = ReadSessionLog(path, fallback);
  switch (log.status) {
    case SessionLogStatus::NotOpened:
      ReportFile(err, path, "Can't open this file.");
      return false;
    case SessionLogStatus::NoDriver:
      ReportFile(err, path, "Not a result log: it has no driver section ([SlotNNN]).");
      return false;
    case SessionLogStatus::Read:
      break;
  }
  for (Session& session : log.sessions) sessions.push_back(std::move(session));
  return true;
}

}  // namespace pitboard
