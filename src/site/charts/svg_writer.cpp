/*
 * Writes a finished ChartGeometry as SVG text, computing no layout of its own beyond the shape of
 * the retirement cross. SVG paints elements in document order, so the order of the calls in
 * WriteChartSvg decides what lies on top: grid lines at the bottom, then axis texts, lines, marks,
 * leaders and names. The pins write some of the same texts a second time, in small SVG elements
 * whose view boxes keep the chart's coordinates.
 */
#include "site/charts/svg_writer.h"

#include <vector>

namespace pitboard {
namespace {

// Half the size of a retirement cross.
constexpr double MARK_REACH = 3.5;

// Joins all rules into one path, each as a move to its start and a line to its end, so a grid
// costs one element. Without rules nothing is written.
void WriteRules(HtmlWriter& out, const std::vector<ChartRule>& rules, std::string_view cssClass) {
  if (rules.empty()) return;
  out.Element("<path class=\"", cssClass, "\" d=\"");
  for (const ChartRule& rule : rules) {
    out.Markup("M");
    out.Tenths(rule.from.x);
    out.Markup(" ");
    out.Tenths(rule.from.y);
    out.Markup("L");
    out.Tenths(rule.to.x);
    out.Markup(" ");
    out.Tenths(rule.to.y);
  }
  out.Markup("\"/>\n");
}

void WriteTexts(HtmlWriter& out, const std::vector<ChartText>& texts, std::string_view cssClass) {
  out.Element("<g class=\"", cssClass, "\">\n");
  for (const ChartText& text : texts) {
    out.Markup("<text x=\"");
    out.Tenths(text.x);
    out.Markup("\" y=\"");
    out.Tenths(text.y);
    // The y attribute is still open here. The anchor piece begins with the quote that closes it
    // and leaves its own value open, so the closing piece below fits in either case. Start needs
    // no attribute, being SVG's default.
    if (text.anchor == TextAnchor::Middle) out.Markup("\" text-anchor=\"middle");
    if (text.anchor == TextAnchor::End) out.Markup("\" text-anchor=\"end");
    out.Element("\">", text.text, "</text>\n");
  }
  out.Markup("</g>\n");
}

// Must be called while a class attribute is open: it adds to the value, hence the leading spaces,
// and leaves the quote to the caller.
void WriteStyleClasses(HtmlWriter& out, const ChartSeries& series) {
  out.Markup(" s");
  out.Number(series.colour);
  out.Markup(" d");
  out.Number(series.dash);
}

void WriteSeries(HtmlWriter& out, const ChartSeries& series) {
  if (series.segments.empty()) return;
  out.Markup("<path class=\"line");
  WriteStyleClasses(out, series);
  out.Markup("\" d=\"");
  for (const std::vector<ChartPoint>& segment : series.segments) {
    // Each segment begins with a move, so the path jumps over unknown laps; later points are
    // joined by lines.
    char command = 'M';
    for (const ChartPoint& point : segment) {
      // The view needs its length of 1, as a lone char has no terminator.
      out.Markup(std::string_view(&command, 1));
      out.Tenths(point.x);
      out.Markup(" ");
      out.Tenths(point.y);
      command = 'L';
    }
  }
  out.Element("\"><title>", series.name, "</title></path>\n");
}

void WriteMark(HtmlWriter& out, const ChartSeries& series) {
  if (!series.retirement) return;
  const ChartPoint at = *series.retirement;
  out.Markup("<path class=\"mark");
  WriteStyleClasses(out, series);
  out.Markup("\" d=\"M");
  // Starts at the cross's top left corner and goes on in relative steps. For a mark at (100, 50)
  // the strokes run from (96.5, 46.5) to (103.5, 53.5) and from (103.5, 46.5) to (96.5, 53.5). The
  // 7 in the path is twice MARK_REACH, so the two must change together.
  out.Tenths(at.x - MARK_REACH);
  out.Markup(" ");
  out.Tenths(at.y - MARK_REACH);
  out.Markup("l7 7m0-7l-7 7\"/>\n");
}

bool Inside(const ChartBox& inner, const ChartBox& outer) {
  return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
         inner.bottom <= outer.bottom;
}

// Keeps the texts that lie wholly in `box`, edges included. One that crosses the edge is left out,
// so a pin doesn't show half a label.
std::vector<ChartText> TextsInside(const std::vector<ChartText>& texts, const ChartBox& box) {
  std::vector<ChartText> inside;
  for (const ChartText& text : texts) {
    if (Inside(BoxOf(text), box)) inside.push_back(text);
  }
  return inside;
}

// The part of the chart in `box` again, to stand over the chart at its edge.
void WritePin(HtmlWriter& out, const ChartGeometry& chart, const ChartBox& box,
              std::string_view side) {
  // A box without width means that this side has no pin.
  if (box.right <= box.left) return;
  // The view box starts at the box's own corner and has the same size as the element, so texts
  // keep their chart coordinates and scale and can line up with the chart beneath.
  out.Element("<svg class=\"chart pin ", side, "\" aria-hidden=\"true\" viewBox=\"");
  out.Tenths(box.left);
  out.Markup(" ");
  out.Tenths(box.top);
  out.Markup(" ");
  out.Tenths(box.right - box.left);
  out.Markup(" ");
  out.Tenths(box.bottom - box.top);
  out.Markup("\" width=\"");
  out.Tenths(box.right - box.left);
  out.Markup("\" height=\"");
  out.Tenths(box.bottom - box.top);
  out.Markup("\">\n");
  WriteTexts(out, TextsInside(chart.axisLabels, box), "axis");
  WriteTexts(out, TextsInside(chart.nameLabels, box), "names");
  out.Markup("</svg>\n");
}

}  // namespace

void WriteChartSvg(HtmlWriter& out, const ChartGeometry& chart, std::string_view id) {
  out.Markup("<svg class=\"chart\" viewBox=\"0 0 ");
  out.Tenths(chart.width);
  out.Markup(" ");
  out.Tenths(chart.height);
  out.Markup("\" width=\"");
  out.Tenths(chart.width);
  out.Markup("\" height=\"");
  out.Tenths(chart.height);
  // These references must match the ids of the title and desc elements below. Charts on one page
  // need different `id` values, or the references become ambiguous.
  out.Element("\" role=\"img\" aria-labelledby=\"", id, "-title\" aria-describedby=\"");
  out.Element("", id, "-desc\">\n");
  out.Element("<title id=\"", id, "-title\">");
  out.Element("", chart.title, "</title>\n");
  out.Element("<desc id=\"", id, "-desc\">");
  out.Element("", chart.description, "</desc>\n");
  WriteRules(out, chart.gridLines, "grid");
  WriteTexts(out, chart.axisLabels, "axis");
  WriteTexts(out, chart.axisTitles, "axis-title");
  out.Markup("<g class=\"lines\">\n");
  for (const ChartSeries& series : chart.series) WriteSeries(out, series);
  // A second pass, so that no driver's line is painted over another's cross.
  for (const ChartSeries& series : chart.series) WriteMark(out, series);
  out.Markup("</g>\n");
  WriteRules(out, chart.leaders, "leader");
  WriteTexts(out, chart.nameLabels, "names");
  out.Markup("</svg>\n");
}

void WriteChartPins(HtmlWriter& out, const ChartGeometry& chart) {
  WritePin(out, chart, chart.pinnedLeft, "pin-left");
  WritePin(out, chart, chart.pinnedRight, "pin-right");
}

}  // namespace pitboard
