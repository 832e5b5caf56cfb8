#pragma once

#include <compare>
#include <cstdint>

#include "model/result_model.h"
#include "timing/time_key.h"

namespace pitboard {

// Where a record stands in a table's order, as a value: the record with the
// smaller key stands ahead, records with equal keys are level. A table reads
// each record's key once and sorts by the keys.
struct SortKey {
  int64_t lapsBehind = 0;  // the negated lap count, in the race
  bool disqualified = false;
  TimeKey time;
  int32_t slotId = 0;  // 0 where level records stay level

  friend auto operator<=>(const SortKey&, const SortKey&) = default;
};

// Better qualifying time first, level times by lower slotId.
SortKey QualifyingKey(const SlotRecord& record);

// Race classification: more laps first; among equal laps every driver who is not
// disqualified, by race time, then the disqualified ones by lower slotId.
SortKey RaceKey(const SlotRecord& record);

// Better best lap first, level laps by lower slotId.
SortKey FastestLapKey(const SlotRecord& record);

// The same rules on two records: whether `record` should stand ahead of
// `previous`, the record just before it.
bool AheadInQualifying(const SlotRecord& record, const SlotRecord& previous);
bool AheadInRace(const SlotRecord& record, const SlotRecord& previous);
bool AheadOnFastestLap(const SlotRecord& record, const SlotRecord& previous);

// A driver whose race time says "DQ" anywhere.
bool IsDisqualified(const SlotRecord& record);

}  // namespace pitboard
