/*
 * Writes the lap times section: a row per driver, a column per lap, and a legend. WriteLapTimes
 * fixes the column count and the session's fastest lap first, and WriteLapRow then shades each
 * cell through ShadeOf and LapCellClass. ClassGroups serves both rows and legend, so the fastest
 * lap marked and the words explaining it agree.
 */
#include "site/lap_times_table.h"

#include <algorithm>
#include <optional>
#include <string>

#include "session/fastest_lap.h"
#include "site/class_groups.h"
#include "site/lap_marks.h"
#include "site/lap_shade.h"
#include "site/section_parts.h"
#include "display/time_text.h"

namespace pitboard {
namespace {

// The columns: the most laps anybody ran, by his lap lines or his lap count.
int LapColumns(const Session& session) {
  int laps = 0;
  for (const DriverResult& driver : session.results) {
    // Either number may be the larger, as a log can count laps it gives no lines for.
    laps = std::max({laps, driver.laps, static_cast<int>(driver.lapTimes.size())});
  }
  return laps;
}

bool AnyLapTimes(const Session& session) {
  return std::any_of(session.results.begin(), session.results.end(),
                     [](const DriverResult& driver) { return !driver.lapTimes.empty(); });
}

void WriteLapRow(HtmlWriter& out, const DriverResult& driver, int columns,
                 std::optional<int64_t> fastest, const ClassGroups& groups) {
  out.Markup("<tr>");
  WriteDriverCell(out, driver, groups.BandOf(driver));
  // A class's own fastest lap takes the place of the session's, so several cells in the table can
  // be shaded as fastest.
  if (const std::optional<int64_t> ofClass = groups.FastestOf(driver)) fastest = ofClass;
  if (driver.lapTimes.empty()) {
    // One cell spans all the lap columns, which keeps the row as wide as the others.
    out.Markup("<td class=\"missing\" colspan=\"");
    out.Number(columns);
    out.Markup("\">no lap times in the log</td></tr>\n");
    return;
  }
  // With 5 laps counted, 3 lap lines and 7 columns, laps 4 and 5 read "missing" and the last two
  // cells stay empty.
  const int ran = std::max(driver.laps, static_cast<int>(driver.lapTimes.size()));
  for (int lap = 0; lap < columns; ++lap) {
    if (lap >= ran) {
      out.Markup("<td></td>");
      continue;
    }
    // Points into the driver's own lapTimes; nullptr stands for a lap he ran that has no line.
    const LapResult* result =
        lap < static_cast<int>(driver.lapTimes.size()) ? &driver.lapTimes[lap] : nullptr;
    const std::optional<int64_t> ms = result ? result->ms : std::nullopt;
    const LapShade shade = ShadeOf(ms, driver.bestLapMs, fastest);
    out.Element("<td class=\"", LapCellClass(shade, result), "\">");
    out.Text(ms ? FormatLapTime(*ms) : "missing");
    WriteLapMarks(out, result);
    out.Markup("</td>");
  }
  out.Markup("</tr>\n");
}

void WriteLegend(HtmlWriter& out, const ClassGroups& groups, const SessionDetails& details) {
  out.Markup("<ul class=\"legend\" aria-label=\"Legend of the lap times\">\n");
  out.Markup(!groups.Grouped()     ? "<li class=\"fastest\">fastest lap</li>\n"
             : groups.ByCategory() ? "<li class=\"fastest\">fastest lap of his category</li>\n"
                                   : "<li class=\"fastest\">fastest lap of his class</li>\n");
  // The percentages are written out here, so they must change along with CLOSE_PERCENT and
  // SLOWER_PERCENT.
  out.Markup(
      "<li class=\"pb\">personal best</li>\n"
      "<li class=\"close\">within 1&nbsp;% of his best</li>\n"
      "<li class=\"slower\">within 3&nbsp;%</li>\n"
      "<li class=\"slowest\">more than 3&nbsp;% off</li>\n"
      "<li class=\"missing\">missing: the log gives no time</li>\n");
  WriteLapMarksLegend(out, details);
  out.Markup("</ul>\n");
}

}  // namespace

void WriteLapTimes(HtmlWriter& out, const Session& session) {
  OpenSection(out, "lap-times", "Lap times");
  const int columns = LapColumns(session);
  // Decided before the table is opened, so the early return has just the section to close.
  if (!AnyLapTimes(session) || columns == 0) {
    out.Markup("<p class=\"note\">The log gives no lap times for this session.</p>\n");
    CloseSection(out);
    return;
  }
  OpenTable(out, "Lap times, scrolls sideways", "Lap times of every driver, lap by lap");
  out.Markup("<thead><tr><th scope=\"col\" class=\"driver\">Driver</th>");
  for (int lap = 1; lap <= columns; ++lap) {
    out.Markup("<th scope=\"col\" class=\"num\">");
    out.Number(lap);
    out.Markup("</th>");
  }
  out.Markup("</tr></thead>\n<tbody>\n");
  const std::optional<int64_t> fastest = FastestLapMs(session);
  const ClassGroups groups(session);
  for (const DriverResult& driver : session.results) {
    WriteLapRow(out, driver, columns, fastest, groups);
  }
  CloseTable(out);
  WriteLegend(out, groups, DetailsOf(session));
  CloseSection(out);
}

}  // namespace pitboard
