#pragma once

#include <array>
#include <numeric>
#include <utility>

#include "model/result_model.h"

namespace pitboard {

// Sorts the records in use by exchange passes, exchanging whole records.
// `keyOf(record)` gives where a record stands: one moves ahead of the record just
// before it when its key is smaller. Records with equal keys keep the order they
// had. Each record's key is read once, before the passes.
//
// The passes exchange places in a list of record numbers, and then each record
// reaches its place in at most one exchange: a record is 2,736 bytes, and the
// passes would otherwise exchange it once for every place it moves.
template <typename KeyOf>
void ExchangeSort(SlotTable& table, KeyOf keyOf) {
  const int count = table.slotCount;
  std::array<decltype(keyOf(table.records[0])), SLOT_CAPACITY> keys;
  for (int r = 0; r < count; ++r) keys[r] = keyOf(table.records[r]);
  std::array<int, SLOT_CAPACITY> order;  // order[k]: the record that belongs at k
  std::iota(order.begin(), order.begin() + count, 0);
  for (int pass = 0; pass < count; ++pass) {
    for (int j = count - 1; j > pass; --j) {
      if (keys[order[j]] < keys[order[j - 1]]) std::swap(order[j], order[j - 1]);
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
