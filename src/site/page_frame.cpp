/*
 * Writes the fixed head and foot that wrap a page's body, with the style sheets held inline in one
 * style element.
 */
#include "site/page_frame.h"

#include "site/page_css.h"

namespace pitboard {

void WritePageStart(HtmlWriter& out, std::string_view title, std::string_view kindCss,
                    const GameAccent& accent) {
  out.Markup(
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
      "<meta name=\"generator\" content=\"Pitboard\">\n");
  out.Element("<title>", title, "</title>\n<style>\n");
  out.Markup(PAGE_BASE_CSS);
  out.Markup(kindCss);
  // The accent follows both sheets, so at equal specificity its :root values win over any they
  // set.
  out.Markup(":root{--accent:");
  out.Markup(accent.background);
  out.Markup(";--on-accent:");
  out.Markup(accent.text);
  out.Markup("}\n</style>\n</head>\n<body>\n");
}

void WritePageEnd(HtmlWriter& out) { out.Markup("</body>\n</html>\n"); }

}  // namespace pitboard
