#pragma once

// The race page's tables: the classification and the starting grid.

#include "session/session.h"
#include "site/html_writer.h"

namespace pitboard {

// Race: position, driver, grid, places gained, team, car, laps, time or gap,
// interval, best lap and its lap, laps led, status.
void WriteRaceClassification(HtmlWriter& out, const Session& race);

// Race: the starting grid, with qualifying times where the log has them.
void WriteStartingGrid(HtmlWriter& out, const Session& race);

}  // namespace pitboard
