#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "session/session.h"
#include "site/html_writer.h"

namespace pitboard {

inline constexpr std::size_t INCIDENT_KINDS = static_cast<std::size_t>(IncidentKind::Other) + 1;

// "Car contact", "Object contact", "Off track", "Lost control", "Other": the
// kind as the pages name it.
std::string_view IncidentKindName(IncidentKind kind);

// One driver's incidents of a session, by kind. A car contact counts for both
// cars; its points, for the car the game gave them to.
struct DriverIncidents {
  std::string name;  // the result's name
  int position = 0;  // his place in the classification; 0 for a car without a result
  std::array<int, INCIDENT_KINDS> counts{};
  std::array<int64_t, INCIDENT_KINDS> points{};
  int total = 0;
  int64_t totalPoints = 0;
};

// Every driver an incident names, the most points first, then the most
// incidents, then in classification order.
struct IncidentSummary {
  bool anyPoints = false;  // the game gives points
  std::vector<DriverIncidents> drivers;
};

IncidentSummary SummariseIncidents(const Session& session);

// The summary as a table of one row per driver, a column per kind that
// happened: "3", or with the game's points "3 (5 pts)".
void WriteIncidentSummary(HtmlWriter& out, const Session& session);

}  // namespace pitboard
