#pragma once

#include <string_view>

#include "framework/files.h"
#include "model/result_model.h"

namespace pitboard {

// The first header value in which a qualifying log differs from the race log.
enum class QualifyingMismatch { None, Game, Version, Track };

struct QualifyingReading {
  bool opened = false;
  QualifyingMismatch mismatch = QualifyingMismatch::None;
};

// True for a GTR race log that held no "QualTime=" line.
bool IsQualifyingImportOffered(const SessionHeader& header, bool qualTimeSeen);

// Reads the qualifying log `log` (null for one that couldn't be opened): when its game, version and
// track match `header`, each record of `table` whose slotId has a slot section there takes the best
// of that section's "BestLap=" values as its qualTime, if it ranks ahead of the one it holds. After
// a mismatch nothing more of the file is used.
QualifyingReading ReadQualifyingLog(ReadableFile* log, const SessionHeader& header,
                                    SlotTable& table);

// The same reading over the bytes of a qualifying log.
QualifyingReading ReadQualifyingLogBytes(std::string_view bytes, const SessionHeader& header,
                                         SlotTable& table);

}  // namespace pitboard
