#pragma once

#include <vector>

#include "session/session.h"

namespace pitboard {

// What the elapsed time a file writes with each lap (LapResult::loggedElapsedMs)
// holds in a session.
enum class ElapsedColumn {
  LapStart,          // when this lap began: elapsed + time = the next lap's elapsed
  PreviousLapStart,  // when the lap before began: it runs one lap behind
  Untrusted,         // neither fits the lap times, or both do: only lap times count
};

// Which reading the lap times of `drivers` bear out: the one under which more
// pairs of consecutive lines chain up (one lap's start plus its time is the
// next one's start, within a few milliseconds), counting only lines after the
// first whose lap and the lap before have a time; Untrusted when both readings
// chain up as often.
ElapsedColumn DetectElapsedColumn(const std::vector<DriverResult>& drivers);

// Gives every lap of `drivers` its crossingMs: from the start of the race (the
// earliest start of a first lap the column gives, else the time lap 1 began)
// plus the lap times. Where a lap has no time, the column tells when it ended.
// Where neither tells, a finisher's race time does for his last lap, and his
// lap times back from it for the laps before. The column reads as `column`.
void SetLapCrossings(std::vector<DriverResult>& drivers, ElapsedColumn column);

// Gives every lap with a crossing time its position: the order in which the
// drivers crossed the line for that lap (at equal times, the order of
// `drivers`), and each driver the laps he led. Leaves lapsLed nullopt for all
// when no lap has a crossing time.
void SetLapPositions(std::vector<DriverResult>& drivers);

}  // namespace pitboard
