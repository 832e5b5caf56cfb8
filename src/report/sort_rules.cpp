/*
 * Decides from the texts stored in two records whether the first belongs ahead of the second.
 * Qualifying and best lap share one comparison that settles level times by lower slotId. The race
 * compares laps, then disqualification, then time.
 */
#include "report/sort_rules.h"

#include "timing/compare_times.h"
#include "timing/time_markers.h"

namespace pitboard {

namespace {

bool AheadByTime(std::string_view time, std::string_view previousTime, int32_t slotId,
                 int32_t previousSlotId) {
  const int rank = CompareTimes(time, previousTime);
  return rank == 1 || (rank == 0 && slotId < previousSlotId);
}

}  // namespace

bool AheadInQualifying(const SlotRecord& record, const SlotRecord& previous) {
  return AheadByTime(FieldText(record.qualTime), FieldText(previous.qualTime), record.slotId,
                     previous.slotId);
}

bool AheadInRace(const SlotRecord& record, const SlotRecord& previous) {
  if (record.lapsCompleted != previous.lapsCompleted) {
    return record.lapsCompleted > previous.lapsCompleted;
  }
  if (IsDisqualified(previous)) {
    // When both are disqualified the lower slotId leads: 3 stands ahead of 7.
    return !IsDisqualified(record) || record.slotId < previous.slotId;
  }
  // Level times give false both ways round, so a tie has no slotId order here.
  return CompareTimes(FieldText(record.raceTime), FieldText(previous.raceTime)) == 1;
}

bool AheadOnFastestLap(const SlotRecord& record, const SlotRecord& previous) {
  return AheadByTime(FieldText(record.bestLap), FieldText(previous.bestLap), record.slotId,
                     previous.slotId);
}

bool IsDisqualified(const SlotRecord& record) {
  return (FindMarkers(FieldText(record.raceTime)) & MARKER_DQ) != 0;
}

}  // namespace pitboard
