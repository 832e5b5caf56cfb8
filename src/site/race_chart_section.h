#pragma once

// The race page's pictures: the lap chart and the gap chart.

#include "session/session.h"
#include "site/html_writer.h"

namespace pitboard {

// Race: the lap chart and the gap chart of the laps whose crossing times are
// known, or a note of what the log lacks for them.
void WriteRaceCharts(HtmlWriter& out, const Session& race);

}  // namespace pitboard
