// The incidents of a session, counted for each driver by kind.
#include <string>
#include <vector>

#include "site/incident_summary.h"
#include "site/section_parts.h"

namespace pitboard {
namespace {

// No incidents give an empty cell and not "0". Once the session has points they are written even
// when zero: 2 incidents without any give "2 (0 pts)".
std::string CountText(int count, int64_t points, bool anyPoints) {
  if (count == 0) return "";
  std::string text = std::to_string(count);
  if (anyPoints) text.append(" (").append(std::to_string(points)).append(" pts)");
  return text;
}

}  // namespace

// Headings and cells are pushed in the same order and under the same condition, name, kinds,
// total, points; a column added to one needs its match in the other.
void WriteIncidentSummary(HtmlWriter& out, const Session& session) {
  const IncidentSummary summary = SummariseIncidents(session);
  std::vector<Heading> headings = {{DRIVER_HEADING}};
  for (std::size_t kind = 0; kind < INCIDENT_KINDS; ++kind) {
    headings.push_back({IncidentKindName(static_cast<IncidentKind>(kind)), true});
  }
  headings.push_back({"Total", true, true});
  if (summary.anyPoints) headings.push_back({"Points", true});
  std::vector<TableRow> rows;
  for (const DriverIncidents& driver : summary.drivers) {
    TableRow& row = rows.emplace_back();
    row.push_back({driver.name, ""});
    for (std::size_t kind = 0; kind < INCIDENT_KINDS; ++kind) {
      row.push_back({CountText(driver.counts[kind], driver.points[kind], summary.anyPoints), ""});
    }
    // A contact between two cars is in both their totals, so the column can add up to more than
    // the session's incidents: one contact gives 1 and 1.
    row.push_back({std::to_string(driver.total), ""});
    if (summary.anyPoints) row.push_back({std::to_string(driver.totalPoints), ""});
  }
  WriteResultsTable(out, "Incidents by driver, scrolls sideways", "Incidents by driver", headings,
                    rows);
  // The paragraph is left open here; either ending below closes it.
  out.Markup("<p class=\"note\">A contact between two cars counts for both cars");
  out.Markup(summary.anyPoints ? "; the game's incident points, for the car it gave them to.</p>\n"
                               : ".</p>\n");
}

}  // namespace pitboard
