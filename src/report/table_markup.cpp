#include "report/table_markup.h"

namespace pitboard {

namespace {

// `before`, the colour and "\">" on one line that ends in CR LF.
std::string ColoredLine(std::string_view before, const char* color) {
  return std::string(before) + color + "\">\r\n";
}

}  // namespace

TableMarkup::TableMarkup(PageWriter& page, const Palette& palette)
    : page_(page),
      palette_(palette),
      rowOpening_(ColoredLine("<TR\tstyle=\"color : #", palette.tableColor)),
      cellOpening_(ColoredLine("<TD style=\"background : #", palette.cellColor)),
      rightCellOpening_(cellOpening_ + "\t<Div Align=right>") {}

void TableMarkup::HeadingOpening() {
  page_.Put("<H3 style=\"color : #");
  page_.Put(palette_.headingColor);
  page_.Put("\">\n");
}

void TableMarkup::HeadingClosing() { page_.Put("</H3>\n"); }

void TableMarkup::Heading(std::string_view textLine) {
  HeadingOpening();
  page_.Put(textLine);
  HeadingClosing();
}

void TableMarkup::TableOpening() {
  page_.Put("<TABLE border=\"2\"\n\tstyle=\"background : #");
  page_.Put(palette_.tableColor);
  page_.Put("\"\n\tcellpadding=\"3\"\n\tcellspacing=\"2\"\n\tsummary=\"\">\n");
}

void TableMarkup::TableClosing() { page_.Put("</TABLE>\n"); }

void TableMarkup::HeaderRow(std::initializer_list<std::string_view> textLines) {
  RowOpening();
  for (const std::string_view line : textLines) Cell(line);
  RowClosing();
}

void TableMarkup::Cell(std::string_view textLine) {
  CellOpening();
  page_.Put(textLine);
  CellClosing();
}

void TableMarkup::NumberCell(int64_t value) {
  page_.PutBytes(rightCellOpening_);
  page_.PutNumber(value);
  page_.PutBytes("</Div>\r\n</TD>\r\n");
}

void TableMarkup::NameCell(std::string_view name) {
  CellOpening();
  page_.Put("\t");
  page_.PutText(name);
  page_.Put("\n");
  CellClosing();
}

void TableMarkup::TimeCell(std::string_view time) {
  page_.PutBytes(rightCellOpening_);
  page_.PutText(time);
  page_.PutBytes("</Div>\r\n</TD>\r\n");
}

}  // namespace pitboard
