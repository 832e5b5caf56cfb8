/*
 * Fills slot tables for tests and takes generated pages apart again. The page functions search for
 * exact bytes instead of parsing HTML, so a change to the markup's spacing or line ends changes
 * what they find. None of them keeps state between calls.
 */
#include "support/test_support.h"

namespace pitboard {

SlotRecord& AddDriver(SlotTable& table, int32_t slotId, std::string_view driverName) {
  // The old count is the index of the first unused record, so the table must still have room for
  // one more.
  const int index = table.slotCount++;
  table.records[index].slotId = slotId;
  StartRecord(table, index);
  StoreText(table.records[index].driverName, driverName);
  return table.records[index];
}

std::vector<int32_t> SlotIds(const SlotTable& table) {
  std::vector<int32_t> ids;
  for (int i = 0; i < table.slotCount; ++i) ids.push_back(table.records[i].slotId);
  return ids;
}

std::size_t Count(std::string_view text, std::string_view part) {
  std::size_t count = 0;
  // Moving on by one byte, not by the length of `part`, finds "aa" twice in "aaa".
  for (std::size_t at = text.find(part); at != std::string_view::npos;
       at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

std::size_t CountTableRows(std::string_view page) {
  std::size_t rows = 0;
  std::size_t lineStart = 0;
  while (lineStart < page.size()) {
    // Only the start of a line counts, and a last line without a line end is still looked at.
    if (page.substr(lineStart).starts_with("<TR\t")) ++rows;
    const std::size_t lineEnd = page.find('\n', lineStart);
    if (lineEnd == std::string_view::npos) break;
    lineStart = lineEnd + 1;
  }
  return rows;
}

std::vector<std::vector<std::string>> TableRows(std::string_view page) {
  // This is stricter than CountTableRows: a row without the colour style is counted there but not
  // returned here.
  constexpr std::string_view ROW = "<TR\tstyle=\"color : #";
  constexpr std::string_view CELL = "<TD style=\"background : #";
  constexpr std::string_view CELL_OPENING_END = "\">\r\n";
  constexpr std::string_view CELL_CLOSING = "</TD>\r\n";
  std::vector<std::vector<std::string>> rows;
  for (std::size_t row = page.find(ROW); row != std::string::npos;) {
    const std::size_t next = page.find(ROW, row + 1);
    // For the last row `next` is npos, and substr cuts the oversized length off at the end of the
    // page.
    const std::string_view segment = std::string_view(page).substr(row, next - row);
    std::vector<std::string>& cells = rows.emplace_back();
    for (std::size_t cell = segment.find(CELL); cell != std::string_view::npos;) {
      const std::size_t content = segment.find(CELL_OPENING_END, cell) + CELL_OPENING_END.size();
      const std::size_t closing = segment.find(CELL_CLOSING, content);
      cells.emplace_back(segment.substr(content, closing - content));
      cell = segment.find(CELL, closing);
    }
    row = next;
  }
  return rows;
}

}  // namespace pitboard
