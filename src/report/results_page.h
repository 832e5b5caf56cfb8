#pragma once

#include <cstdint>

#include "model/result_model.h"
#include "report/page_writer.h"
#include "report/palette.h"

namespace pitboard {

// Page head up to the qualifying heading.
void WritePageHead(PageWriter& page, const Palette& palette, const SessionHeader& header);
// "</BODY>", "</HTML>".
void WritePageEnd(PageWriter& page);

// Each table sorts `table` in place into its own order, starting from the order
// the previous table left, and leaves it so.
void WriteQualifyingTable(PageWriter& page, const Palette& palette, SlotTable& table);
void WriteRaceStandings(PageWriter& page, const Palette& palette, SlotTable& table);
void WriteFastestLapTable(PageWriter& page, const Palette& palette, SlotTable& table);
void WriteLapChart(PageWriter& page, const Palette& palette, SlotTable& table, int32_t maxLaps);

// The whole page of an accepted model: palette, head, the four tables, end.
void WriteResultsPage(PageWriter& page, ResultModel& model);

}  // namespace pitboard
