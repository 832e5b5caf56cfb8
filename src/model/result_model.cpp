#include "model/result_model.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "timing/time_markers.h"

namespace pitboard {

void StartRecord(SlotTable& table, int index) {
  SlotRecord& record = table.records[index];
  const int32_t slotId = record.slotId;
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

}  // namespace pitboard
