#pragma once

#include "model/result_model.h"

namespace pitboard {

// The rules by which the tables order the records: each says whether `record`
// should stand ahead of `previous`, the record just before it.

// Better qualifying time first, level times by lower slotId.
bool AheadInQualifying(const SlotRecord& record, const SlotRecord& previous);

// Race classification: more laps first; among equal laps every driver who is not
// disqualified, by race time, then the disqualified ones by lower slotId.
bool AheadInRace(const SlotRecord& record, const SlotRecord& previous);

// Better best lap first, level laps by lower slotId.
bool AheadOnFastestLap(const SlotRecord& record, const SlotRecord& previous);

// A driver whose race time says "DQ" anywhere.
bool IsDisqualified(const SlotRecord& record);

}  // namespace pitboard
