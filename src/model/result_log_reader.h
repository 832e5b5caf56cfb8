#pragma once

#include <string_view>

#include "framework/files.h"
#include "model/log_format.h"
#include "model/result_model.h"

namespace pitboard {

struct ReadResult {
  bool opened = false;
  ReaderState state = ReaderState::SeekHeader;
  bool qualTimeSeen = false;
  // A 51st distinct driver section was met; it and any later new ones were skipped.
  bool tooManyDrivers = false;
};

// Reads the result log `log` into `model`, in chunks, never whole. Null stands
// for a log that couldn't be opened: nothing changes and `opened` is false.
ReadResult ReadResultLog(ReadableFile* log, ResultModel& model);

// The same reading over the bytes of a log, as the file would hold them.
ReadResult ReadResultLogBytes(std::string_view bytes, ResultModel& model);

enum class Acceptance { Accepted, NotResultLog, NoDriverTimes, TooManyDrivers };

// The acceptance rule, applied after an opened reading. A log with more drivers
// than the table holds is rejected only once it passed the two other tests.
Acceptance CheckAcceptance(const ReadResult& result, const SlotTable& table);

}  // namespace pitboard
