#include "site/league_site.h"

#include <utility>

#include "framework/folders.h"
#include "json/standings_json.h"
#include "season/season_loader.h"
#include "season/standings.h"
#include "site/session_page.h"
#include "site/site_plan.h"
#include "site/standings_page.h"

namespace pitboard {
namespace {

constexpr std::string_view INDEX_NAME = "index.html";
constexpr std::string_view STANDINGS_JSON_NAME = "standings.json";
constexpr std::string_view MINUS_SIGN = "\xE2\x88\x92";

std::string Plural(int count, std::string_view one, std::string_view many) {
  return std::to_string(count).append(" ").append(count == 1 ? one : many);
}

// "+10 s", "2 places", "Disqualified", "−5 points", joined by ", ".
std::string DecisionText(const Penalty& penalty) {
  std::vector<std::string> parts;
  if (penalty.timeMs != 0) {
    std::string seconds = std::to_string(penalty.timeMs / 1000);
    if (penalty.timeMs % 1000 != 0) {
      const std::string ms = std::to_string(1000 + penalty.timeMs % 1000).substr(1);
      seconds.append(".").append(ms.substr(0, ms.find_last_not_of('0') + 1));
    }
    parts.push_back("+" + seconds + " s");
  }
  if (penalty.positions > 0)
    parts.push_back(Plural(penalty.positions, "place", "places") + " lost");
  if (penalty.dq) parts.push_back("Disqualified");
  if (penalty.points > 0)
    parts.push_back(std::string(MINUS_SIGN) + Plural(penalty.points, "point", "points"));
  std::string text;
  for (const std::string& part : parts) text.append(text.empty() ? "" : ", ").append(part);
  return text;
}

std::vector<StewardsDecision> Decisions(const std::vector<PenaltyNote>& notes) {
  std::vector<StewardsDecision> decisions;
  for (const PenaltyNote& note : notes) {
    std::string decision = DecisionText(note.penalty);
    if (decision.empty()) decision = "No further action";
    decisions.push_back({note.driver, std::move(decision), note.penalty.reason, note.positionBefore,
                         note.positionAfter, note.penalty.incident});
  }
  return decisions;
}

// Writes the site of `season` into the existing `folder`: a page per session
// of every round (with the stewards' decisions on it), standings.json, then
// index.html with the standings and the rounds.
void WriteLeagueSite(const std::wstring& folder, const Season& season, SiteOutcome& outcome) {
  const std::vector<PlannedRound> plan = PlanLeagueSite(season);
  const Standings standings = ComputeStandings(season.league, season.rounds);
  const std::string title = LeagueTitle(season.league);
  for (std::size_t r = 0; r < plan.size(); ++r) {
    for (std::size_t s = 0; s < plan[r].sessions.size(); ++s) {
      const PlannedSession& page = plan[r].sessions[s];
      const SessionPageInfo info{title, plan[r].round->name + " \xC2\xB7 " + page.name,
                                 std::string(INDEX_NAME), Decisions(season.decisions[r][s])};
      PutSiteFile(
          SitePath(folder, page.fileName),
          [&](PageSink& sink) {
            return WriteHtml(sink,
                             [&](HtmlWriter& out) { WriteSessionPage(out, *page.session, info); });
          },
          outcome);
    }
  }
  PutSiteFile(
      SitePath(folder, STANDINGS_JSON_NAME),
      [&](PageSink& sink) { return WriteStandingsJson(season.league, standings, sink); }, outcome);
  const std::wstring indexPath = SitePath(folder, INDEX_NAME);
  if (PutSiteFile(
          indexPath,
          [&](PageSink& sink) {
            return WriteHtml(sink, [&](HtmlWriter& out) {
              WriteStandingsPage(out, season.league, standings, plan);
            });
          },
          outcome)) {
    outcome.indexPath = indexPath;
  }
}

}  // namespace

SiteOutcome BuildLeagueSite(const std::wstring& leagueFile, const std::wstring& folder,
                            const std::optional<std::string>& title, const CodePage& fallback) {
  SiteOutcome outcome;
  SeasonLoad load = LoadSeason(leagueFile, fallback);
  if (!load.season) {
    outcome.mistake = std::move(load.error);
    return outcome;
  }
  if (title) load.season->league.title = *title;
  if (!MakeFolder(folder)) {
    outcome.noFolder = true;
    return outcome;
  }
  WriteLeagueSite(folder, *load.season, outcome);
  return outcome;
}

LeagueSite::LeagueSite(std::wstring leagueFile, std::wstring outputFolder,
                       std::optional<std::string> title, const CodePage& fallback)
    : m_leagueFile(std::move(leagueFile)),
      m_outputFolder(std::move(outputFolder)),
      m_title(std::move(title)),
      m_fallback(fallback) {}

SiteOutcome LeagueSite::Rebuild(const std::vector<ChangedLog>&) {
  return BuildLeagueSite(m_leagueFile, m_outputFolder, m_title, m_fallback);
}

}  // namespace pitboard
