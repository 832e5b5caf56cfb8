#pragma once

#include "model/result_model.h"

namespace pitboard {

// Sorts the records in use by exchange passes, exchanging whole records.
// `movesAhead(record, previous)` says whether `record` should stand ahead of the
// record just before it. Records it leaves level keep the order they had.
template <typename MovesAhead>
void ExchangeSort(SlotTable& table, MovesAhead movesAhead) {
  const int count = table.slotCount;
  for (int pass = 0; pass < count; ++pass) {
    for (int j = count - 1; j > pass; --j) {
      if (movesAhead(table.records[j], table.records[j - 1])) SwapSlots(table, j, j - 1);
    }
  }
}

}  // namespace pitboard
