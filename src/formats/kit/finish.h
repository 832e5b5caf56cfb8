#pragma once

#include "formats/kit/results.h"

namespace pitboard {

// Makes the sessions a reader read ready for every output, by the same rules
// for every format; the entry calls it once after any reader:
// - a file holds no more than no real file does (MAX_FILE_SESSIONS, and within
//   a session MAX_SESSION_RESULTS, MAX_SESSION_INCIDENTS, MAX_CAR_DRIVERS and
//   MAX_SESSION_LAPS): the first ones are kept, the rest left out;
// - outside a race no driver has a race time, a grid place, or a status other
//   than disqualified (whoever took part is classified);
// - every session is classified (ClassifySession);
// - the results of a session are told apart by their slot (a league's penalty
//   finds its driver by it, and keeps the grid through a new classification):
//   a file that numbers its cars no slot, or one slot twice (a driver who
//   reconnected), gets numbers of its own, 1, 2, ... in classification order.
void FinishResults(ResultsFile& results);

}  // namespace pitboard
