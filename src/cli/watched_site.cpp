#include "cli/watched_site.h"

#include <ostream>
#include <utility>

#include "framework/wide_text.h"
#include "season/season_loader.h"
#include "session/events.h"
#include "site/league_site.h"
#include "site/index_page.h"
#include "site/page_inputs.h"
#include "site/site_plan.h"

namespace pitboard {

FolderSite::FolderSite(std::wstring outputFolder, std::optional<std::string> title)
    : outputFolder_(std::move(outputFolder)), title_(std::move(title)) {}

void FolderSite::SetLog(const std::wstring& path, std::vector<Session> sessions) {
  logs_[path] = std::move(sessions);
  changedFiles_.insert(WideToUtf8(path));
}

void FolderSite::DropLog(const std::wstring& path) {
  if (logs_.erase(path) > 0) changedFiles_.insert(WideToUtf8(path));
}

bool FolderSite::IsTouched(const PlannedEvent& event) {
  bool touched = !built_;
  for (const PlannedSession& page : event.sessions) {
    std::string inputs = PageInputs(event, page);
    std::string& built = builtInputs_[page.fileName];
    if (built != inputs) touched = true;
    built = std::move(inputs);
  }
  for (const Session& session : event.event->sessions) {
    if (changedFiles_.count(session.file) > 0) touched = true;
  }
  return touched;
}

SiteOutcome FolderSite::Rebuild(std::ostream&) {
  std::vector<Session> sessions;
  for (const auto& [path, logSessions] : logs_) {
    sessions.insert(sessions.end(), logSessions.begin(), logSessions.end());
  }
  const std::vector<Event> events = GroupEvents(std::move(sessions));
  const std::vector<PlannedEvent> plan = PlanSite(events, title_);
  SiteOutcome outcome;
  for (const PlannedEvent& event : plan) {
    if (IsTouched(event)) {
      WriteEventPages(outputFolder_, event, *event.event, outcome.failedPages,
                      &outcome.writtenPages);
    }
  }
  const std::optional<std::wstring> index =
      WriteIndex(outputFolder_, plan, title_ ? *title_ : IndexTitle(plan), outcome.failedPages,
                 &outcome.writtenPages);
  if (index) outcome.indexPath = *index;
  changedFiles_.clear();
  // A page that couldn't be written is built again next time, with all the rest.
  built_ = outcome.failedPages.empty();
  return outcome;
}

LeagueSite::LeagueSite(std::wstring outputFolder, std::wstring leagueFile, const CodePage& fallback,
                       std::optional<std::string> title)
    : outputFolder_(std::move(outputFolder)),
      leagueFile_(std::move(leagueFile)),
      fallback_(fallback),
      title_(std::move(title)) {}

SiteOutcome LeagueSite::Rebuild(std::ostream& err) {
  SeasonLoad load = LoadSeason(leagueFile_, fallback_);
  if (!load.season) {
    err << "pitboard: " << load.error << std::endl;
    return {};
  }
  if (title_) load.season->league.title = *title_;
  LeagueSiteOutcome written = WriteLeagueSite(outputFolder_, *load.season);
  SiteOutcome outcome;
  outcome.indexPath = std::move(written.indexPath);
  outcome.failedPages = std::move(written.failedPages);
  outcome.writtenPages = std::move(written.writtenPages);
  return outcome;
}

}  // namespace pitboard
