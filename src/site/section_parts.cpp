/*
 * Writes the HTML frames and cells that the page sections are put together from, straight to the
 * writer and with no state of its own. Calls must come in order: OpenTable stops after the
 * caption, the header row opens the tbody, and CloseTable ends tbody, table and box, so a table
 * without a header row would be unbalanced.
 */
#include "site/section_parts.h"

namespace pitboard {

void OpenSection(HtmlWriter& out, std::string_view id, std::string_view heading) {
  // The section takes its accessible name from the h2 with this id, so the id must be unique on
  // the page.
  out.Element("<section aria-labelledby=\"", id, "\">\n");
  out.Element("<h2 id=\"", id, "\">");
  // Element puts one text between two pieces of markup, so a tag with an attribute and a content
  // takes two calls.
  out.Element("", heading, "</h2>\n");
}

void CloseSection(HtmlWriter& out) { out.Markup("</section>\n"); }

void OpenTable(HtmlWriter& out, std::string_view label, std::string_view caption) {
  out.Element("<div class=\"box\" tabindex=\"0\" role=\"region\" aria-label=\"", label, "\">\n");
  out.Element("<table>\n<caption>", caption, "</caption>\n");
}

void CloseTable(HtmlWriter& out) { out.Markup("</tbody>\n</table>\n</div>\n"); }

void WriteHeading(HtmlWriter& out, const Heading& heading) {
  // Tested first, so `result` counts only in a number column.
  if (heading.number) {
    out.Element("<th scope=\"col\" class=\"", heading.result ? "num res" : "num", "\">");
    out.Element("", heading.text, "</th>");
  } else if (heading.text == DRIVER_HEADING) {
    out.Element("<th scope=\"col\" class=\"driver\">", heading.text, "</th>");
  } else {
    out.Element("<th scope=\"col\">", heading.text, "</th>");
  }
}

void WriteHeadings(HtmlWriter& out, std::initializer_list<Heading> headings) {
  // The explicit vector selects the other overload; passing the list on would call this one again.
  WriteHeadings(out, std::vector<Heading>(headings));
}

void WriteHeadings(HtmlWriter& out, const std::vector<Heading>& headings) {
  out.Markup("<thead><tr>");
  for (const Heading& heading : headings) WriteHeading(out, heading);
  out.Markup("</tr></thead>\n<tbody>\n");
}

void WriteCell(HtmlWriter& out, std::string_view text, std::string_view cssClass) {
  if (cssClass.empty()) {
    out.Markup("<td>");
  } else {
    out.Element("<td class=\"", cssClass, "\">");
  }
  out.Element("", text, "</td>");
}

void WriteDriverCell(HtmlWriter& out, const DriverResult& driver, std::string_view band) {
  if (band.empty()) {
    out.Markup("<th scope=\"row\" class=\"driver\">");
  } else {
    out.Element("<th scope=\"row\" class=\"driver kb ", band, "\">");
  }
  out.Element("", driver.name, "</th>");
}

void WriteLinkedDriverCell(HtmlWriter& out, const DriverResult& driver, int place,
                           std::string_view band) {
  if (band.empty()) {
    out.Markup("<th scope=\"row\" class=\"driver\">");
  } else {
    out.Element("<th scope=\"row\" class=\"driver kb ", band, "\">");
  }
  // The link works only if the page has an element with the id "driver-" and the same place.
  out.Markup("<a href=\"#driver-");
  out.Number(place);
  out.Element("\">", driver.name, "</a></th>");
}

std::string OrEmpty(const std::optional<std::string>& text) { return text ? *text : std::string(); }

}  // namespace pitboard
