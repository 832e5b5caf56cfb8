#pragma once

#include <cstdint>

#include "model/result_model.h"
#include "report/page_writer.h"
#include "report/palette.h"

namespace pitboard {

// The table sorts `table` (at least one record) in place into its own order,
// starting from the order the previous table left, and leaves it so.
// Qualifying order; sets every entryOrder to the driver's qualifying position.
void WriteQualifyingTable(PageWriter& page, const Palette& palette, SlotTable& table);

}  // namespace pitboard
