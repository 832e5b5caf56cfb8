/*
 * Writes a page's headings, tables, rows and cells through a PageWriter in the palette's colours.
 * The constructor builds the row and cell openings once and later calls reuse them. Callers pair
 * the opening and closing calls themselves. Text given to Put ends its lines in a bare "\n", while
 * the strings for PutBytes carry their own CR LF.
 */
#include "report/table_markup.h"

namespace pitboard {

namespace {

// `before`, the colour and "\">" on one line that ends in CR LF.
std::string ColoredLine(std::string_view before, const char* color) {
  return std::string(before) + color + "\">\r\n";
}

}  // namespace

// Members are initialised in the order the class declares them, and the right-aligned opening is
// built from m_cellOpening, the time cell from that, so their declarations must keep this order.
// The page and palette are held by reference and must outlive this object.
TableMarkup::TableMarkup(PageWriter& page, const Palette& palette)
    : m_page(page),
      m_palette(palette),
      m_rowOpening(ColoredLine("<TR\tstyle=\"color : #", palette.tableColor)),
      m_cellOpening(ColoredLine("<TD style=\"background : #", palette.cellColor)),
      m_rightCellOpening(m_cellOpening + "\t<Div Align=right>"),
      m_timeCell(m_rightCellOpening, "</Div>\r\n</TD>\r\n") {}

void TableMarkup::HeadingOpening() {
  m_page.Put("<H3 style=\"color : #");
  m_page.Put(m_palette.headingColor);
  m_page.Put("\">\n");
}

void TableMarkup::HeadingClosing() { m_page.Put("</H3>\n"); }

void TableMarkup::Heading(std::string_view textLine) {
  HeadingOpening();
  m_page.Put(textLine);
  HeadingClosing();
}

void TableMarkup::TableOpening() {
  m_page.Put("<TABLE border=\"2\"\n\tstyle=\"background : #");
  m_page.Put(m_palette.tableColor);
  m_page.Put("\"\n\tcellpadding=\"3\"\n\tcellspacing=\"2\"\n\tsummary=\"\">\n");
}

void TableMarkup::TableClosing() { m_page.Put("</TABLE>\n"); }

void TableMarkup::HeaderRow(std::initializer_list<std::string_view> textLines) {
  RowOpening();
  for (const std::string_view line : textLines) Cell(line);
  RowClosing();
}

void TableMarkup::Cell(std::string_view textLine) {
  CellOpening();
  m_page.Put(textLine);
  CellClosing();
}

void TableMarkup::NumberCell(int64_t value) {
  m_page.PutBytes(m_rightCellOpening);
  m_page.PutNumber(value);
  m_page.PutBytes("</Div>\r\n</TD>\r\n");
}

void TableMarkup::NameCell(std::string_view name) {
  CellOpening();
  m_page.Put("\t");
  m_page.PutText(name);
  m_page.Put("\n");
  CellClosing();
}

void TableMarkup::TimeCell(std::string_view time) {
  m_page.PutCell(m_timeCell, time);
}

}  // namespace pitboard
