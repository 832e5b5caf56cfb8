#include "site/league_site.h"

#include <set>
#include <utility>

#include "framework/folders.h"
#include "json/standings_json.h"
#include "season/driver_book.h"
#include "season/season_loader.h"
#include "season/standings.h"
#include "season/track_records.h"
#include "site/hub_pages.h"
#include "site/index_page.h"
#include "site/page_css.h"
#include "site/page_frame.h"
#include "site/page_style.h"
#include "site/section_parts.h"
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

// One season of the site: its league and logs, its pages' names, and where
// its standings go.
struct SeasonPages {
  Season season;
  std::vector<PlannedRound> plan;
  std::string standingsPage;  // index.html for a site of one season
  std::string standingsJson;
  std::vector<std::vector<uint32_t>> booked;  // [round][session]: its place in the book
};

// Every alias of every season: one driver across them all.
DriverIdentity IdentityOf(const std::vector<SeasonPages>& seasons) {
  std::vector<AliasRule> aliases;
  for (const SeasonPages& pages : seasons) {
    aliases.insert(aliases.end(), pages.season.league.aliases.begin(),
                   pages.season.league.aliases.end());
  }
  return DriverIdentity(aliases);
}

// Adds every session of `pages` to `book`, each placed in its round and season.
void BookSeason(DriverBook& book, SeasonPages& pages) {
  const std::string title = LeagueTitle(pages.season.league);
  for (const PlannedRound& round : pages.plan) {
    std::vector<uint32_t> indices;
    for (const PlannedSession& page : round.sessions) {
      indices.push_back(book.AddSession(*page.session));
      book.PlaceSession(indices.back(), page.fileName, round.round->name, page.name, title);
    }
    book.GiveEventPoles(indices);
    pages.booked.push_back(std::move(indices));
  }
}

// The session pages of one season, with the stewards' decisions on them.
void WriteSeasonSessions(const std::wstring& folder, const SeasonPages& pages,
                         const DriverBook& book, const TrackRecords& records,
                         SiteOutcome& outcome) {
  const Season& season = pages.season;
  const std::string title = LeagueTitle(season.league);
  for (std::size_t r = 0; r < pages.plan.size(); ++r) {
    for (std::size_t s = 0; s < pages.plan[r].sessions.size(); ++s) {
      const PlannedSession& page = pages.plan[r].sessions[s];
      SessionPageInfo info{title, pages.plan[r].round->name + " \xC2\xB7 " + page.name,
                           pages.standingsPage, Decisions(season.decisions[r][s])};
      info.hub = HubLinksOf(book, records, pages.booked[r][s]);
      info.eventSessions = EventSessionLinks(pages.plan[r].sessions, s);
      PutSiteFile(
          SitePath(folder, page.fileName),
          [&](PageSink& sink) {
            return WriteHtml(sink,
                             [&](HtmlWriter& out) { WriteSessionPage(out, *page.session, info); });
          },
          outcome);
    }
  }
}

// The standings of one season, as a page and as standings.json.
void WriteSeasonStandings(const std::wstring& folder, const SeasonPages& pages,
                          const DriverBook& book, std::string_view homeTitle,
                          SiteOutcome& outcome) {
  const League& league = pages.season.league;
  const Standings standings = ComputeStandings(league, pages.season.rounds);
  PutSiteFile(
      SitePath(folder, pages.standingsJson),
      [&](PageSink& sink) { return WriteStandingsJson(league, standings, sink); }, outcome);
  const bool alone = pages.standingsPage == INDEX_NAME;
  const std::wstring path = SitePath(folder, pages.standingsPage);
  if (PutSiteFile(
          path,
          [&](PageSink& sink) {
            return WriteHtml(sink, [&](HtmlWriter& out) {
              WriteStandingsPage(out, league, standings, pages.plan, &book,
                                 alone ? std::string_view() : INDEX_NAME, homeTitle);
            });
          },
          outcome) &&
      alone) {
    outcome.indexPath = path;
  }
}

