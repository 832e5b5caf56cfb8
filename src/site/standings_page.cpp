/*
 * Writes a league's standings as one page: the band, the drivers with the rules and a legend, the
 * cars and teams if there are any, a section for each class, and the rounds with links to their
 * sessions. Drivers' and cars' tables share their head and row ends, so the columns of both are
 * kept in step by the same few functions. The round headings link down to the list of rounds by
 * the anchors of the plan. Everything goes straight into the HtmlWriter in page order, so whatever
 * a function opens must be closed before the next part starts.
 */
#include "site/standings_page.h"

#include <algorithm>

#include "session/iso_date.h"
#include "site/index_page.h"
#include "site/page_css.h"
#include "site/page_frame.h"
#include "site/page_style.h"
#include "site/section_parts.h"

namespace pitboard {
namespace {

constexpr std::string_view MINUS_SIGN = "\xE2\x88\x92";
constexpr std::string_view EN_DASH = "\xE2\x80\x93";
constexpr int PODIUM_PLACES = 3;

std::string PointsText(int points) {
  // to_string would put a hyphen before a negative number; here -5 becomes the minus sign and "5".
  return points < 0 ? std::string(MINUS_SIGN) + std::to_string(-points) : std::to_string(points);
}

std::string_view PlaceClass(const RoundScore& round) {
  static constexpr std::string_view PODIUM[PODIUM_PLACES] = {"r p1", "r p2", "r p3"};
  // Places count from 1, so place 1 takes PODIUM[0]. A podium place wins over points: second with
  // no points is still "r p2", while fourth is "r pts" or "r" by his points.
  if (round.place && *round.place <= PODIUM_PLACES) return PODIUM[*round.place - 1];
  return round.points > 0 ? "r pts" : "r";
}

// Points and place, "25 P1"; "DQ"; a dash for a round he missed; struck through when dropped.
void WriteRoundCell(HtmlWriter& out, const RoundScore& round) {
  // A missed round ends here with the dash alone; its points aren't written. It can be a dropped
  // one too, and then the dash is struck through.
  if (!round.raced) {
    out.Markup(round.dropped ? "<td class=\"r\"><del>" : "<td class=\"r\">");
    out.Markup(EN_DASH);
    out.Markup(round.dropped ? "</del></td>" : "</td>");
    return;
  }
  out.Element("<td class=\"", PlaceClass(round), "\">");
  if (round.dropped) out.Markup("<del>");
  out.Number(round.points);
  if (round.place) {
    out.Markup("<small>P");
    out.Number(*round.place);
    // Looked at only when there is no place, so a place given to a disqualified driver is shown
    // instead of "DQ".
    out.Markup("</small>");
  } else if (round.disqualified) {
    out.Markup("<small>DQ</small>");
  }
  // Closed before the deduction, so that the points taken off are not struck through along with a
  // dropped result.
  if (round.dropped) out.Markup("</del>");
  // In the cell's own colour: a second colour on every place's background
  // would fall short of the contrast somewhere.
  if (round.deducted > 0) out.Element(" <b>", PointsText(-round.deducted), "</b>");
  out.Markup("</td>");
}

void WriteRoundHeadings(HtmlWriter& out, const std::vector<PlannedRound>& rounds) {
  for (const PlannedRound& round : rounds) {
    // The target is the list item WriteRounds gives the same anchor as its id.
    out.Element("<th scope=\"col\" class=\"num\"><a href=\"#", round.anchor, "\">");
    out.Element("", round.round->name, "</a></th>");
  }
}

// The head of a table of standings: `leading` columns, then class, points and rounds.
void WriteStandingsHead(HtmlWriter& out, std::string_view leading, bool withClass,
                        const std::vector<PlannedRound>& rounds) {
  out.Markup("<thead><tr><th scope=\"col\" class=\"num\">Pos</th>");
  // `leading` is markup and goes out as it is. Its columns must match the cells the caller writes
  // between the position and WriteRowEnd.
  out.Markup(leading);
  if (withClass) out.Markup("<th scope=\"col\">Class</th>");
  out.Markup("<th scope=\"col\" class=\"num res\">Points</th>");
  // One heading for each planned round, while the rows write one cell for each of their own
  // scores. The two lists must have the same length and order, or points end up under the wrong
  // round.
  WriteRoundHeadings(out, rounds);
  out.Markup("</tr></thead>\n<tbody>\n");
}

// The end of a row of standings: its class, its points and its rounds.
template <typename Row>
void WriteRowEnd(HtmlWriter& out, const Row& row, bool withClass) {
  // A row without a class still gets its cell, as leaving it out would shift the points and rounds
  // one column to the left. `withClass` must be what the head was given.
  if (withClass) WriteCell(out, row.className.value_or(""));
  WriteCell(out, PointsText(row.points), "num total res");
  for (const RoundScore& round : row.rounds) WriteRoundCell(out, round);
  out.Markup("</tr>\n");
}

void WriteDriverTable(HtmlWriter& out, std::string_view caption,
                      const std::vector<DriverStanding>& drivers,
                      const std::vector<PlannedRound>& rounds, bool withClass) {
  // The team column appears as soon as one driver has a team; the others then get an empty cell.
  const bool withTeam = std::any_of(drivers.begin(), drivers.end(),
                                    [](const DriverStanding& driver) { return driver.team; });
  OpenTable(out, std::string(caption) + ", scrolls sideways", caption);
  WriteStandingsHead(out,
                     withTeam ? "<th scope=\"col\" class=\"driver\">Driver</th>"
                                "<th scope=\"col\">Team</th>"
                              : "<th scope=\"col\" class=\"driver\">Driver</th>",
                     withClass, rounds);
  for (const DriverStanding& driver : drivers) {
    out.Markup("<tr>");
    WriteCell(out, std::to_string(driver.position), "num");
    out.Element("<th scope=\"row\" class=\"driver\">", driver.name, "</th>");
    if (withTeam) WriteCell(out, driver.team.value_or(""));
    WriteRowEnd(out, driver, withClass);
  }
  CloseTable(out);
}

std::string CrewText(const std::vector<std::string>& crew) {
  std::string text;
  // The separator goes before every name but the first: "A" and "B" give "A, B".
  for (const std::string& name : crew) text.append(text.empty() ? "" : ", ").append(name);
  return text;
}

// The cars: number, team or crew, everyone who drove it, points and rounds.
void WriteEntryTable(HtmlWriter& out, std::string_view caption,
                     const std::vector<EntryStanding>& entries,
                     const std::vector<PlannedRound>& rounds, bool withClass) {
  OpenTable(out, std::string(caption) + ", scrolls sideways", caption);
  WriteStandingsHead(out,
                     "<th scope=\"col\" class=\"num\">No.</th><th scope=\"col\" "
                     "class=\"driver\">Car</th><th scope=\"col\">Drivers</th>",
                     withClass, rounds);
  for (const EntryStanding& entry : entries) {
    out.Markup("<tr>");
    WriteCell(out, std::to_string(entry.position), "num");
    WriteCell(out, entry.number.value_or(""), "num");
    out.Element("<th scope=\"row\" class=\"driver\">", entry.name, "</th>");
    WriteCell(out, CrewText(entry.crew));
    WriteRowEnd(out, entry, withClass);
  }
  CloseTable(out);
}

void WriteTeamTable(HtmlWriter& out, const std::vector<TeamStanding>& teams) {
  // Without teams the section is left out too, not just its table.
  if (teams.empty()) return;
  OpenSection(out, "teams", "Teams");
  OpenTable(out, "Teams' standings, scrolls sideways", "Teams' standings");
  WriteHeadings(out, {{"Pos", true}, {"Team"}, {"Points", true, true}});
  for (const TeamStanding& team : teams) {
    out.Markup("<tr>");
    WriteCell(out, std::to_string(team.position), "num");
    out.Element("<th scope=\"row\">", team.name, "</th>");
    WriteCell(out, PointsText(team.points), "num total res");
    out.Markup("</tr>\n");
  }
  CloseTable(out);
  CloseSection(out);
}

std::string JoinedPoints(const std::vector<int>& places) {
  std::string text;
  // Places worth 25, 18 and 15 points give "25-18-15".
  for (const int points : places)
    text.append(text.empty() ? "" : "-").append(std::to_string(points));
  return text;
}

// The rules in one line: the points of each place, bonuses, drops.
void WriteRules(HtmlWriter& out, const League& league, std::size_t roundCount) {
  const PointsRules& points = league.points;
  std::string rules = "Points " + JoinedPoints(points.places);
  // A bonus of 0 isn't named.
  if (points.pole) rules.append(", pole +").append(std::to_string(points.pole));
  if (points.fastestLap) rules.append(", fastest lap +").append(std::to_string(points.fastestLap));
  if (points.lapLed) rules.append(", lap led +").append(std::to_string(points.lapLed));
  // Drops are named only when at least one round still counts. With 5 rounds and 1 dropped it
  // reads "best 4 of 5 rounds count"; with 1 round and 1 dropped nothing is added. The test for
  // above 0 comes before the cast, and the two together keep the subtraction below from wrapping
  // around.
  if (league.dropWorst > 0 && static_cast<std::size_t>(league.dropWorst) < roundCount) {
    rules.append("; best ").append(std::to_string(roundCount - league.dropWorst));
    rules.append(" of ").append(std::to_string(roundCount)).append(" rounds count");
  }
  out.Element("<p>", rules, ".</p>\n");
}

void WriteLegend(HtmlWriter& out) {
  // The samples use the same classes as PlaceClass and the same markup as WriteRoundCell, so a
  // change to either belongs here as well.
  out.Markup(
      "<ul class=\"legend\" aria-label=\"Round cells\"><li>points and place: "
      "25<small>P1</small></li>"
      "<li class=\"p1\">1st</li><li class=\"p2\">2nd</li><li class=\"p3\">3rd</li>"
      "<li class=\"pts\">in the points</li><li><del>dropped</del></li><li>");
  out.Markup(EN_DASH);
  out.Markup(" missed</li></ul>\n");
}

void WriteRounds(HtmlWriter& out, const std::vector<PlannedRound>& rounds) {
  OpenSection(out, "rounds", "Rounds");
  out.Markup("<ol class=\"rounds\">\n");
  for (const PlannedRound& planned : rounds) {
    out.Element("<li id=\"", planned.anchor, "\">");
    out.Element("<h3>", planned.round->name, "</h3>\n");
    // A round without sessions has no track or date to show, and front() must not be called on an
    // empty list. It still gets its item and heading, so the links from the tables have somewhere
    // to go.
    if (!planned.sessions.empty()) {
      // The first session speaks for the whole round: its track, and its date when it has one.
      const Session& first = *planned.sessions.front().session;
      std::string facts = first.track.value_or("Unknown track");
      if (first.isoDate) facts.append(" \xC2\xB7 ").append(IsoDatePart(*first.isoDate));
      out.Element("<p class=\"note\">", facts, "</p>\n");
    }
    WriteSessionLinks(out, planned.sessions);
    out.Markup("</li>\n");
  }
  out.Markup("</ol>\n");
  CloseSection(out);
}

std::optional<std::string> LeagueGame(const std::vector<PlannedRound>& rounds) {
  for (const PlannedRound& round : rounds) {
    // The first round that has sessions decides, and later rounds aren't looked at. Without any
    // sessions there is no game, and AccentOf gets nullopt.
    if (!round.sessions.empty()) return round.sessions.front().session->game;
  }
  return std::nullopt;
}

}  // namespace

// The calls follow the page from top to bottom between WritePageStart and WritePageEnd. `rounds`
// has to be the plan of the same season as `standings`, since headings come from the one and cells
// from the other.
void WriteStandingsPage(HtmlWriter& out, const League& league, const Standings& standings,
                        const std::vector<PlannedRound>& rounds, const DriverBook* book,
                        std::string_view homeHref, std::string_view homeTitle) {
  const std::string title = LeagueTitle(league);
  WritePageStart(out, title, STANDINGS_PAGE_CSS, AccentOf(LeagueGame(rounds)));
  out.Markup("<header class=\"band\">\n");
  if (!homeHref.empty()) {
    out.Element("<p><a href=\"", homeHref, "\">");
    out.Element("", homeTitle, "</a></p>\n");
  }
  out.Element("<h1>", title, "</h1>\n");
  // The league's own name is added only when the title says something else, so it isn't shown
  // twice.
  if (title != league.name) out.Element("<p>", league.name, "</p>\n");
  out.Markup("</header>\n<main>\n");
  // A page with a link home leaves these links out, even when a book is given.
  if (book && homeHref.empty()) WriteHubLinks(out, *book);
  OpenSection(out, "drivers", "Drivers");
  WriteRules(out, league, rounds.size());
  WriteDriverTable(out, "Drivers' standings", standings.drivers, rounds,
                   !standings.classes.empty());
  WriteLegend(out);
  CloseSection(out);
  if (!standings.entries.empty()) {
    OpenSection(out, "cars", "Cars");
    WriteEntryTable(out, "Cars' standings", standings.entries, rounds, !standings.classes.empty());
    CloseSection(out);
  }
  WriteTeamTable(out, standings.teams);
  for (std::size_t i = 0; i < standings.classes.size(); ++i) {
    const ClassStandings& group = standings.classes[i];
    // The id is made from the position, "class-1" for the first, so it doesn't depend on what
    // characters a class name has.
    OpenSection(out, "class-" + std::to_string(i + 1), "Class " + group.name);
    // No class column here, as the section's heading already names the class.
    WriteDriverTable(out, "Standings of class " + group.name, group.drivers, rounds, false);
    if (!group.entries.empty()) {
      WriteEntryTable(out, "Cars' standings of class " + group.name, group.entries, rounds, false);
    }
    CloseSection(out);
  }
  WriteRounds(out, rounds);
  out.Markup("</main>\n");
  WritePageEnd(out);
}

}  // namespace pitboard
