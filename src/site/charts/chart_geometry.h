#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pitboard {

// A chart as plain geometry, in the user units of its viewBox (0, 0, width,
// height); y grows downwards. Computed from a race, checked by tests, turned
// into SVG by WriteChartSvg.

struct ChartPoint {
  double x = 0;
  double y = 0;
};

struct ChartRule {
  ChartPoint from;
  ChartPoint to;
};

enum class TextAnchor { Start, Middle, End };

// A text; (x, y) is its anchor point on the baseline.
struct ChartText {
  double x = 0;
  double y = 0;
  std::string text;  // UTF-8
  TextAnchor anchor = TextAnchor::Start;
  double width = 0;  // as estimated for the chart's font
};

// The rectangle a text takes: from its ascent to its descent, across its width.
struct ChartBox {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
};
ChartBox BoxOf(const ChartText& text);
bool Overlap(const ChartBox& a, const ChartBox& b);

// One driver's line. Each segment is drawn as one connected run of points;
// laps of unknown value break the line.
struct ChartSeries {
  std::string name;
  int colour = 0;  // 0 to SERIES_COLOURS - 1
  int dash = 0;    // 0 (solid) to SERIES_DASHES - 1
  std::vector<std::vector<ChartPoint>> segments;
  std::optional<ChartPoint> retirement;  // where his retirement mark goes
};

inline constexpr int SERIES_COLOURS = 10;
inline constexpr int SERIES_DASHES = 4;

struct ChartGeometry {
  double width = 0;
  double height = 0;
  ChartBox plot;
  std::string title;        // the chart's accessible name
  std::string description;  // what it shows, for readers who can't see it
  std::vector<ChartRule> gridLines;
  std::vector<ChartText> axisLabels;
  std::vector<ChartText> axisTitles;
  std::vector<ChartSeries> series;
  std::vector<ChartText> nameLabels;
  // Thin lines from a line's end to its label, where the label had to move.
  std::vector<ChartRule> leaders;
  // The names and scales at the left and the right edge, kept in view while a
  // chart wider than its box scrolls: every text lies wholly inside or outside
  // them, and no line of the plot inside. Empty (right <= left) where none is.
  ChartBox pinnedLeft;
  ChartBox pinnedRight;
};

// Font sizes of the chart's texts, in user units (the SVG's CSS says the same).
inline constexpr double LABEL_FONT = 11;

}  // namespace pitboard
