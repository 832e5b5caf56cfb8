#include "model/result_log_reader.h"

#include <limits>

#include "text/fields.h"
#include "model/line_reader.h"
#include "model/log_format.h"
#include "timing/compare_times.h"

namespace pitboard {
namespace {

constexpr int NO_RECORD = -1;

class ResultLogReader {
 public:
  explicit ResultLogReader(ResultModel& model) : model_(model) {}

  ReadResult Read(LineReader& lines) {
    result_.opened = true;
    model_.slots.slotCount = 0;
    std::string_view line;
    while (lines.Next(line)) HandleLine(line);
    return result_;
  }

 private:
  SessionHeader& Header() { return model_.header; }
  SlotTable& Table() { return model_.slots; }
  SlotRecord* Current() {
    return currentSlot_ == NO_RECORD ? nullptr : &Table().records[currentSlot_];
  }

  void HandleLine(std::string_view line) {
    if (result_.state == ReaderState::Ended) return;
    const KeySet keys = FindKeys(line, CLASSIC_KEYS);
    switch (result_.state) {
      case ReaderState::SeekHeader:
        if (keys & KEY_HEADER) {
          EmptyHeader(Header());
          result_.state = ReaderState::InHeader;
        }
        break;
      case ReaderState::InHeader:
        HandleHeaderLine(line, keys);
        break;
      case ReaderState::InSlots:
        HandleSlotLine(line, keys);
        break;
      case ReaderState::Ended:
        break;
    }
  }

  void HandleHeaderLine(std::string_view line, KeySet keys) {
    if (keys & KEY_GAME) {
      StoreText(Header().gameName, KeyValue(line));
    } else if (keys & KEY_VERSION) {
      StoreText(Header().gameVersion, KeyValue(line));
    } else if (keys & KEY_TIME_STRING) {
      const std::string_view value = KeyValue(line);
      StoreText(Header().sessionDate, TextOr(NthField(value, 1, " ")));
    } else if (keys & KEY_SCENE) {
      StoreText(Header().trackName, SceneTrackName(line));
      Table().slotCount = 0;
      result_.state = ReaderState::InSlots;
    }
  }

  void HandleSlotLine(std::string_view line, KeySet keys) {
    if (keys & KEY_SLOT) {
      StartDriverSection(line);
      return;
    }
    if (skipSection_) {
      if (keys & KEY_END) result_.state = ReaderState::Ended;
      return;
    }
    SlotRecord* record = Current();
    if (keys & KEY_DRIVER) {
      if (record) StoreText(record->driverName, KeyValue(line));
    } else if (keys & KEY_VEHICLE) {
      if (record) StoreText(record->vehicleName, KeyValue(line));
    } else if (keys & KEY_QUAL_TIME) {
      if (record) StoreText(record->qualTime, KeyValue(line));
      result_.qualTimeSeen = true;
    } else if (keys & KEY_LAPS) {
      HandleLaps(line, record);
    } else if (keys & KEY_BEST_LAP) {
      // A best lap of the log's own; the reader keeps its own from the laps.
    } else if (keys & KEY_LAP) {
      if (record) HandleLap(line, *record);
    } else if (keys & KEY_RACE_TIME) {
      if (record) StoreText(record->raceTime, KeyValue(line));
    } else if (keys & KEY_REASON) {
      if (record) record->reasonCode = NumberOr(NthField(line, 1, "Reason="));
    } else if (keys & KEY_END) {
      result_.state = ReaderState::Ended;
    }
  }

  void StartDriverSection(std::string_view line) {
    const int32_t slotId = SlotNumber(line);
    skipSection_ = false;

    SlotTable& table = Table();
    for (int j = 0; j < table.slotCount; ++j) {
      if (table.records[j].slotId != slotId) continue;
      if (table.records[j].lapsCompleted != 0) {
        // A repetition of a driver who has laps: the earlier section wins.
        skipSection_ = true;
      } else {
        // The later section takes the place of the earlier one, which kept no
        // laps; both carry the same slot number, so restarting it is enough.
        currentSlot_ = j;
        StartRecord(table, j);
      }
      return;
    }
    if (table.slotCount == SLOT_CAPACITY) {
      result_.tooManyDrivers = true;
      skipSection_ = true;
      return;
    }
    currentSlot_ = table.slotCount++;
    table.records[currentSlot_].slotId = slotId;
    StartRecord(table, currentSlot_);
  }

  void HandleLaps(std::string_view line, SlotRecord* record) {
    FieldSplitter splitter(line);
    splitter.Next("=");
    const int32_t laps = NumberOr(splitter.Next("]"));
    if (record) record->lapsCompleted = laps;
    if (laps > Header().maxLaps) Header().maxLaps = laps;
  }

  // "Lap=(n, x, time)": the time goes to cell n and may become the best lap.
  static void HandleLap(std::string_view line, SlotRecord& record) {
    FieldSplitter splitter(line);
    const auto key = splitter.Next('(');
    const auto index = splitter.Next(',');
    const auto unused = splitter.Next(',');
    const auto time = splitter.Next(')');
    if (!key || !index || !unused || !time) return;
    const int32_t lap = ReadNumber(*index);
    if (lap < 0) return;
    if (lap < LAP_CELLS) StoreLapCell(record, lap, *time);
    if (CompareTimes(FieldText(record.bestLap), *time) == -1) {
      StoreText(record.bestLap, *time);
      record.bestLapNumber = lap == std::numeric_limits<int32_t>::max() ? lap : lap + 1;
    }
  }

  ResultModel& model_;
  ReadResult result_;
  int currentSlot_ = NO_RECORD;
  // Set while the lines of a repeated section, or of one the table has no room
  // for, are passed over.
  bool skipSection_ = false;
};

}  // namespace

ReadResult ReadResultLog(ReadableFile* log, ResultModel& model) {
  if (log == nullptr) return ReadResult{};
  LineReader lines(*log);
  return ResultLogReader(model).Read(lines);
}

ReadResult ReadResultLogBytes(std::string_view bytes, ResultModel& model) {
  LineReader lines(bytes);
  return ResultLogReader(model).Read(lines);
}

Acceptance CheckAcceptance(const ReadResult& result, const SlotTable& table) {
  if (result.state != ReaderState::Ended) return Acceptance::NotResultLog;
  if (table.slotCount == 0) return Acceptance::NoDriverTimes;
  if (result.tooManyDrivers) return Acceptance::TooManyDrivers;
  return Acceptance::Accepted;
}

}  // namespace pitboard
