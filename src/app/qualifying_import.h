#pragma once

#include "app/conversion_host.h"
#include "model/result_model.h"

namespace pitboard {

// Offers to take the qualifying times of a GTR race log without any from a second
// log of the same game, version and track, and copies each matched driver's best
// lap into his qualTime. Whatever it does or reports, the conversion goes on.
void ImportQualifyingLog(ConversionHost& host, const SessionHeader& header, SlotTable& table,
                         bool qualTimeSeen);

}  // namespace pitboard
