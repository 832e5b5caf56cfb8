#pragma once

#include "session/session.h"

namespace pitboard {

// Classifies a session as read: puts `session.results` in classification order
// and fills every driver's classification fields (grid from the session's own
// qualifying times; an event may set it from its qualifying session later).
//
// Race: DQ last; before them more laps first; at equal laps those with a race
// time by it, then those who stopped by when they crossed the line at the end
// of their last lap, then by how far they went into the next
// (lapDistance). Qualifying, practice and warm-up: by best lap, those
// without one by laps run, DQ last. Equal drivers keep the file's order.
void ClassifySession(Session& session);

// Renumbers a classified session whose results were put in another order by
// hand (a stewards' decision): positions, gaps, intervals and places gained
// follow the new order; grids, laps and lap positions stay as raced.
void RenumberClassification(Session& session);

}  // namespace pitboard
