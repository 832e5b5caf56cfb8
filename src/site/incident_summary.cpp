/*
 * Counts a session's incidents into one row per driver name. Rows are first laid out in the order
 * of the results, then filled from the incidents, thinned of drivers without any and sorted. The
 * name is the only link between an incident and a result, so results that share a name share a
 * row.
 */
#include "site/incident_summary.h"

#include <algorithm>
#include <optional>

namespace pitboard {
namespace {

// Indexes arrays of INCIDENT_KINDS elements, whose size is taken from Other: that has to stay the
// last kind.
std::size_t KindIndex(IncidentKind kind) { return static_cast<std::size_t>(kind); }

// Finds the row by name or adds one at the end. The reference holds only until the next call,
// since adding a row can move the others.
DriverIncidents& RowOf(std::vector<DriverIncidents>& rows, const std::string& name) {
  const auto found = std::find_if(rows.begin(), rows.end(),
                                  [&](const DriverIncidents& row) { return row.name == name; });
  if (found != rows.end()) return *found;
  DriverIncidents& row = rows.emplace_back();
  row.name = name;
  return row;
}

// An incident without points still counts as an incident; only the sums of points are left alone.
void Count(DriverIncidents& row, IncidentKind kind, std::optional<int> points) {
  ++row.counts[KindIndex(kind)];
  ++row.total;
  if (!points) return;
  row.points[KindIndex(kind)] += *points;
  row.totalPoints += *points;
}

}  // namespace

std::string_view IncidentKindName(IncidentKind kind) {
  switch (kind) {
    case IncidentKind::CarContact:
      return "Car contact";
    case IncidentKind::ObjectContact:
      return "Object contact";
    case IncidentKind::OffTrack:
      return "Off track";
    case IncidentKind::LostControl:
      return "Lost control";
    case IncidentKind::Other:
      break;
  }
  return "Other";
}

IncidentSummary SummariseIncidents(const Session& session) {
  IncidentSummary summary;
  // Every result first, so that rows come in classification order before sorting.
  std::vector<DriverIncidents> rows;
  for (const DriverResult& driver : session.results) {
    RowOf(rows, driver.name).position = driver.position;
  }
  for (const Incident& incident : session.incidents) {
    // Tests that points are given and not their size, so an incident of 0 points also turns the
    // points on.
    summary.anyPoints = summary.anyPoints || incident.points.has_value();
    Count(RowOf(rows, incident.driver), incident.kind, incident.points);
    // The other car gets the incident but not the points: a contact worth 4 gives the first car 1
    // incident and 4 points, the second 1 and none. An incident that names the same car twice
    // counts once.
    if (incident.other && *incident.other != incident.driver) {
      Count(RowOf(rows, *incident.other), incident.kind, std::nullopt);
    }
  }
  std::erase_if(rows, [](const DriverIncidents& row) { return row.total == 0; });
  // Has to be stable, as position isn't compared: equal rows keep the order of the results,
  // followed by cars without a result in the order incidents named them. A driver with 4 points
  // from 2 incidents comes before one with 2 points from 5; without points, the number of
  // incidents decides.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const DriverIncidents& a, const DriverIncidents& b) {
                     if (a.totalPoints != b.totalPoints) return a.totalPoints > b.totalPoints;
                     return a.total > b.total;
                   });
  summary.drivers = std::move(rows);
  return summary;
}

}  // namespace pitboard
