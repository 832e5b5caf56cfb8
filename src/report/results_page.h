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

// Each table sorts `table` (at least one record) in place into its own order,
// starting from the order the previous table left, and leaves it so.

// Qualifying order; sets every entryOrder to the driver's qualifying position.
void WriteQualifyingTable(PageWriter& page, const Palette& palette, SlotTable& table);
// Race classification, with the entryOrder of each driver as his start position.
void WriteRaceStandings(PageWriter& page, const Palette& palette, SlotTable& table);
// Fastest best lap first.
void WriteFastestLapTable(PageWriter& page, const Palette& palette, SlotTable& table);
// Race classification again; a row for each lap from 1 to `maxLaps`, at most
// LAP_CELLS of them.
void WriteLapChart(PageWriter& page, const Palette& palette, SlotTable& table, int32_t maxLaps);

// The whole page of an accepted model: palette, head, the four tables, end.
void WriteResultsPage(PageWriter& page, ResultModel& model);

}  // namespace pitboard
