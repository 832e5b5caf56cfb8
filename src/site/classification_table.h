#pragma once

// The classification of a session, for every format alike: a race by laps and
// race time, qualifying, practice and warm-up by best lap.

#include <string_view>

#include "site/html_writer.h"
#include "site/session_facts.h"

namespace pitboard {

// The classification section: the whole field's table, and where cars race in
// classes a table per class. Columns in one order for every session:
//   Pos, No., Driver, Best lap, Time / gap (a race), Gap (other sessions), Laps,
//   Interval, Class, In class, Grid, +/-, Team, Car, on lap, Led, Stops, Inc.,
//   Penalties, Status (a race).
// The place, the driver and the result that matters stay in view on a phone, with
// the best lap beside them; a column no driver has a value in is left out.
void WriteClassification(HtmlWriter& out, const SessionFacts& facts);

}  // namespace pitboard
