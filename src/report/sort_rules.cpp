#include "report/sort_rules.h"

#include "timing/time_markers.h"

namespace pitboard {

SortKey QualifyingKey(const SlotRecord& record) {
  return SortKey{0, false, MakeTimeKey(FieldText(record.qualTime)), record.slotId};
}

SortKey RaceKey(const SlotRecord& record) {
  const int64_t lapsBehind = -int64_t{record.lapsCompleted};
  // A disqualified driver's time can say nothing else: its key's kind is DQ.
  if (IsDisqualified(record)) return SortKey{lapsBehind, true, TimeKey{}, record.slotId};
  return SortKey{lapsBehind, false, MakeTimeKey(FieldText(record.raceTime)), 0};
}

SortKey FastestLapKey(const SlotRecord& record) {
  return SortKey{0, false, MakeTimeKey(FieldText(record.bestLap)), record.slotId};
}

bool AheadInQualifying(const SlotRecord& record, const SlotRecord& previous) {
  return QualifyingKey(record) < QualifyingKey(previous);
}

bool AheadInRace(const SlotRecord& record, const SlotRecord& previous) {
  return RaceKey(record) < RaceKey(previous);
}

bool AheadOnFastestLap(const SlotRecord& record, const SlotRecord& previous) {
  return FastestLapKey(record) < FastestLapKey(previous);
}

bool IsDisqualified(const SlotRecord& record) {
  return (FindMarkers(FieldText(record.raceTime)) & MARKER_DQ) != 0;
}

}  // namespace pitboard
