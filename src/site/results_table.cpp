// Results tables of one row per driver, without the columns nobody has a value in.
#include <cstddef>
#include <string>

#include "site/section_parts.h"

namespace pitboard {
namespace {

// Whether column `column` has a cell with a text; the driver column always has.
std::vector<bool> ColumnsShown(const std::vector<Heading>& headings,
                               const std::vector<TableRow>& rows) {
  std::vector<bool> shown(headings.size(), false);
  for (std::size_t column = 0; column < headings.size(); ++column) {
    shown[column] = headings[column].text == DRIVER_HEADING;
    for (const TableRow& row : rows) {
      // Ends the scan at the first text found, and at once for the driver column.
      if (shown[column]) break;
      // A row may be shorter than the headings; its missing cells count as empty.
      shown[column] = column < row.size() && !row[column].text.empty();
    }
  }
  return shown;
}

void WriteRowCell(HtmlWriter& out, const Heading& heading, const TableCell& cell) {
  // Returns before the classes are joined, so a driver cell's own cssClass has no effect.
  if (heading.text == DRIVER_HEADING) {
    out.Element("<th scope=\"row\" class=\"driver\">", cell.text, "</th>");
    return;
  }
  std::string classes;
  // A result column of numbers with a "fastest" cell gives "num res fastest"; with no names the
  // string stays empty and WriteCell leaves the attribute out.
  for (const std::string_view name :
       {std::string_view(heading.number ? "num" : ""),
        std::string_view(heading.result ? "res" : ""), cell.cssClass}) {
    if (name.empty()) continue;
    if (!classes.empty()) classes.push_back(' ');
    classes.append(name);
  }
  WriteCell(out, cell.text, classes);
}

}  // namespace

void WriteResultsTable(HtmlWriter& out, std::string_view label, std::string_view caption,
                       const std::vector<Heading>& headings, const std::vector<TableRow>& rows) {
  // Decided once for header and body alike, so the cells stay under their headings when a column
  // is dropped.
  const std::vector<bool> shown = ColumnsShown(headings, rows);
  OpenTable(out, label, caption);
  out.Markup("<thead><tr>");
  for (std::size_t column = 0; column < headings.size(); ++column) {
    if (shown[column]) WriteHeading(out, headings[column]);
  }
  // Opens the tbody that CloseTable ends, as WriteHeadings does for tables that show every column.
  out.Markup("</tr></thead>\n<tbody>\n");
  for (const TableRow& row : rows) {
    out.Markup("<tr>");
    // Cells beyond the last heading are ignored.
    for (std::size_t column = 0; column < headings.size() && column < row.size(); ++column) {
      if (shown[column]) WriteRowCell(out, headings[column], row[column]);
    }
    out.Markup("</tr>\n");
  }
  CloseTable(out);
}

}  // namespace pitboard
