#include "cli/site_command.h"

#include <algorithm>
#include <map>
#include <set>
#include <string_view>
#include <vector>

#include "cli/league_command.h"
#include "cli/session_logs.h"
#include "framework/folders.h"
#include "framework/wide_text.h"
#include "session/events.h"
#include "site/index_page.h"
#include "site/site_plan.h"
#include "site/site_writer.h"

namespace pitboard {
namespace {

constexpr int EXIT_WRITTEN = 0;
constexpr int EXIT_FAILED = 1;

// The logs named on the command line, each folder replaced by its logs; a log
// named twice counts once.
std::vector<std::wstring> ExpandFolders(const std::vector<std::wstring>& paths) {
  std::vector<std::wstring> logs;
  std::set<std::wstring> named;
  auto add = [&](const std::wstring& log) {
    if (named.insert(log).second) logs.push_back(log);
  };
  for (const std::wstring& path : paths) {
    if (!IsFolder(path)) {
      add(path);
      continue;
    }
    for (const std::wstring& log : LogsInFolder(path)) add(log);
  }
  return logs;
}

// The sessions of the log at `path`, or none, with a message, when it can't be read.
std::vector<Session> ReadLog(const std::wstring& path, const CodePage& fallback, TextOutput& err) {
  std::vector<Session> sessions;
  ReadLogSessions(path, fallback, sessions, err);
  return sessions;
}

// What the first pass keeps of a session: what groups it into its event and
// names its page, and its first driver for the index; a copy of its own, so the
// rest of the log's memory is given back whole.
Session Outline(Session&& session) {
  Session outline;
  outline.kind = session.kind;
  outline.kindFromFileName = session.kindFromFileName;
  outline.file = std::move(session.file);
  outline.indexInFile = session.indexInFile;
  outline.game = std::move(session.game);
  outline.dateText = std::move(session.dateText);
  outline.isoDate = std::move(session.isoDate);
  outline.track = std::move(session.track);
  if (!session.results.empty()) {
    outline.results.emplace_back();
    outline.results.back().name = std::move(session.results.front().name);
  }
  return outline;
}

// The site is built in two passes, so that memory stays flat however many logs
// there are: the first reads every log and keeps its sessions without their
// laps, enough to group them into events and plan the pages; the second reads
// the logs of one event at a time again, whole, and writes its pages.
class SiteBuild {
 public:
  SiteBuild(const CommandLine& line, const CodePage& fallback, TextOutput& err)
      : m_line(line), m_fallback(fallback), m_err(err) {}

  bool ReadAll() {
    bool allRead = true;
    std::vector<Session> sessions;
    for (const std::wstring& path : ExpandFolders(m_line.logs)) {
      std::vector<Session> read = ReadLog(path, m_fallback, m_err);
      allRead = allRead && !read.empty();
      for (Session& session : read) {
        m_order.emplace(session.file, std::make_pair(m_order.size(), path));
        sessions.push_back(Outline(std::move(session)));
      }
    }
    m_events = GroupEvents(std::move(sessions));
    return allRead;
  }

  // Writes every event's pages and the index; false when any page wasn't written.
  bool Write(const std::wstring& folder, TextOutput& out) {
    const std::optional<std::string> title =
        m_line.title ? std::optional<std::string>(WideToUtf8(*m_line.title)) : std::nullopt;
    const std::vector<PlannedEvent> plan = PlanSite(m_events, title);
    std::vector<std::wstring> failedPages;
    bool allWhole = true;
    for (const PlannedEvent& planned : plan) {
      const std::vector<Event> whole = ReadEventAgain(*planned.event);
      if (whole.size() != 1 || whole[0].sessions.size() != planned.sessions.size()) {
        allWhole = false;
        continue;
      }
      WriteEventPages(folder, planned, whole[0], failedPages);
    }
    const std::optional<std::wstring> index =
        WriteIndex(folder, plan, title ? *title : IndexTitle(plan), failedPages);
    for (const std::wstring& page : failedPages) ReportFile(m_err, page, "Can't write this page.");
    if (index) out << WideToUtf8(*index) << "\n";
    return allWhole && failedPages.empty();
  }

 private:
  // The event's logs read again, in the order they were first read, and grouped
  // as before; a log that changed in between is reported.
  std::vector<Event> ReadEventAgain(const Event& event) {
    std::vector<std::pair<std::size_t, std::wstring>> logs;
    for (const Session& session : event.sessions) logs.push_back(m_order.at(session.file));
    std::sort(logs.begin(), logs.end());
    logs.erase(std::unique(logs.begin(), logs.end()), logs.end());
    std::vector<Session> sessions;
    for (const auto& [order, path] : logs) {
      for (Session& session : ReadLog(path, m_fallback, m_err))
        sessions.push_back(std::move(session));
    }
    std::vector<Event> events = GroupEvents(std::move(sessions));
    if (events.size() != 1 || events[0].sessions.size() != event.sessions.size()) {
      for (const auto& [order, path] : logs) {
        ReportFile(m_err, path,
                   "The log changed while the site was built; its pages were not written.");
      }
    }
    return events;
  }

  const CommandLine& m_line;
  const CodePage& m_fallback;
  TextOutput& m_err;
  // Each log's place in the reading order and its path, by its sessions' file.
  std::map<std::string, std::pair<std::size_t, std::wstring>> m_order;
  std::vector<Event> m_events;
};

}  // namespace

int RunSiteCommand(const CommandLine& line, const CodePage& fallback, TextOutput& out,
                   TextOutput& err) {
  if (line.league) return RunLeagueSiteCommand(line, fallback, out, err);
  const std::wstring& folder = *line.output;
  if (!MakeFolder(folder)) {
    ReportFile(err, folder, "Can't make the folder of the site.");
    return EXIT_FAILED;
  }
  SiteBuild build(line, fallback, err);
  const bool allRead = build.ReadAll();
  const bool allWritten = build.Write(folder, out);
  return allRead && allWritten ? EXIT_WRITTEN : EXIT_FAILED;
}

}  // namespace pitboard
