#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "session/session.h"
#include "site/html_writer.h"

namespace pitboard {

// Pieces shared by the sections of the pages: section and table frames,
// headings and cells.

// "<section>" with an "<h2>" of `heading` whose id is `id`.
void OpenSection(HtmlWriter& out, std::string_view id, std::string_view heading);
void CloseSection(HtmlWriter& out);
// A table's scrolling box (focusable, named by `label`), the table and its caption.
void OpenTable(HtmlWriter& out, std::string_view label, std::string_view caption);
void CloseTable(HtmlWriter& out);
// A column heading; a number column is aligned right. The column of the result
// that matters (time or gap, best lap, points) stays in view beside the place
// and the driver when a narrow screen scrolls the table.
struct Heading {
  std::string_view text;
  bool number = false;
  bool result = false;
};
// The heading of the column whose cells are the rows' header cells.
inline constexpr std::string_view DRIVER_HEADING = "Driver";
// One column heading, and the table's header row.
void WriteHeading(HtmlWriter& out, const Heading& heading);
void WriteHeadings(HtmlWriter& out, std::initializer_list<Heading> headings);
void WriteHeadings(HtmlWriter& out, const std::vector<Heading>& headings);

// One cell of a results table: its text and classes beside the column's own
// ("gain", "fastest").
struct TableCell {
  std::string text;
  std::string_view cssClass;
};
using TableRow = std::vector<TableCell>;
// A table of one row per driver, in a scrolling box named by `label`: a column
// whose cells are all empty is left out; the column headed "Driver" is each
// row's header cell.
void WriteResultsTable(HtmlWriter& out, std::string_view label, std::string_view caption,
                       const std::vector<Heading>& headings, const std::vector<TableRow>& rows);
// "<td>TEXT</td>", with `cssClass` when not empty.
void WriteCell(HtmlWriter& out, std::string_view text, std::string_view cssClass = "");
// The driver's name as the row's header cell, kept in view while the table scrolls;
// with `band`, in his class's colour (ClassGroups::BandOf).
void WriteDriverCell(HtmlWriter& out, const DriverResult& driver, std::string_view band = "");
// The same, his name linking to his own section of the page: "#driver-N", N
// his place in the whole session.
void WriteLinkedDriverCell(HtmlWriter& out, const DriverResult& driver, int place,
                           std::string_view band);

// The text of an optional value, or "" when there is none.
std::string OrEmpty(const std::optional<std::string>& text);

}  // namespace pitboard
