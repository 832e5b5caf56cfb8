#include "cli/site_command.h"

#include <string_view>
#include <vector>

#include "cli/league_command.h"
#include "cli/log_folder.h"
#include "framework/wide_text.h"
#include "session/events.h"
#include "session/session_reader.h"
#include "site/site_writer.h"

namespace pitboard {
namespace {

constexpr int EXIT_WRITTEN = 0;
constexpr int EXIT_FAILED = 1;

void Report(std::ostream& err, const std::wstring& path, std::string_view message) {
  err << "pitboard: " << WideToUtf8(path) << ": " << message << "\n";
}

// The logs named on the command line, each folder replaced by its logs.
std::vector<std::wstring> ExpandFolders(const std::vector<std::wstring>& paths) {
  std::vector<std::wstring> logs;
  for (const std::wstring& path : paths) {
    if (!IsFolder(path)) {
      logs.push_back(path);
      continue;
    }
    for (std::wstring& log : LogsInFolder(path)) logs.push_back(std::move(log));
  }
  return logs;
}

// Adds the sessions of the log at `path` to `sessions`; false, with a message,
// when it can't be read.
bool ReadLog(const std::wstring& path, const CodePage& fallback, std::vector<Session>& sessions,
             std::ostream& err) {
  SessionLog log = ReadSessionLog(path, fallback);
  switch (log.status) {
    case SessionLogStatus::NotOpened:
      Report(err, path, "Can't open this file.");
      return false;
    case SessionLogStatus::NoDriver:
      Report(err, path, "Not a result log: it has no driver section ([SlotNNN]).");
      return false;
    case SessionLogStatus::Read:
      break;
  }
  for (Session& session : log.sessions) sessions.push_back(std::move(session));
  return true;
}

std::optional<std::string> TitleOf(const CommandLine& line) {
  if (!line.title) return std::nullopt;
  return WideToUtf8(*line.title);
}

}  // namespace

int RunSiteCommand(const CommandLine& line, const CodePage& fallback, std::ostream& out,
                   std::ostream& err) {
  if (line.league) return RunLeagueSiteCommand(line, fallback, out, err);
  const std::wstring& folder = *line.output;
  if (!MakeFolder(folder)) {
    Report(err, folder, "Can't make the folder of the site.");
    return EXIT_FAILED;
  }
  std::vector<Session> sessions;
  bool allRead = true;
  for (const std::wstring& path : ExpandFolders(line.logs)) {
    allRead = ReadLog(path, fallback, sessions, err) && allRead;
  }
  const std::vector<Event> events = GroupEvents(std::move(sessions));
  const SiteOutcome outcome = WriteSite(folder, events, TitleOf(line));
  for (const std::wstring& page : outcome.failedPages) Report(err, page, "Can't write this page.");
  if (!outcome.indexPath.empty()) out << WideToUtf8(outcome.indexPath) << "\n";
  return allRead && outcome.failedPages.empty() ? EXIT_WRITTEN : EXIT_FAILED;
}

}  // namespace pitboard
