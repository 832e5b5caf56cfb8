#include "site/league_site.h"

#include "framework/wide_text.h"
#include "report/page_in_memory.h"
#include "season/standings.h"
#include "site/html_writer.h"
#include "site/league_plan.h"
#include "site/session_page.h"
#include "site/site_file.h"
#include "site/standings_json.h"
#include "site/standings_page.h"

namespace pitboard {
namespace {

constexpr std::string_view INDEX_NAME = "index.html";
constexpr std::string_view STANDINGS_JSON_NAME = "standings.json";
constexpr std::string_view MINUS_SIGN = "\xE2\x88\x92";

std::wstring PathIn(const std::wstring& folder, std::string_view name) {
  std::wstring path = folder;
  if (!path.empty() && path.back() != L'/' && path.back() != L'\\') path += L'/';
  return path + Utf8ToWide(name);
}

// Builds one file with `write` and puts it at `path` unless the file holds it
// already (then left alone), adding `path` to `written` when replaced; false
// when it couldn't be written whole.
template <typename Write>
bool WriteFile(const std::wstring& path, Write write, std::vector<std::wstring>& written) {
  PageInMemory bytes;
  HtmlWriter out(bytes);
  write(out);
  out.Flush();
  const SiteFileWrite result = ReplaceSiteFile(path, bytes.bytes());
  if (result == SiteFileWrite::Written) written.push_back(path);
  return result != SiteFileWrite::Failed;
}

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

}  // namespace

LeagueSiteOutcome WriteLeagueSite(const std::wstring& folder, const Season& season) {
  const std::vector<PlannedRound> plan = PlanLeagueSite(season);
  const Standings standings = ComputeStandings(season.league, season.rounds);
  const std::string title = LeagueTitle(season.league);
  LeagueSiteOutcome outcome;
  for (std::size_t r = 0; r < plan.size(); ++r) {
    for (std::size_t s = 0; s < plan[r].sessions.size(); ++s) {
      const PlannedSession& page = plan[r].sessions[s];
      const SessionPageInfo info{title, plan[r].round->name + " \xC2\xB7 " + page.name,
                                 std::string(INDEX_NAME), Decisions(season.decisions[r][s])};
      const std::wstring path = PathIn(folder, page.fileName);
      if (!WriteFile(
              path, [&](HtmlWriter& out) { WriteSessionPage(out, *page.session, info); },
              outcome.writtenPages)) {
        outcome.failedPages.push_back(path);
      }
    }
  }
  const std::wstring jsonPath = PathIn(folder, STANDINGS_JSON_NAME);
  const std::string json = StandingsJson(season.league, standings);
  if (!WriteFile(
          jsonPath, [&](HtmlWriter& out) { out.Markup(json); }, outcome.writtenPages)) {
    outcome.failedPages.push_back(jsonPath);
  }
  const std::wstring indexPath = PathIn(folder, INDEX_NAME);
  if (WriteFile(
          indexPath,
          [&](HtmlWriter& out) { WriteStandingsPage(out, season.league, standings, plan); },
          outcome.writtenPages)) {
    outcome.indexPath = indexPath;
  } else {
    outcome.failedPages.push_back(indexPath);
  }
  return outcome;
}

}  // namespace pitboard
