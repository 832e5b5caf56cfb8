#pragma once

#include <cstdint>

#include "model/result_model.h"
#include "report/page_writer.h"
#include "report/palette.h"

namespace pitboard {

// The table sorts `table` (at least one record) in place into its own order,
// starting from the order the previous table left, and leaves it so.
// Race classification again; a row for each lap from 1 to `maxLaps`, at most
// LAP_CELLS of them.
void WriteLapChart(PageWriter& page, const Palette& palette, SlotTable& table, int32_t maxLaps);

}  // namespace pitboard
