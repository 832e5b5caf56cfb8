/*
 * Turns a lap's flags into CSS classes, a "pit" mark and legend entries, so that cells and legend
 * use the same class names.
 */
#include "site/lap_marks.h"

namespace pitboard {

std::string LapCellClass(LapShade shade, const LapResult* lap) {
  std::string cssClass = "num ";
  // The void class replaces the shade, but a voided lap without a time stays "missing".
  if (lap && !lap->valid && shade != LapShade::Missing) return cssClass.append("void");
  return cssClass.append(ShadeClass(shade));
}

void WriteLapMarks(HtmlWriter& out, const LapResult* lap) {
  if (lap && lap->pit) out.Markup(" <span class=\"pit\">pit</span>");
}

void WriteLapMarksLegend(HtmlWriter& out, const SessionDetails& details) {
  if (details.voided) {
    out.Markup(
        "<li><span class=\"void\">struck through</span>: voided by the game, no best lap</li>\n");
  }
  if (details.pitLaps) out.Markup("<li><span class=\"pit\">pit</span> came into the pits</li>\n");
}

}  // namespace pitboard
