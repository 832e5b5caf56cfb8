#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "session/session.h"

namespace pitboard {

// Reports of one contact further apart than this are separate incidents.
constexpr int64_t INCIDENT_MERGE_MS = 2000;

// Merges the reports a game writes for one contact: reports of the same two
// cars (in either order), or of the same car and an object, each within
// INCIDENT_MERGE_MS of the one before, are one incident. It keeps the first
// report's time and lap, the strongest report's strength, and counts the
// reports. Reports without a time are never merged. Incidents come out in the
// order of their first report.
std::vector<Incident> MergeIncidents(const std::vector<Incident>& reports);

// Incidents of `incidents` that name the result `name`, as either car.
int IncidentCount(const std::vector<Incident>& incidents, const std::string& name);

}  // namespace pitboard
