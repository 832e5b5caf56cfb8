#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "session/session.h"
#include "site/chart_geometry.h"
#include "site/chart_input.h"
#include "site/html_writer.h"
#include "site/session_page.h"

namespace pitboard {

// The sections of a session page, each writing one part of it, in page order.

// The band: the site's title linking to the index, the track and session, and
// the game, track, date and session as facts.
void WriteSessionHeader(HtmlWriter& out, const Session& session, const SessionPageInfo& info);
// Race: position, grid, places gained, driver, team, car, laps, time or gap,
// interval, best lap and its lap, laps led, status.
void WriteRaceClassification(HtmlWriter& out, const Session& race);
// Race: the starting grid, with qualifying times where the log has them.
void WriteStartingGrid(HtmlWriter& out, const Session& race);
// Race: the lap chart and the gap chart, or a note that the log has no laps for them.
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
// A column heading; a number column is aligned right.
struct Heading {
  std::string_view text;
  bool number = false;
};
// The table's header row.
void WriteHeadings(HtmlWriter& out, std::initializer_list<Heading> headings);
void WriteHeadings(HtmlWriter& out, const std::vector<Heading>& headings);
// "<td>TEXT</td>", with `cssClass` when not empty.
void WriteCell(HtmlWriter& out, std::string_view text, std::string_view cssClass = "");
// The driver's name as the row's header cell, kept in view while the table scrolls;
// with `band`, in his class's colour (ClassGroups::BandOf).
void WriteDriverCell(HtmlWriter& out, const DriverResult& driver, std::string_view band = "");
// The text of an optional value, or "" when there is none.
std::string OrEmpty(const std::optional<std::string>& text);

// A chart as a figure with `caption`, in its scrolling box; `id` names its SVG.
void WriteFigure(HtmlWriter& out, const ChartGeometry& chart, std::string_view id,
                 std::string_view caption);
// True when some driver of `race` has a gap to draw.
bool AnyGap(const ChartRace& race);

}  // namespace pitboard
