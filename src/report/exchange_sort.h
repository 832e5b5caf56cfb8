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
// The passes exchange the records' positions in a list of indices, and each
// record moves to its place once at the end: a record is some 2.4 KB, and the
// passes would otherwise copy it once for every place it moves.
template <typename MovesAhead>
void ExchangeSort(SlotTable& table, MovesAhead movesAhead) {
  const int count = table.slotCount;
  std::array<int, SLOT_CAPACITY> order;  // order[k]: the record that stands at k
  std::iota(order.begin(), order.begin() + count, 0);
  for (int pass = 0; pass < count; ++pass) {
    for (int j = count - 1; j > pass; --j) {
      if (movesAhead(table.records[order[j]], table.records[order[j - 1]])) {
        std::swap(order[j], order[j - 1]);
      }
    }
  }
  // Each cycle of the permutation is rotated through one spare record.
  for (int start = 0; start < count; ++start) {
    if (order[start] == start) continue;
    const SlotRecord spare = table.records[start];
    int k = start;
    while (order[k] != start) {
      table.records[k] = table.records[order[k]];
      const int next = order[k];
      order[k] = k;
      k = next;
    }
    table.records[k] = spare;
    order[k] = k;
  }
}

}  // namespace pitboard
