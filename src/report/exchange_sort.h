#pragma once

#include <array>
#include <numeric>
#include <utility>

#include "model/result_model.h"

namespace pitboard {

// Sorts the records in use by exchange passes, exchanging whole records.
// `movesAhead(record, previous)` says whether `record` should stand ahead of the
// record just before it. Records it leaves level keep the order they had.
//
// The passes exchange places in a list of record numbers, and then each record
// reaches its place in at most one exchange: a record is 2,736 bytes, and the
// passes would otherwise exchange it once for every place it moves.
template <typename MovesAhead>
void ExchangeSort(SlotTable& table, MovesAhead movesAhead) {
  const int count = table.slotCount;
  std::array<int, SLOT_CAPACITY> order;  // order[k]: the record that belongs at k
  std::iota(order.begin(), order.begin() + count, 0);
  for (int pass = 0; pass < count; ++pass) {
    for (int j = count - 1; j > pass; --j) {
      if (movesAhead(table.records[order[j]], table.records[order[j - 1]])) {
        std::swap(order[j], order[j - 1]);
      }
    }
  }
  std::array<int, SLOT_CAPACITY> at;     // at[k]: the record now at k
  std::array<int, SLOT_CAPACITY> where;  // where[r]: where record r is now
  std::iota(at.begin(), at.begin() + count, 0);
  std::iota(where.begin(), where.begin() + count, 0);
  for (int k = 0; k < count; ++k) {
    const int from = where[order[k]];
    if (from == k) continue;
    SwapSlots(table, k, from);
    where[at[k]] = from;
    at[from] = at[k];
    where[order[k]] = k;
    at[k] = order[k];
  }
}

}  // namespace pitboard
