#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "session/session.h"
#include "site/html_writer.h"
#include "site/session_page.h"

namespace pitboard {

// The sections of a session page, each writing one part of it, in page order.

// The band: the site's title linking to the index, the track and session, and
// the game, track, date and session as facts.
void WriteSessionHeader(HtmlWriter& out, const Session& session, const SessionPageInfo& info);
// Race: position, driver, grid, places gained, team, car, laps, time or gap,
// interval, best lap and its lap, laps led, status.
void WriteRaceClassification(HtmlWriter& out, const Session& race);
// Race: the starting grid, with qualifying times where the log has them.
void WriteStartingGrid(HtmlWriter& out, const Session& race);
// Race: the lap chart and the gap chart of the laps whose crossing times are
// known, or a note of what the log lacks for them.
void WriteRaceCharts(HtmlWriter& out, const Session& race);
// Qualifying, practice, warm-up: by best lap, gap to the fastest, laps run.
void WriteTimedClassification(HtmlWriter& out, const Session& session);
// Every lap of every driver as a heat map, with its legend.
void WriteLapTimes(HtmlWriter& out, const Session& session);

// Pieces shared by the sections.

// "<section>" with an "<h2>" of `heading` whose id is `id`.
void OpenSection(HtmlWriter& out, std::string_view id, std::string_view heading);
void CloseSection(HtmlWriter& out);
// A table's scrolling box (focusable, named by `label`), the table and its caption.
void OpenTable(HtmlWriter& out, std::string_view label, std::string_view caption);
void CloseTable(HtmlWriter& out);
// A column heading; a number column is aligned right. The column of the result
// that matters (time or gap, best lap, points) stays in view beside the place
// and the driver when a narrow screen scrolls the table.
struct Heading {
  std::string_view text;
  bool number = false;
  bool result = false;
};
// The heading of the column whose cells are the rows' header cells.
inline constexpr std::string_view DRIVER_HEADING = "Driver";
// One column heading, and the table's header row.
void WriteHeading(HtmlWriter& out, const Heading& heading);
void WriteHeadings(HtmlWriter& out, std::initializer_list<Heading> headings);

// One cell of a results table: its text and classes beside the column's own
// ("gain", "fastest").
struct TableCell {
  std::string text;
  std::string_view cssClass;
};
using TableRow = std::vector<TableCell>;
// A table of one row per driver, in a scrolling box named by `label`: a column
// whose cells are all empty is left out; the column headed "Driver" is each
// row's header cell.
void WriteResultsTable(HtmlWriter& out, std::string_view label, std::string_view caption,
                       const std::vector<Heading>& headings, const std::vector<TableRow>& rows);
// "<td>TEXT</td>", with `cssClass` when not empty.
void WriteCell(HtmlWriter& out, std::string_view text, std::string_view cssClass = "");
// The driver's name as the row's header cell, kept in view while the table scrolls.
void WriteDriverCell(HtmlWriter& out, const DriverResult& driver);
// The text of an optional value, or "" when there is none.
std::string OrEmpty(const std::optional<std::string>& text);

}  // namespace pitboard
