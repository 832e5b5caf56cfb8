#pragma once

#include <optional>

#include "session/session.h"

namespace pitboard {

// What a session holds beyond the values every results file gives. A page shows
// a column or a section for each of them only when the session has it, so the
// page of a file without them is the page it always was.
struct SessionDetails {
  bool classes = false;    // a car has a class or a category
  bool sectors = false;    // a lap has sector times
  bool stints = false;     // a pit lap, a tyre compound, or a lap's driver
  bool pitStops = false;   // the file counts a car's pit stops
  bool pitLaps = false;    // the file marks the laps a car came into the pits on
  bool voided = false;     // a lap the game voided
  bool incidents = false;  // the game reported contacts
  bool penalties = false;  // the game gave penalties
  bool incidentPoints = false;  // the game counts a driver's incident points

  bool Any() const {
    return classes || sectors || stints || pitStops || pitLaps || voided || incidents ||
           penalties || incidentPoints;
  }
};

SessionDetails DetailsOf(const Session& session);

// His pit stops: as the file counts them, else his pit laps where the session
// marks them; nullopt when neither tells.
std::optional<int> PitStopsOf(const DriverResult& driver, const SessionDetails& details);

}  // namespace pitboard
