#include "report/table_markup.h"

namespace pitboard {

void TableMarkup::PutColored(std::string_view before, const char* color) {
  page_.Put(before);
  page_.Put(color);
  page_.Put("\">\n");
}

void TableMarkup::HeadingOpening() { PutColored("<H3 style=\"color : #", palette_.headingColor); }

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

void TableMarkup::RowOpening() { PutColored("<TR\tstyle=\"color : #", palette_.tableColor); }

void TableMarkup::RowClosing() { page_.Put("</TR>\n"); }

void TableMarkup::HeaderRow(std::initializer_list<std::string_view> textLines) {
  RowOpening();
  for (const std::string_view line : textLines) Cell(line);
  RowClosing();
}

void TableMarkup::CellOpening() { PutColored("<TD style=\"background : #", palette_.cellColor); }

void TableMarkup::CellClosing() { page_.Put("</TD>\n"); }

void TableMarkup::Cell(std::string_view textLine) {
  CellOpening();
  page_.Put(textLine);
  CellClosing();
}

void TableMarkup::NumberCell(int64_t value) {
  CellOpening();
  page_.Put("\t<Div Align=right>");
  page_.PutNumber(value);
  page_.Put("</Div>\n");
  CellClosing();
}

void TableMarkup::NameCell(std::string_view name) {
  CellOpening();
  page_.Put("\t");
  page_.PutText(name);
  page_.Put("\n");
  CellClosing();
}

void TableMarkup::TimeCell(std::string_view time) {
  CellOpening();
  page_.Put("\t<Div Align=right>");
  page_.PutText(time);
  page_.Put("</Div>\n");
  CellClosing();
}

}  // namespace pitboard
