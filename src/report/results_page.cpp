/*
 * Writes the results page from top to bottom. The tables share model.slots and sort or change it
 * as they go, so the order of the calls matters: qualifying sets the starting positions that the
 * standings print.
 */
#include "report/results_page.h"

#include "report/fastest_lap_table.h"
#include "report/lap_chart.h"
#include "report/page_frame.h"
#include "report/qualifying_table.h"
#include "report/race_standings.h"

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
