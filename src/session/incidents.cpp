/*
 * Merges repeated reports of one happening into a single incident, and counts a driver's
 * incidents. MergeIncidents takes the reports in order and keeps a list of incidents still open;
 * SameCars picks the one a report belongs to and Absorb adds it there. The reports should come in
 * order of time, since each is measured against the last one that joined.
 */
#include "session/incidents.h"

#include <algorithm>
#include <utility>

namespace pitboard {
namespace {

bool SameCars(const Incident& a, const Incident& b) {
  if (a.kind != b.kind) return false;
  if (a.driver == b.driver && a.other == b.other) return true;
  // The same contact reported by the other car, with the names swapped.
  return a.other && b.other && *a.other == b.driver && *b.other == a.driver;
}

void Absorb(Incident& incident, const Incident& report) {
  // Adds the report's own count, so a report that already stands for several keeps its weight.
  incident.reports += report.reports;
  if (report.strength && (!incident.strength || *report.strength > *incident.strength)) {
    incident.strength = report.strength;
  }
}

}  // namespace

std::vector<Incident> MergeIncidents(const std::vector<Incident>& reports) {
  std::vector<Incident> merged;
  // Incidents a later report may still join, with the time of their last report.
  std::vector<std::pair<std::size_t, int64_t>> open;
  for (const Incident& report : reports) {
    // Without a time it can't be matched to others, so it stands alone.
    if (!report.timeMs) {
      merged.push_back(report);
      continue;
    }
    const int64_t at = *report.timeMs;
    // A report exactly INCIDENT_MERGE_MS later still joins.
    std::erase_if(open, [&](const auto& entry) { return at - entry.second > INCIDENT_MERGE_MS; });
    auto joined = std::find_if(open.begin(), open.end(),
                               [&](const auto& entry) { return SameCars(merged[entry.first], report); });
    if (joined != open.end()) {
      Absorb(merged[joined->first], report);
      joined->second = at;
    } else {
      // size() before the push is the index the report is about to get. Indexes stay good when
      // `merged` reallocates; pointers would not.
      open.emplace_back(merged.size(), at);
      merged.push_back(report);
    }
  }
  return merged;
}

std::string_view IncidentKindWord(IncidentKind kind) {
  switch (kind) {
    case IncidentKind::CarContact:
      return "carContact";
    case IncidentKind::ObjectContact:
      return "objectContact";
    case IncidentKind::OffTrack:
      return "offTrack";
    case IncidentKind::LostControl:
      return "lostControl";
    case IncidentKind::Other:
      break;
  }
  return "other";
}

int IncidentCount(const std::vector<Incident>& incidents, const std::string& name) {
  int count = 0;
  for (const Incident& incident : incidents) {
    // A contact counts for both of its cars.
    if (incident.driver == name || (incident.other && *incident.other == name)) ++count;
  }
  return count;
}

}  // namespace pitboard
