#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "model/result_model.h"
#include "report/page_writer.h"
#include "report/palette.h"

namespace pitboard {

// The markup that every section of the page shares, in the page's colours.
// Text lines passed as `textLine` are our own markup; names and times taken
// from a log go through the cells that escape them.
class TableMarkup {
 public:
  TableMarkup(PageWriter& page, const Palette& palette);

  // "<H3 style=...>" in the heading colour, and "</H3>".
  void HeadingOpening();
  void HeadingClosing();
  // A whole heading around one text line.
  void Heading(std::string_view textLine);

  // "<TABLE border=...>" over five lines, and "</TABLE>".
  void TableOpening();
  void TableClosing();

  // "<TR ...>" in the table colour, and "</TR>".
  void RowOpening() { m_page.PutBytes(m_rowOpening); }
  void RowClosing() { m_page.PutBytes("</TR>\r\n"); }
  // A row of header cells, closed.
  void HeaderRow(std::initializer_list<std::string_view> textLines);

  // "<TD ...>" in the cell colour, and "</TD>".
  void CellOpening() { m_page.PutBytes(m_cellOpening); }
  void CellClosing() { m_page.PutBytes("</TD>\r\n"); }
  // A cell around one text line.
  void Cell(std::string_view textLine);
  // "\t<Div Align=right>value</Div>".
  void NumberCell(int64_t value);
  // "\tname", the name escaped.
  void NameCell(std::string_view name);
  // "\t<Div Align=right>time</Div>", the time escaped.
  void TimeCell(std::string_view time);
  // TimeCell for the time of a lap cell; a usual lap time is taken as it stands.
  void LapTimeCell(const LapCellText& cell) {
    if (cell.usualTime) {
      m_page.PutPlainCell(m_timeCell, cell.bytes, cell.size);
    } else {
      m_page.PutCell(m_timeCell, std::string_view(cell.bytes, cell.size));
    }
  }

  PageWriter& page() { return m_page; }
  const Palette& palette() const { return m_palette; }

 private:
  PageWriter& m_page;
  const Palette& m_palette;
  // The lines written with every row and every cell, ready with their CR LF, and
  // the start of a right-aligned cell, which most cells are.
  std::string m_rowOpening;
  std::string m_cellOpening;
  std::string m_rightCellOpening;
  // A right-aligned cell around a log text, ready.
  CellFrame m_timeCell;
};

}  // namespace pitboard
