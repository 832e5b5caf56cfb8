#pragma once

// The race page's pictures: the lap chart and the gap chart.

#include "session/session.h"
#include "site/html_writer.h"

namespace pitboard {

// Race: the lap chart and the gap chart, or a note that the log has no laps for them.
void WriteRaceCharts(HtmlWriter& out, const Session& race);

}  // namespace pitboard
