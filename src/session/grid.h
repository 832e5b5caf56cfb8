#pragma once

#include "session/session.h"

namespace pitboard {

// Gives the drivers of a classified race their grid places from their own
// qualifying times (qualTimeMs): the fastest starts first, equal times in the
// file's order; a driver without a time gets none. Sets positionsGained.
// Returns false, changing nothing, when nobody in the race has a qualifying time.
bool SetGridFromQualTimes(Session& race);

// Gives the drivers of a classified race the grid places their file gives
// (gridAsRead) as they stand. Sets positionsGained. Returns false, changing
// nothing, when the file gives nobody a place.
bool SetGridAsRead(Session& race);

// Whether a race has its own grid: a place as read or a qualifying time.
bool HasOwnGrid(const Session& race);

// Gives the drivers of a classified race their grid places from a classified
// qualifying session: each race driver found there (by player account when both
// have one, else by name) starts in the order of his qualifying place; the
// others get none. Sets positionsGained.
void SetGridFromQualifying(Session& race, const Session& qualifying);

}  // namespace pitboard