// index.html of a site of many seasons: a link to each season's standings,
// then to the records and the drivers.
void WriteSeasonsIndex(const std::wstring& folder, const std::vector<SeasonPages>& seasons,
                       const DriverBook& book, const std::string& title, SiteOutcome& outcome) {
  const std::wstring path = SitePath(folder, INDEX_NAME);
  if (PutSiteFile(
          path,
          [&](PageSink& sink) {
            return WriteHtml(sink, [&](HtmlWriter& out) {
              WritePageStart(out, title, INDEX_PAGE_CSS, AccentOf({}));
              out.Element("<header class=\"band\">\n<h1>", title, "</h1>\n</header>\n<main>\n");
              OpenSection(out, "seasons", "Seasons");
              out.Markup("<ul class=\"sessions\">\n");
              for (const SeasonPages& pages : seasons) {
                out.Element("<li><a href=\"", pages.standingsPage, "\">");
                out.Element("", LeagueTitle(pages.season.league), "</a></li>\n");
              }
              out.Markup("</ul>\n");
              CloseSection(out);
              WriteHubLinks(out, book);
              out.Markup("</main>\n");
              WritePageEnd(out);
            });
          },
          outcome)) {
    outcome.indexPath = path;
  }
}

// Writes the site of `seasons` into the existing `folder`: a page per session
// of every round (with the stewards' decisions on it), each season's standings
// (on index.html and in standings.json for a site of one season), the drivers'
// pages and the track records across them all; for many seasons, an
// index.html that links to each. `title` heads a site of many seasons.
void WriteLeagueSite(const std::wstring& folder, std::vector<SeasonPages>& seasons,
                     const std::string& title, SiteOutcome& outcome) {
  DriverBook book(IdentityOf(seasons));
  for (SeasonPages& pages : seasons) BookSeason(book, pages);
  book.Finish();
  const TrackRecords records = ComputeTrackRecords(book);
  for (const SeasonPages& pages : seasons) {
    WriteSeasonSessions(folder, pages, book, records, outcome);
    WriteSeasonStandings(folder, pages, book, title, outcome);
  }
  WriteHubPages(folder, book, records, title, outcome);
  if (seasons.size() > 1) WriteSeasonsIndex(folder, seasons, book, title, outcome);
}

// The pages of each season: alone, as the site has always had them; among
// many, each season's named after its title ("2025-cup_round01-monza_race1.html",
// "2025-cup.html", "2025-cup_standings.json"), "-2", "-3", ... after a title met before.
void NameSeasonPages(std::vector<SeasonPages>& seasons) {
  std::set<std::string> taken{"index", "records", "drivers"};
  for (SeasonPages& pages : seasons) {
    if (seasons.size() == 1) {
      pages.plan = PlanLeagueSite(pages.season);
      pages.standingsPage = std::string(INDEX_NAME);
      pages.standingsJson = std::string(STANDINGS_JSON_NAME);
      continue;
    }
    const std::string base = TrackSlug(LeagueTitle(pages.season.league));
    std::string stem = base;
    for (int n = 2; !taken.insert(stem).second; ++n) stem = base + "-" + std::to_string(n);
    pages.plan = PlanLeagueSite(pages.season, stem + "_");
    pages.standingsPage = stem + ".html";
    pages.standingsJson = stem + "_" + std::string(STANDINGS_JSON_NAME);
  }
}

}  // namespace

SiteOutcome BuildLeagueSite(const std::vector<std::wstring>& leagueFiles,
                            const std::wstring& folder, const std::optional<std::string>& title,
                            const CodePage& fallback) {
  SiteOutcome outcome;
  std::vector<SeasonPages> seasons;
  for (const std::wstring& leagueFile : leagueFiles) {
    SeasonLoad load = LoadSeason(leagueFile, fallback);
    if (!load.season) {
      outcome.mistake = std::move(load.error);
      return outcome;
    }
    seasons.push_back({std::move(*load.season), {}, {}, {}, {}});
  }
  if (seasons.size() == 1 && title) seasons.front().season.league.title = *title;
  if (!MakeFolder(folder)) {
    outcome.noFolder = true;
    return outcome;
  }
  NameSeasonPages(seasons);
  const std::string siteTitle = title                 ? *title
                                : seasons.size() == 1 ? LeagueTitle(seasons.front().season.league)
                                                      : "Seasons";
  WriteLeagueSite(folder, seasons, siteTitle, outcome);
  return outcome;
}

LeagueSite::LeagueSite(std::vector<std::wstring> leagueFiles, std::wstring outputFolder,
                       std::optional<std::string> title, const CodePage& fallback)
    : m_leagueFiles(std::move(leagueFiles)),
      m_outputFolder(std::move(outputFolder)),
      m_title(std::move(title)),
      m_fallback(fallback) {}

SiteOutcome LeagueSite::Rebuild(const std::vector<ChangedLog>&) {
  return BuildLeagueSite(m_leagueFiles, m_outputFolder, m_title, m_fallback);
}

}  // namespace pitboard
