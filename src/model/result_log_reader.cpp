#include "model/result_log_reader.h"

#include <limits>
#include <optional>

#include "model/lap_line.h"
#include "model/line_reader.h"
#include "model/log_format.h"
#include "text/fields.h"
#include "timing/time_key.h"
#include "timing/time_markers.h"

namespace pitboard {
namespace {

constexpr int NO_RECORD = -1;

// The fields of a lap line, cut as strtok cuts them: the key up to "(", then
// at ",", ",", and ")". Nothing when one is missing.
std::optional<LapFields> CutLapLine(std::string_view line) {
  FieldSplitter splitter(line);
  const auto key = splitter.Next('(');
  const auto index = splitter.Next(',');
  const auto unused = splitter.Next(',');
  const auto time = splitter.Next(')');
  if (!key || !index || !unused || !time) return std::nullopt;
  return LapFields{*index, *time};
}

// A plain lap line may be cut, and its time stored, with a look past its end.
static_assert(LineReader::READ_AHEAD >= LAP_LINE_READ_AHEAD);
static_assert(LineReader::READ_AHEAD >= LAP_CELL_SIZE);

class ResultLogReader {
 public:
  explicit ResultLogReader(ResultModel& model) : m_model(model) {}

  ReadResult Read(LineReader& lines) {
    m_result.opened = true;
    m_model.slots.slotCount = 0;
    std::string_view line;
    while (lines.Next(line)) HandleLine(line);
    return m_result;
  }

 private:
  SessionHeader& Header() { return m_model.header; }
  SlotTable& Table() { return m_model.slots; }
  SlotRecord* Current() {
    return m_currentSlot == NO_RECORD ? nullptr : &Table().records[m_currentSlot];
  }

  void HandleLine(std::string_view line) {
    if (m_result.state == ReaderState::Ended) return;
    if (m_result.state == ReaderState::InSlots) {
      std::optional<LapFields> lap;
      if (CutPlainLapLine(line, lap)) {
        SlotRecord* record = m_skipSection ? nullptr : Current();
        if (lap && record) HandleLap(*lap, *record, m_bestLapKeys[m_currentSlot]);
        return;
      }
    }
    const KeySet keys = FindKeys(line, CLASSIC_KEYS);
    switch (m_result.state) {
      case ReaderState::SeekHeader:
        if (keys & KEY_HEADER) {
          EmptyHeader(Header());
          m_result.state = ReaderState::InHeader;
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
      m_result.state = ReaderState::InSlots;
    }
  }

  void HandleSlotLine(std::string_view line, KeySet keys) {
    if (keys & KEY_SLOT) {
      StartDriverSection(line);
      return;
    }
    if (m_skipSection) {
      if (keys & KEY_END) m_result.state = ReaderState::Ended;
      return;
    }
    SlotRecord* record = Current();
    if (keys & KEY_DRIVER) {
      if (record) StoreText(record->driverName, KeyValue(line));
    } else if (keys & KEY_VEHICLE) {
      if (record) StoreText(record->vehicleName, KeyValue(line));
    } else if (keys & KEY_QUAL_TIME) {
      if (record) StoreText(record->qualTime, KeyValue(line));
      m_result.qualTimeSeen = true;
    } else if (keys & KEY_LAPS) {
      HandleLaps(line, record);
    } else if (keys & KEY_BEST_LAP) {
      // A best lap of the log's own; the reader keeps its own from the laps.
    } else if (keys & KEY_LAP) {
      const std::optional<LapFields> lap = CutLapLine(line);
      if (lap && record) HandleLap(*lap, *record, m_bestLapKeys[m_currentSlot]);
    } else if (keys & KEY_RACE_TIME) {
      if (record) StoreText(record->raceTime, KeyValue(line));
    } else if (keys & KEY_REASON) {
      if (record) record->reasonCode = NumberOr(NthField(line, 1, "Reason="));
    } else if (keys & KEY_END) {
      m_result.state = ReaderState::Ended;
    }
  }

  void StartDriverSection(std::string_view line) {
    const int32_t slotId = SlotNumber(line);
    m_skipSection = false;

    SlotTable& table = Table();
    for (int j = 0; j < table.slotCount; ++j) {
      if (table.records[j].slotId != slotId) continue;
      if (table.records[j].lapsCompleted != 0) {
        // A repetition of a driver who has laps: the earlier section wins.
        m_skipSection = true;
      } else {
        // The later section takes the place of the earlier one, which kept no
        // laps; both carry the same slot number, so restarting it is enough.
        StartSlot(j);
      }
      return;
    }
    if (table.slotCount == SLOT_CAPACITY) {
      m_result.tooManyDrivers = true;
      m_skipSection = true;
      return;
    }
    const int slot = table.slotCount++;
    table.records[slot].slotId = slotId;
    StartSlot(slot);
  }

  // Makes `slot` the current record, started afresh.
  void StartSlot(int slot) {
    m_currentSlot = slot;
    StartRecord(Table(), slot);
    m_bestLapKeys[slot] = MakeTimeKey(NO_TIME_TEXT);
  }

  void HandleLaps(std::string_view line, SlotRecord* record) {
    FieldSplitter splitter(line);
    splitter.Next("=");
    const int32_t laps = NumberOr(splitter.Next("]"));
    if (record) record->lapsCompleted = laps;
    if (laps > Header().maxLaps) Header().maxLaps = laps;
  }

  // "Lap=(n, x, time)": the time goes to cell n and may become the best lap.
  // `bestLapKey` is the key of the record's best lap as stored.
  static void HandleLap(const LapFields& fields, SlotRecord& record, TimeKey& bestLapKey) {
    const int32_t lap = ReadNumber(fields.index);
    if (lap < 0) return;
    TimeKey key;
    const bool lapTimeShape = ReadLapTimeShape(fields.time, key);
    if (!lapTimeShape) key = MakeTimeKeyOfAnyText(fields.time);
    if (lap < LAP_CELLS) StoreLapCellOfLine(record, lap, fields.time, lapTimeShape);
    if (key < bestLapKey) {
      StoreText(record.bestLap, fields.time);
      // The stored text may be cut short, and later laps compare with it as stored.
      bestLapKey = MakeTimeKey(FieldText(record.bestLap));
      record.bestLapNumber = lap == std::numeric_limits<int32_t>::max() ? lap : lap + 1;
    }
  }

  ResultModel& m_model;
  ReadResult m_result;
  int m_currentSlot = NO_RECORD;
  // Set while the lines of a repeated section, or of one the table has no room
  // for, are passed over.
  bool m_skipSection = false;
  // The key of each record's best lap, kept beside its text so that each lap is
  // compared without reading the best one again.
  TimeKey m_bestLapKeys[SLOT_CAPACITY];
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
