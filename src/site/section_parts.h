#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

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
// A column heading; a number column is aligned right.
struct Heading {
  std::string_view text;
  bool number = false;
};
// The table's header row.
void WriteHeadings(HtmlWriter& out, std::initializer_list<Heading> headings);
// "<td>TEXT</td>", with `cssClass` when not empty.
void WriteCell(HtmlWriter& out, std::string_view text, std::string_view cssClass = "");
// The driver's name as the row's header cell, kept in view while the table scrolls.
void WriteDriverCell(HtmlWriter& out, const DriverResult& driver);
// The text of an optional value, or "" when there is none.
std::string OrEmpty(const std::optional<std::string>& text);

}  // namespace pitboard
