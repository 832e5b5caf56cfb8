#pragma once

#include <string>
#include <string_view>

#include "model/result_model.h"

namespace pitboard {

enum class ReaderState { SeekHeader, InHeader, InSlots, Ended };

struct ReadResult {
  bool opened = false;
  ReaderState state = ReaderState::SeekHeader;
  bool qualTimeSeen = false;
  // A 51st distinct driver section was met; it and any later new ones were skipped.
  bool tooManyDrivers = false;
};

// Reads the result log at `path` into `model`. When the file can't be opened,
// nothing changes and `opened` is false. The file is read in chunks, never whole.
ReadResult ReadResultLog(const std::wstring& path, ResultModel& model);

// The same reading over the bytes of a log, as the file would hold them.
ReadResult ReadResultLogBytes(std::string_view bytes, ResultModel& model);

// The track named by a "Scene=" line: the scene file's name up to its first ".".
// A scene without any backslash is taken from behind the "=".
std::string_view SceneTrackName(std::string_view sceneLine);

enum class Acceptance { Accepted, NotResultLog, NoDriverTimes, TooManyDrivers };

// The acceptance rule, applied after an opened reading. A log with more drivers
// than the table holds is rejected only once it passed the two other tests.
Acceptance CheckAcceptance(const ReadResult& result, const SlotTable& table);

}  // namespace pitboard
