// Each driver's own section of a session page: his laps one by one and what
// they say of his pace. The results table links to it by "#driver-N", N his
// place in the classification, and so may other pages.
#include <algorithm>
#include <string>
#include <vector>

#include "site/detail_sections.h"
#include "site/driver_laps.h"
#include "site/section_parts.h"
#include "display/time_text.h"

namespace pitboard {
namespace {

// The columns of his lap table that some lap of his fills.
struct LapColumns {
  // The most sector times any one lap has; a lap with fewer leaves its last sector cells empty.
  std::size_t sectors = 0;
  bool position = false;
  bool gap = false;
  bool tyre = false;
  bool pit = false;
  bool valid = false;
};

// One pass over the laps: a single lap with a value is enough to give the whole table that column.
// Gaps count only in a race, as the leader's crossings are worked out for races alone.
LapColumns ColumnsOf(const DriverResult& driver, bool race) {
  LapColumns columns;
  for (const LapResult& lap : driver.lapTimes) {
    columns.sectors = std::max(columns.sectors, lap.sectorsMs.size());
    columns.position = columns.position || lap.position.has_value();
    columns.gap = columns.gap || (race && lap.crossingMs.has_value());
    columns.tyre = columns.tyre || lap.compound.has_value();
    columns.pit = columns.pit || lap.pit;
    // The other way round from the rest: the column appears once some lap is not valid, so a
    // driver with no voided lap gets none.
    columns.valid = columns.valid || !lap.valid;
  }
  return columns;
}

// "0.664 s"
std::string SecondsText(int64_t ms) {
  constexpr int64_t MS_PER_SECOND = 1000;
  // Padded to three digits, or 1045 ms would read "1.45 s" instead of "1.045 s". `ms` must be zero
  // or more, as a minus sign would upset the padding.
  std::string thousandths = std::to_string(ms % MS_PER_SECOND);
  thousandths.insert(0, 3 - thousandths.size(), '0');
  return std::to_string(ms / MS_PER_SECOND) + "." + thousandths + " s";
}

// "264.9 km/h"
std::string SpeedText(int tenthsKmh) {
  constexpr int TENTHS = 10;
  return std::to_string(tenthsKmh / TENTHS) + "." + std::to_string(tenthsKmh % TENTHS) + " km/h";
}

void WriteFact(HtmlWriter& out, std::string_view term, const std::string& value) {
  out.Element("<div><dt>", term, "</dt>");
  out.Element("<dd>", value, "</dd></div>");
}

// The count of clean laps is written even when it is zero; each other fact is left out when it has
// no value.
void WriteStatistics(HtmlWriter& out, const LapStatistics& statistics) {
  out.Markup("<dl class=\"facts\">");
  WriteFact(out, "Clean laps", std::to_string(statistics.cleanLaps));
  if (statistics.averageMs) WriteFact(out, "Average", FormatLapTime(*statistics.averageMs));
  if (statistics.medianMs) WriteFact(out, "Median", FormatLapTime(*statistics.medianMs));
  if (statistics.deviationMs) {
    WriteFact(out, "Consistency", "\xC2\xB1" + SecondsText(*statistics.deviationMs));
  }
  if (statistics.topSpeedTenthsKmh) {
    WriteFact(out, "Top speed", SpeedText(*statistics.topSpeedTenthsKmh));
  }
  out.Markup("</dl>\n");
}

// The headings must test the same columns in the same order as WriteLapRow, or the cells end up
// under the wrong heading.
void WriteLapHeadings(HtmlWriter& out, const LapColumns& columns) {
  out.Markup(
      "<thead><tr><th scope=\"col\" class=\"num\">Lap</th>"
      "<th scope=\"col\" class=\"num\">Time</th>");
  for (std::size_t sector = 1; sector <= columns.sectors; ++sector) {
    out.Markup("<th scope=\"col\" class=\"num\">S");
    out.Number(static_cast<int64_t>(sector));
    out.Markup("</th>");
  }
  if (columns.position) out.Markup("<th scope=\"col\" class=\"num\">Pos</th>");
  if (columns.gap) out.Markup("<th scope=\"col\" class=\"num\">To leader</th>");
  if (columns.tyre) out.Markup("<th scope=\"col\">Tyre</th>");
  if (columns.pit) out.Markup("<th scope=\"col\">Pit</th>");
  if (columns.valid) out.Markup("<th scope=\"col\">Valid</th>");
  out.Markup("</tr></thead>\n<tbody>\n");
}

// One lap a row. A long race gives thousands of rows a page: cells close
// implicitly and carry no class but the table's, to keep the page light.
// The tyre is written where it changes, as a stint starts.
void WriteLapRow(HtmlWriter& out, const LapResult& lap, int number, const LapColumns& columns,
                 const std::optional<int64_t>& leaderCrossing, bool newTyre) {
  out.Markup(lap.valid ? "<tr><td>" : "<tr class=\"void\"><td>");
  out.Number(number);
  out.Markup("<td>");
  if (lap.ms) out.Text(FormatLapTime(*lap.ms));
  for (std::size_t sector = 0; sector < columns.sectors; ++sector) {
    out.Markup("<td>");
    // A sector can be missing in two ways: the lap's list is too short, or its entry is empty.
    // Either way the cell is already open, so the later columns keep their place.
    if (sector < lap.sectorsMs.size() && lap.sectorsMs[sector]) {
      out.Text(FormatSectorTime(*lap.sectorsMs[sector]));
    }
  }
  if (columns.position) {
    out.Markup("<td>");
    if (lap.position) out.Number(*lap.position);
  }
  if (columns.gap) {
    out.Markup("<td>");
    // Blank for the leader himself, whose crossing equals the leader's, and where either time is
    // missing. With the leader over the line at 95000 ms and this car at 97300 ms, the gap is 2300
    // ms.
    if (lap.crossingMs && leaderCrossing && *lap.crossingMs > *leaderCrossing) {
      out.Text(FormatGap(*lap.crossingMs - *leaderCrossing));
    }
  }
  if (columns.tyre) {
    if (newTyre && lap.compound) {
      out.Element("<td class=\"txt\">", *lap.compound, "");
    } else {
      out.Markup("<td>");
    }
  }
  if (columns.pit) out.Markup(lap.pit ? "<td class=\"txt\">in" : "<td>");
  if (columns.valid) out.Markup(lap.valid ? "<td>" : "<td class=\"txt\">voided");
  out.Markup("\n");
}

void WriteDriverLaps(HtmlWriter& out, const Session& session, const DriverResult& driver,
                     const std::vector<std::optional<int64_t>>& leaderCrossings) {
  const LapColumns columns = ColumnsOf(driver, session.kind == SessionKind::Race);
  OpenTable(out, driver.name + "'s laps, scrolls sideways", "Laps of " + driver.name);
  WriteLapHeadings(out, columns);
  for (std::size_t lap = 0; lap < driver.lapTimes.size(); ++lap) {
    // Stands in for laps past the end of `leaderCrossings`, which is every lap outside a race.
    // Being an object of the vector's element type, it lets `leader` refer to either one without a
    // copy.
    static const std::optional<int64_t> kNoLeader;
    const std::optional<int64_t>& leader =
        lap < leaderCrossings.size() ? leaderCrossings[lap] : kNoLeader;
    // Testing for lap 0 first keeps `lap - 1` from wrapping round. A lap with no compound counts
    // as a change too: for soft, soft, none, soft the tyre is named on laps 1 and 4, and lap 3
    // gets an empty cell.
    const bool newTyre =
        lap == 0 || driver.lapTimes[lap - 1].compound != driver.lapTimes[lap].compound;
    WriteLapRow(out, driver.lapTimes[lap], static_cast<int>(lap + 1), columns, leader, newTyre);
  }
  CloseTable(out);
}

void WriteDriverSection(HtmlWriter& out, const Session& session, const DriverResult& driver,
                        const std::vector<std::optional<int64_t>>& leaderCrossings) {
  const std::string id = "driver-" + std::to_string(driver.position);
  // The opening tag is written in two calls, the first ending inside the label attribute. For
  // position 3 the section's id is "driver-3" and its label points to "driver-3-h", the id of the
  // heading below. The ids are unique only if positions are unique within the session.
  out.Element("<section class=\"drv\" id=\"", id, "\" aria-labelledby=\"");
  out.Element("", id, "-h\">\n");
  out.Element("<h3 id=\"", id, "-h\">");
  out.Number(driver.position);
  out.Element(". ", driver.name, "</h3>\n");
  // A driver without laps still gets his section, so that links to his id have somewhere to land.
  if (driver.lapTimes.empty()) {
    out.Markup("<p class=\"note\">The file gives no lap times for this driver.</p>\n");
  } else {
    WriteStatistics(out, StatisticsOf(driver, session.kind));
    WriteDriverLaps(out, session, driver, leaderCrossings);
  }
  out.Markup("</section>\n");
}

}  // namespace

void WriteDriverSections(HtmlWriter& out, const Session& session) {
  // Returns before the section is opened, so a session without results leaves no empty heading
  // behind.
  if (session.results.empty()) return;
  OpenSection(out, "each-driver", "Each driver's laps");
  out.Markup(
      "<p class=\"note\">Clean laps: timed and valid, neither into nor out of the pits, and in a "
      "race not the first. Average, median and consistency (the standard deviation of the lap "
      "times) are of the clean laps. To leader: behind the first car to complete that lap. Tyre: "
      "named where it "
      "changes.</p>\n");
  // Worked out once for the session and shared by all its drivers; entry 0 belongs to lap 1.
  const std::vector<std::optional<int64_t>> leaderCrossings =
      session.kind == SessionKind::Race ? LeaderCrossings(session)
                                        : std::vector<std::optional<int64_t>>();
  for (const DriverResult& driver : session.results) {
    WriteDriverSection(out, session, driver, leaderCrossings);
  }
  CloseSection(out);
}

}  // namespace pitboard
