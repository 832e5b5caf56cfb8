#pragma once

#include <string>
#include <string_view>

#include "site/charts/chart_geometry.h"

namespace pitboard {

// The most characters of a name a chart shows; longer names end in "…".
inline constexpr std::size_t MAX_LABEL_CHARACTERS = 22;

// The width of the UTF-8 `text` in the chart's sans-serif font of `fontSize`,
// estimated from above, so texts placed apart by it don't touch: wide letters
// (W, M), capitals and digits, small letters, narrow ones, and East Asian
// characters each count at the most that class takes in common fonts.
double EstimateTextWidth(std::string_view text, double fontSize);

// `name` cut to MAX_LABEL_CHARACTERS characters, the last of them "…" when cut.
std::string ShortLabel(std::string_view name);

// A label text of LABEL_FONT with its estimated width.
ChartText MakeLabel(double x, double y, std::string text, TextAnchor anchor);

}  // namespace pitboard
