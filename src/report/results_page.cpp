#include "report/results_page.h"

namespace pitboard {

void WriteResultsPage(PageWriter& page, ResultModel& model) {
  const Palette palette = SelectPalette(FieldText(model.header.gameName));
  WritePageHead(page, palette, model.header);
  WriteQualifyingTable(page, palette, model.slots);
  WriteRaceStandings(page, palette, model.slots);
  WriteFastestLapTable(page, palette, model.slots);
  WriteLapChart(page, palette, model.slots, model.header.maxLaps);
  WritePageEnd(page);
}

}  // namespace pitboard
