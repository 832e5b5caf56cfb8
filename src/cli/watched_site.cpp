/*
 * Keeps the pages of a site in step with its logs, one Rebuild at a time. FolderSite holds each
 * log's sessions by path; SetLog and DropLog only note what changed, and Rebuild then groups all
 * sessions into events, plans the site, and writes the touched events and the index. LeagueSite
 * holds no logs and loads its season anew at each Rebuild.
 */
#include "cli/watched_site.h"

#include <utility>

#include "framework/wide_text.h"
#include "season/season_loader.h"
#include "session/events.h"
#include "site/index_page.h"
#include "site/league_site.h"
#include "site/page_inputs.h"
#include "site/site_plan.h"

namespace pitboard {

FolderSite::FolderSite(std::wstring outputFolder, std::optional<std::string> title)
    : m_outputFolder(std::move(outputFolder)), m_title(std::move(title)) {}

void FolderSite::SetLog(const std::wstring& path, std::vector<Session> sessions) {
  m_logs[path] = std::move(sessions);
  // Kept as UTF-8, since IsTouched looks up Session::file in this set.
  m_changedFiles.insert(WideToUtf8(path));
}

void FolderSite::DropLog(const std::wstring& path) {
  // A path that was never set changes nothing, so it marks no file.
  if (m_logs.erase(path) > 0) m_changedFiles.insert(WideToUtf8(path));
}

bool FolderSite::IsTouched(const PlannedEvent& event) {
  // Until a rebuild ends without a failed page, every event counts as touched.
  bool touched = !m_built;
  for (const PlannedSession& page : event.sessions) {
    // No early return on a difference: each page's inputs must be noted for the next comparison. A
    // file name not seen before starts with an empty entry.
    std::string inputs = PageInputs(event, page);
    std::string& built = m_builtInputs[page.fileName];
    if (built != inputs) touched = true;
    built = std::move(inputs);
  }
  for (const Session& session : event.event->sessions) {
    if (m_changedFiles.count(session.file) > 0) touched = true;
  }
  return touched;
}

SiteOutcome FolderSite::Rebuild(TextOutput&) {
  std::vector<Session> sessions;
  // The sessions are copied, as m_logs has to supply them again at the next rebuild.
  for (const auto& [path, logSessions] : m_logs) {
    sessions.insert(sessions.end(), logSessions.begin(), logSessions.end());
  }
  const std::vector<Event> events = GroupEvents(std::move(sessions));
  const std::vector<PlannedEvent> plan = PlanSite(events, m_title);
  SiteOutcome outcome;
  for (const PlannedEvent& event : plan) {
    if (IsTouched(event)) {
      WriteEventPages(m_outputFolder, event, *event.event, outcome.failedPages,
                      &outcome.writtenPages);
    }
  }
  const std::optional<std::wstring> index =
      WriteIndex(m_outputFolder, plan, m_title ? *m_title : IndexTitle(plan), outcome.failedPages,
                 &outcome.writtenPages);
  if (index) outcome.indexPath = *index;
  // Cleared only after the loop, because IsTouched reads it for each event.
  m_changedFiles.clear();
  // A page that couldn't be written is built again next time, with all the rest.
  m_built = outcome.failedPages.empty();
  return outcome;
}

LeagueSite::LeagueSite(std::wstring outputFolder, std::wstring leagueFile, const CodePage& fallback,
                       std::optional<std::string> title)
    : m_outputFolder(std::move(outputFolder)),
      m_leagueFile(std::move(leagueFile)),
      m_fallback(fallback),
      m_title(std::move(title)) {}

SiteOutcome LeagueSite::Rebuild(TextOutput& err) {
  SeasonLoad load = LoadSeason(m_leagueFile, m_fallback);
  if (!load.season) {
    err << "pitboard: " << load.error << "\n";
    err.Flush();
    // The outcome stays empty: no index path, no written and no failed pages.
    return {};
  }
  if (m_title) load.season->league.title = *m_title;
  LeagueSiteOutcome written = WriteLeagueSite(m_outputFolder, *load.season);
  SiteOutcome outcome;
  outcome.indexPath = std::move(written.indexPath);
  outcome.failedPages = std::move(written.failedPages);
  outcome.writtenPages = std::move(written.writtenPages);
  return outcome;
}

}  // namespace pitboard
