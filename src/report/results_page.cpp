#include "report/results_page.h"

#include <algorithm>
#include <cstddef>

namespace pitboard {

namespace {

// A little over the bytes of one lap chart cell and of one row of the other tables.
constexpr std::size_t CHART_CELL_BYTES = 96;
constexpr std::size_t TABLE_ROW_BYTES = 2048;
constexpr std::size_t FRAME_BYTES = 4096;

std::size_t PageSizeEstimate(const ResultModel& model) {
  const std::size_t drivers = static_cast<std::size_t>(std::max(model.slots.slotCount, 0));
  const std::size_t laps = static_cast<std::size_t>(std::clamp(model.header.maxLaps, 0, LAP_CELLS));
  return FRAME_BYTES + drivers * TABLE_ROW_BYTES + (drivers + 2) * (laps + 2) * CHART_CELL_BYTES;
}

}  // namespace

void WriteResultsPage(PageWriter& page, ResultModel& model) {
  page.Reserve(PageSizeEstimate(model));
  const Palette palette = SelectPalette(FieldText(model.header.gameName));
  WritePageHead(page, palette, model.header);
  WriteQualifyingTable(page, palette, model.slots);
  WriteRaceStandings(page, palette, model.slots);
  WriteFastestLapTable(page, palette, model.slots);
  WriteLapChart(page, palette, model.slots, model.header.maxLaps);
  WritePageEnd(page);
}

}  // namespace pitboard
