#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "session/session.h"

namespace pitboard {

// Reports of one contact further apart than this are separate incidents.
constexpr int64_t INCIDENT_MERGE_MS = 2000;

// Merges the reports a game writes for one contact: reports of the same kind
// from the same two cars (in either order), or from the same car alone, each within
// INCIDENT_MERGE_MS of the one before, are one incident. It keeps the first
// report's time and lap, the strongest report's strength, and counts the
// reports. Reports without a time are never merged. Incidents come out in the
// order of their first report.
std::vector<Incident> MergeIncidents(const std::vector<Incident>& reports);

// "carContact", "objectContact", "offTrack", "lostControl", "other": the
// kind's word in the JSON document.
std::string_view IncidentKindWord(IncidentKind kind);

// Incidents of `incidents` that name the result `name`, as either car.
int IncidentCount(const std::vector<Incident>& incidents, const std::string& name);

}  // namespace pitboard
