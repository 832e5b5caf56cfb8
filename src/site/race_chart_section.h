#pragma once

// The race page's pictures: the lap chart and the gap chart.

#include <string_view>

#include "session/session.h"
#include "site/charts/chart_geometry.h"
#include "site/charts/chart_input.h"
#include "site/html_writer.h"

namespace pitboard {

// Race: the lap chart and the gap chart of the laps whose crossing times are
// known, or a note of what the log lacks for them.
void WriteRaceCharts(HtmlWriter& out, const Session& race);

// A chart as a figure with `caption`, in its scrolling box; `id` names its SVG.
void WriteFigure(HtmlWriter& out, const ChartGeometry& chart, std::string_view id,
                 std::string_view caption);
// True when some driver of `race` has a gap to draw.
bool AnyGap(const ChartRace& race);

}  // namespace pitboard
