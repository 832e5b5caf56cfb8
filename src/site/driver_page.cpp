/*
 * Writes one driver's page from the book of all sessions: header, totals by season, a chart of
 * race places, personal bests, rivals and the full session list. A single newest-first list of
 * indices into the book's starts feeds the chart, the bests and the sessions; each index leads to
 * a start, and the start to its session. Totals and rivals are asked of the book directly. The
 * chart, bests and rivals sections leave themselves out when they have too little to show.
 * Everything goes straight to the writer in page order, so the order of calls is the order on the
 * page.
 */
#include "site/driver_page.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "display/time_text.h"
#include "session/iso_date.h"
#include "session/session_kind.h"
#include "site/page_css.h"
#include "site/page_frame.h"
#include "site/page_style.h"
#include "site/records_page.h"
#include "site/section_parts.h"

namespace pitboard {
namespace {

constexpr std::size_t RIVALS_SHOWN = 10;
constexpr int CHART_WIDTH = 600;
constexpr int CHART_HEIGHT = 120;
// Keeps the line off the edges: points run from 14 to 586 across and from 14 to 106 down.
constexpr int CHART_MARGIN = 14;
constexpr std::string_view OVERALL = "Overall";

// Only a date of at least ISO_DATE_SIZE characters is cut to its date part; a shorter one, even an
// empty one, is returned as it stands.
std::string DateOf(const BookSession& session) {
  if (session.date.size() >= ISO_DATE_SIZE) return std::string(IsoDatePart(session.date));
  return session.date;
}

void NumberCell(HtmlWriter& out, int64_t value) {
  out.Markup("<td class=\"num\">");
  out.Number(value);
  out.Markup("</td>");
}

// A missing value still gets its cell, left empty, so the columns after it stay under their
// headings.
void TenthsCell(HtmlWriter& out, const std::optional<double>& value) {
  out.Markup("<td class=\"num\">");
  if (value) out.Tenths(*value);
  out.Markup("</td>");
}

void WriteTotalsRow(HtmlWriter& out, std::string_view season, const CareerTotals& totals) {
  out.Element("<tr><th scope=\"row\">", season, "</th>");
  // These eight counts and the three averages after them must keep the order of the headings in
  // WriteTotals, since nothing else ties a number to its column.
  for (const int count :
       {totals.starts, totals.wins, totals.podiums, totals.poles, totals.fastestLaps,
        totals.lapsLed, totals.finishes, totals.retirements}) {
    NumberCell(out, count);
  }
  TenthsCell(out, totals.AverageFinish());
  TenthsCell(out, totals.AverageGrid());
  TenthsCell(out, totals.IncidentsPerRace());
  out.Markup("</tr>\n");
}

void WriteTotals(HtmlWriter& out, const DriverBook& book, uint32_t driver) {
  OpenSection(out, "totals", "Totals");
  OpenTable(out, "Totals", "Races per season and overall");
  WriteHeadings(out, {{"Season"},
                      {"Starts", true},
                      {"Wins", true},
                      {"Podiums", true},
                      {"Poles", true},
                      {"Fastest laps", true},
                      {"Laps led", true},
                      {"Finishes", true},
                      {"Retired", true},
                      {"Avg finish", true},
                      {"Avg grid", true},
                      {"Incidents per race", true}});
  const std::vector<std::string> seasons = book.SeasonsOf(driver);
  for (const std::string& season : seasons) {
    // An empty season is only relabelled for display; the book is still asked with the empty
    // string it gave.
    WriteTotalsRow(out, season.empty() ? "Undated" : season, book.TotalsOf(driver, season));
  }
  // The overall row is left out for exactly one season. With none it is still written, so the
  // table has at least one row.
  if (seasons.size() != 1) WriteTotalsRow(out, OVERALL, book.TotalsOf(driver));
  CloseTable(out);
  CloseSection(out);
}

// His race places, oldest first, as a line: place 1 at the top.
void WritePlacesChart(HtmlWriter& out, const DriverBook& book,
                      const std::vector<uint32_t>& newest) {
  std::vector<int> places;
  std::size_t fieldMax = 1;
  // The list is newest first, so walking it backwards puts the oldest race at the left of the
  // chart.
  for (auto it = newest.rbegin(); it != newest.rend(); ++it) {
    const BookStart& start = book.starts()[*it];
    const BookSession& session = book.sessions()[start.session];
    if (session.kind != SessionKind::Race) continue;
    places.push_back(start.place);
    // The largest field of all his races sets one scale, so the same place sits at the same height
    // throughout the chart.
    fieldMax = std::max(fieldMax, session.field.size());
  }
  // One point draws no line, and with a single race the divisor of `step` below would be zero.
  if (places.size() < 2) return;
  OpenSection(out, "places", "Places over time");
  out.Markup("<figure class=\"places\"><svg viewBox=\"0 0 ");
  out.Number(CHART_WIDTH);
  out.Markup(" ");
  out.Number(CHART_HEIGHT);
  out.Markup("\" role=\"img\" aria-labelledby=\"places-text\">\n<polyline points=\"");
  const double step = static_cast<double>(CHART_WIDTH - 2 * CHART_MARGIN) / (places.size() - 1);
  // The floor of 1 avoids dividing by zero when no race had more than one car. In a field of 20 a
  // place is 92 / 19 units high, so place 20 lands at 106.
  const double rows =
      static_cast<double>(CHART_HEIGHT - 2 * CHART_MARGIN) / std::max<std::size_t>(fieldMax - 1, 1);
  for (std::size_t i = 0; i < places.size(); ++i) {
    // Three races give a step of 286, so their points stand at 14, 300 and 586.
    out.Tenths(CHART_MARGIN + step * i);
    out.Markup(",");
    out.Tenths(CHART_MARGIN + rows * (places[i] - 1));
    out.Markup(" ");
  }
  // The caption's id must match the aria-labelledby above, as it serves as the chart's accessible
  // name.
  out.Markup("\"/>\n</svg>\n<figcaption id=\"places-text\">Finishing place in each of ");
  out.Number(static_cast<int64_t>(places.size()));
  out.Markup(" races, oldest left; first place at the top, ");
  out.Number(static_cast<int64_t>(fieldMax));
  out.Markup(" at the bottom.</figcaption></figure>\n");
  CloseSection(out);
}

using BestKey = std::tuple<std::string, std::string>;  // track, class or car

void WriteBests(HtmlWriter& out, const DriverBook& book, const TrackRecords& records,
                const std::vector<uint32_t>& newest) {
  // Holds the index of a start rather than its time, so that a row can reach the session and look
  // itself up among the record setters. The map's order also sorts the table by track, then by
  // class or car.
  std::map<BestKey, uint32_t> bests;
  for (const uint32_t index : newest) {
    const BookStart& start = book.starts()[index];
    const BookSession& session = book.sessions()[start.session];
    // Starts without a best lap never enter the map, which is what lets the code below dereference
    // bestLapMs unchecked.
    if (!start.bestLapMs || session.track.empty()) continue;
    const BestKey key{session.track, start.carClass.empty() ? start.vehicle : start.carClass};
    const auto [found, added] = bests.emplace(key, index);
    // Only a strictly faster lap replaces the one held. Because the list is newest first, equal
    // times keep the more recent session: 90000 then an older 90000 changes nothing, an older
    // 89500 takes over.
    if (!added && *book.starts()[found->second].bestLapMs > *start.bestLapMs) found->second = index;
  }
  if (bests.empty()) return;
  OpenSection(out, "bests", "Personal bests");
  OpenTable(out, "Personal bests", "His fastest valid lap at each track in each class or car");
  WriteHeadings(out, {{"Track"}, {"Class or car"}, {"Best lap", true}, {"Session"}});
  for (const auto& [key, index] : bests) {
    const BookStart& start = book.starts()[index];
    const BookSession& session = book.sessions()[start.session];
    // The fragment comes from TrackAnchor, so the link works only while the records page gives its
    // tracks the same ids.
    out.Element("<tr><th scope=\"row\"><a href=\"records.html#", TrackAnchor(session.track), "\">");
    out.Element("", std::get<0>(key), "</a></th>");
    WriteCell(out, std::get<1>(key));
    // The record badge contains a tag, so it goes in as closing markup and not as the element's
    // text.
    out.Element(
        "<td class=\"num\">", FormatLapTime(*start.bestLapMs),
        records.setters.count(index) > 0 ? " <span class=\"lap-record\">record</span>" : "");
    out.Element("</td><td><a href=\"", ResultLink(book, start), "\">");
    out.Element("", DateOf(session) + " " + session.name, "</a></td></tr>\n");
  }
  CloseTable(out);
  CloseSection(out);
}

void WriteRivals(HtmlWriter& out, const DriverBook& book, uint32_t driver) {
  const std::vector<Rival> rivals = book.RivalsOf(driver, RIVALS_SHOWN);
  if (rivals.empty()) return;
  OpenSection(out, "rivals", "Rivals");
  OpenTable(out, "Rivals", "The drivers he raced against most");
  WriteHeadings(
      out, {{"Driver"}, {"Races together", true}, {"Ahead of him", true}, {"Behind him", true}});
  for (const Rival& rival : rivals) {
    const BookDriver& other = book.drivers()[rival.driver];
    out.Element("<tr><th scope=\"row\" class=\"driver\"><a href=\"", DriverPageFile(other), "\">");
    out.Element("", other.name, "</a></th>");
    NumberCell(out, rival.races);
    NumberCell(out, rival.ahead);
    // Taken as the remainder, so the two columns add up to the races together: 12 races with 7
    // ahead leave 5 behind.
    NumberCell(out, rival.races - rival.ahead);
    out.Markup("</tr>\n");
  }
  CloseTable(out);
  CloseSection(out);
}

// A retired or disqualified driver still has a place in the book; the letters stand in for it
// here.
std::string StatusText(const BookStart& start) {
  if (start.status == DriverStatus::Dnf) return "DNF";
  if (start.status == DriverStatus::Dq) return "DQ";
  return std::to_string(start.place);
}

// The game of every one of `starts`, or "" when they are of more than one.
std::string OnlyGame(const DriverBook& book, const std::vector<uint32_t>& starts) {
  std::string game;
  for (const uint32_t index : starts) {
    const std::string& own = book.sessions()[book.starts()[index].session].game;
    // Stops at the first game that differs from the one kept so far. An empty list of starts gives
    // an empty result too.
    if (!game.empty() && own != game) return {};
    game = own;
  }
  return game;
}

// One row of the sessions table, kept lean for a driver of hundreds of
// sessions: cells without end tags (HTML ends them at the next cell), the
// numbers aligned by the table's style rather than a class a cell, the game
// only when he raced in more than one.
void WriteSessionRow(HtmlWriter& out, const DriverBook& book, uint32_t index, bool gameColumn) {
  // The cells must follow the order of the headings in WriteSessions, and `gameColumn` must match
  // whether that table has its Game heading.
  const BookStart& start = book.starts()[index];
  const BookSession& session = book.sessions()[start.session];
  const bool race = session.kind == SessionKind::Race;
  out.Element("<tr><th scope=\"row\"><a href=\"", ResultLink(book, start), "\">");
  out.Element("", session.event, " \xC2\xB7 ");
  out.Element("", session.name, "</a><td>");
  out.Element("", DateOf(session), "");
  if (gameColumn) out.Element("<td>", session.game, "");
  out.Element("<td>", start.vehicle, "<td>");
  out.Element("", start.carClass, "<td>");
  // Only races show DNF or DQ; other sessions show the plain place whatever the status.
  out.Element("", race ? StatusText(start) : std::to_string(start.place), "<td>");
  if (start.classPlace) out.Number(*start.classPlace);
  out.Markup("<td>");
  // Grid and places gained have meaning only in a race. Their cells are opened regardless, so a
  // row without them keeps its later columns in line.
  if (race && start.grid) out.Number(*start.grid);
  out.Markup("<td>");
  // Places gained since the start: from 8th on the grid to 3rd is 5, and a loss comes out
  // negative.
  if (race && start.grid) out.Number(*start.grid - start.place);
  out.Markup("<td>");
  out.Number(start.laps);
  out.Element("<td>", start.bestLapMs ? FormatLapTime(*start.bestLapMs) : "", "<td>");
  out.Number(start.incidents);
  out.Markup("\n");
}

void WriteSessions(HtmlWriter& out, const DriverBook& book, const std::vector<uint32_t>& newest) {
  OpenSection(out, "sessions", "Sessions");
  const std::string game = OnlyGame(book, newest);
  if (!game.empty()) out.Element("<p>Every session in ", game, ".</p>\n");
  // The div's tag stays open here for the attributes written next. The container and table are
  // opened by hand but ended by CloseTable, so they must nest the way OpenTable's do. The extra
  // class marks the table that has a Game column, which moves the later columns along by one.
  out.Markup(game.empty() ? "<div class=\"box runs games\"" : "<div class=\"box runs\"");
  out.Markup(" tabindex=\"0\" role=\"region\" aria-label=\"Sessions\">\n");
  out.Markup("<table>\n<caption>Every session he took part in, newest first</caption>\n");
  std::vector<Heading> headings{{"Session"}, {"Date"}};
  if (game.empty()) headings.push_back({"Game"});
  for (const Heading& heading : std::initializer_list<Heading>{{"Car"},
                                                               {"Class"},
                                                               {"Place", true},
                                                               {"Class place", true},
                                                               {"Grid", true},
                                                               {"+/-", true},
                                                               {"Laps", true},
                                                               {"Best lap", true},
                                                               {"Incidents", true}}) {
    headings.push_back(heading);
  }
  WriteHeadings(out, headings);
  // The same test that added the Game heading decides the cell, so headings and rows cannot
  // disagree.
  for (const uint32_t index : newest) WriteSessionRow(out, book, index, game.empty());
  CloseTable(out);
  CloseSection(out);
}

void WriteDriverHeader(HtmlWriter& out, const BookDriver& driver, const DriverPageInfo& info) {
  out.Element("<header class=\"band\">\n<p><a href=\"", info.indexHref, "\">");
  out.Element("", info.siteTitle, "</a> \xC2\xB7 ");
  out.Element("<a href=\"", info.recordsHref, "\">Track records</a></p>\n");
  out.Element("<h1>", driver.name, "</h1>\n");
  std::string others;
  for (const std::string& name : driver.names) {
    // Skips the name already in the heading and puts the separator before each further name but
    // the first, so there is no trailing comma.
    if (name != driver.name) others.append(others.empty() ? "" : ", ").append(name);
  }
  if (!others.empty()) out.Element("<p>Also raced as ", others, "</p>\n");
  out.Markup("</header>\n");
}

}  // namespace

// `driver` indexes book.drivers() unchecked, so it must come from this same book.
void WriteDriverPage(HtmlWriter& out, const DriverBook& book, const TrackRecords& records,
                     uint32_t driver, const DriverPageInfo& info) {
  const BookDriver& who = book.drivers()[driver];
  WritePageStart(out, who.name + " \xC2\xB7 " + info.siteTitle, HUB_PAGE_CSS, AccentOf({}));
  WriteDriverHeader(out, who, info);
  out.Markup("<main>\n");
  // Fetched once and shared. The order matters to its users: the chart reverses it, the bests
  // settle ties by it and the session table lists it as it is.
  const std::vector<uint32_t> newest = book.StartsNewestFirst(driver);
  WriteTotals(out, book, driver);
  WritePlacesChart(out, book, newest);
  WriteBests(out, book, records, newest);
  WriteRivals(out, book, driver);
  WriteSessions(out, book, newest);
  out.Markup("</main>\n");
  WritePageEnd(out);
}

}  // namespace pitboard
