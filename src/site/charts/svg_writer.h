#pragma once

#include <string_view>

#include "site/charts/chart_geometry.h"
#include "site/html_writer.h"

namespace pitboard {

// Writes `chart` as an inline SVG element, drawn at its own size: role="img",
// named by its title and described by its description (element ids start with
// `id`); grid lines, axis texts, a path per driver (class "line", his colour
// "sN" and dash "dN", his name as the path's title), retirement marks, leaders
// and names. The page's CSS gives the colours, so the chart follows the scheme.
void WriteChartSvg(HtmlWriter& out, const ChartGeometry& chart, std::string_view id);

// Writes the chart's pinned edges (names, scales) again, each as an SVG element
// hidden from assistive technology (the chart itself names everything), to
// stand over the chart's edge while it scrolls.
void WriteChartPins(HtmlWriter& out, const ChartGeometry& chart);

}  // namespace pitboard
