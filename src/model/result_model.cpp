/*
 * Gives a slot record its start values, exchanges two records and resets the session header, all
 * in memory the caller owns. An index is used as given, so it must lie from 0 to SLOT_CAPACITY -
 * 1.
 */
#include "model/result_model.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "timing/time_markers.h"

namespace pitboard {

void StartRecord(SlotTable& table, int index) {
  SlotRecord& record = table.records[index];
  // Set aside because the memset clears it too; the caller sets it before the call.
  const int32_t slotId = record.slotId;
  // Also empties both names and sets each lap cell's size to 0.
  std::memset(&record, 0, sizeof record);
  record.slotId = slotId;
  StoreText(record.qualTime, NO_TIME_TEXT);
  record.entryOrder = index;
  StoreText(record.raceTime, DNF_TEXT);
  record.reasonCode = NO_REASON;
  StoreText(record.bestLap, NO_TIME_TEXT);
}

void SwapSlots(SlotTable& table, int i, int j) { std::swap(table.records[i], table.records[j]); }

void EmptyHeader(SessionHeader& header) { header = SessionHeader{}; }

std::string_view LapCell(const SlotRecord& record, int index) {
  return FieldText(record.lapTimes[index]);
}

void StoreLapCell(SlotRecord& record, int index, std::string_view value) {
  char* cell = record.lapTimes[index];
  const std::size_t length = std::min<std::size_t>(value.size(), LAP_CELL_SIZE);
  std::memset(cell, 0, LAP_CELL_SIZE);
  value.copy(cell, length);
}

}  // namespace pitboard
