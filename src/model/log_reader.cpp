/*
 * Fills a ResultModel from a result log, taken piece by piece from a LineReader over a file or
 * over bytes in memory. The reading state moves only forward, from seeking the header through
 * header and slot sections to the end, and decides which keys of a line matter. A "[Slot" line
 * picks the record, or sets the skip flag, for the lines that follow it. CheckAcceptance judges
 * the finished reading afterwards from its result and the filled table.
 */
#include "model/log_reader.h"

#include <limits>
#include <optional>

#include "model/fields.h"
#include "model/file_path.h"
#include "model/line_reader.h"
#include "timing/compare_times.h"

namespace pitboard {
namespace {

// Holds until the first slot section starts; values met before that have no record to go to.
constexpr int NO_RECORD = -1;

// The keys of a log line, one bit each.
enum Key : uint32_t {
  HEADER = 1u << 0,
  GAME = 1u << 1,
  VERSION = 1u << 2,
  TIME_STRING = 1u << 3,
  SCENE = 1u << 4,
  SLOT = 1u << 5,
  DRIVER = 1u << 6,
  VEHICLE = 1u << 7,
  QUAL_TIME = 1u << 8,
  LAPS = 1u << 9,
  BEST_LAP = 1u << 10,
  LAP = 1u << 11,
  RACE_TIME = 1u << 12,
  REASON = 1u << 13,
  END = 1u << 14,
};

struct KeyText {
  Key key;
  std::string_view text;
};

constexpr KeyText KEYS_ENDING_IN_EQUALS[] = {
    {GAME, "Game="},
    {VERSION, "Version="},
    {TIME_STRING, "TimeString="},
    {SCENE, "Scene="},
    {DRIVER, "Driver="},
    {VEHICLE, "Vehicle="},
    {QUAL_TIME, "QualTime="},
    {LAPS, "Laps="},
    {BEST_LAP, "BestLap="},
    {LAP, "Lap="},
    {RACE_TIME, "RaceTime="},
    {REASON, "Reason="},
};
constexpr KeyText KEYS_STARTING_WITH_BRACKET[] = {
    {HEADER, "[Header]"}, {SLOT, "[Slot"}, {END, "[END]"}};

// Every key that `line` contains anywhere: a key ending in "=" stands just
// before one of the line's "=", one starting with "[" just behind one of its "[".
uint32_t FindKeys(std::string_view line) {
  uint32_t found = 0;
  for (std::size_t i = line.find('='); i != std::string_view::npos; i = line.find('=', i + 1)) {
    for (const KeyText& k : KEYS_ENDING_IN_EQUALS) {
      const std::size_t length = k.text.size();
      // The first test keeps the index from falling below 0: "Lap=" has 4 characters, so its "="
      // can't stand before index 3. The second compares just the key's last letter, which spares
      // most full comparisons.
      if (i + 1 < length || line[i - 1] != k.text[length - 2]) continue;
      // Keys may overlap: "BestLap=" sets BEST_LAP and LAP, so the caller's order of tests decides
      // between them.
      if (line.substr(i + 1 - length, length) == k.text) found |= k.key;
    }
  }
  for (std::size_t i = line.find('['); i != std::string_view::npos; i = line.find('[', i + 1)) {
    for (const KeyText& k : KEYS_STARTING_WITH_BRACKET) {
      if (line.substr(i, k.text.size()) == k.text) found |= k.key;
    }
  }
  return found;
}

// A value that is missing altogether reads as the empty text, or as 0.
std::string_view TextOr(const std::optional<std::string_view>& field) {
  return field ? *field : std::string_view();
}

int32_t NumberOr(const std::optional<std::string_view>& field) {
  return field ? ReadNumber(*field) : 0;
}

// Reads one log per object: the result, the current slot and the skip flag are not reset by Read,
// so a second log needs a new reader.
class ResultLogReader {
 public:
  explicit ResultLogReader(ResultModel& model) : model_(model) {}

  ReadResult Read(LineReader& lines) {
    result_.opened = true;
    // Done before any line is looked at, so even a text without a header leaves an empty table.
    // The records themselves are restarted one by one as sections claim them.
    model_.slots.slotCount = 0;
    std::string_view line;
    while (lines.Next(line)) HandleLine(line);
    return result_;
  }

 private:
  SessionHeader& Header() { return model_.header; }
  SlotTable& Table() { return model_.slots; }
  // Looks the record up by index for each line; null while no section has started.
  SlotRecord* Current() {
    return currentSlot_ == NO_RECORD ? nullptr : &Table().records[currentSlot_];
  }

  void HandleLine(std::string_view line) {
    // Saves the key search for whatever follows the end mark.
    if (result_.state == ReaderState::Ended) return;
    const uint32_t keys = FindKeys(line);
    switch (result_.state) {
      case ReaderState::SeekHeader:
        if (keys & HEADER) {
          // The old header stays untouched until a "[Header]" line is found.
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

  void HandleHeaderLine(std::string_view line, uint32_t keys) {
    if (keys & GAME) {
      StoreText(Header().gameName, TextOr(NthField(line, 2, "=")));
    } else if (keys & VERSION) {
      StoreText(Header().gameVersion, TextOr(NthField(line, 2, "=")));
    } else if (keys & TIME_STRING) {
      const std::string_view value = TextOr(NthField(line, 2, "="));
      // Keeps the part of the value before its first space, so a time of day behind the date is
      // dropped.
      StoreText(Header().sessionDate, TextOr(NthField(value, 1, " ")));
    } else if (keys & SCENE) {
      StoreText(Header().trackName, SceneTrackName(line));
      // Slot sections count only from here on. "[END]" is looked for only among them, so a log
      // without a "Scene=" line in its header never reaches Ended.
      Table().slotCount = 0;
      result_.state = ReaderState::InSlots;
    }
  }

  void HandleSlotLine(std::string_view line, uint32_t keys) {
    // Tested ahead of the skip flag, because a new section is what ends the skipping.
    if (keys & SLOT) {
      StartDriverSection(line);
      return;
    }
    // A skipped section has no effect at all: its "Laps=" can't raise the header's maximum and its
    // "QualTime=" doesn't count as seen. The end mark still has to be heeded.
    if (skipSection_) {
      if (keys & END) result_.state = ReaderState::Ended;
      return;
    }
    SlotRecord* record = Current();
    if (keys & DRIVER) {
      if (record) StoreText(record->driverName, TextOr(NthField(line, 2, "=")));
    } else if (keys & VEHICLE) {
      if (record) StoreText(record->vehicleName, TextOr(NthField(line, 2, "=")));
    } else if (keys & QUAL_TIME) {
      if (record) StoreText(record->qualTime, TextOr(NthField(line, 2, "=")));
      // Set even when no record could take the value, since it tells about the log and not about a
      // driver.
      result_.qualTimeSeen = true;
    } else if (keys & LAPS) {
      HandleLaps(line, record);
    } else if (keys & BEST_LAP) {
      // A best lap of the log's own; the reader keeps its own from the laps.
    } else if (keys & LAP) {
      // Must come after the BEST_LAP branch, as a "BestLap=" line has the LAP bit too and would be
      // taken for a lap.
      if (record) HandleLap(line, *record);
    } else if (keys & RACE_TIME) {
      if (record) StoreText(record->raceTime, TextOr(NthField(line, 2, "=")));
    } else if (keys & REASON) {
      if (record) record->reasonCode = NumberOr(NthField(line, 1, "Reason="));
    } else if (keys & END) {
      result_.state = ReaderState::Ended;
    }
  }

  // Chooses where the section's lines go: a slot number already in the table reuses or skips, a
  // new one takes the next free record. In "[Slot012]" the first field ends at "t" and the second,
  // "012", reads as 12.
  void StartDriverSection(std::string_view line) {
    FieldSplitter splitter(line);
    splitter.Next("t");
    const int32_t slotId = NumberOr(splitter.Next("]"));
    // Each section decides anew, whatever became of the one before.
    skipSection_ = false;

    SlotTable& table = Table();
    for (int j = 0; j < table.slotCount; ++j) {
      if (table.records[j].slotId != slotId) continue;
      // Looks at the count from the earlier section's "Laps=" line, not at its stored lap times.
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
    // Checked after the search for a repetition, so a full table can still restart a slot it
    // already holds. The current slot still points to an earlier section here; the skip flag alone
    // keeps the coming lines out of it.
    if (table.slotCount == SLOT_CAPACITY) {
      result_.tooManyDrivers = true;
      skipSection_ = true;
      return;
    }
    currentSlot_ = table.slotCount++;
    // Set before StartRecord, which therefore must leave the slot number alone; the restart of a
    // repeated slot relies on the same.
    table.records[currentSlot_].slotId = slotId;
    StartRecord(table, currentSlot_);
  }

  void HandleLaps(std::string_view line, SlotRecord* record) {
    FieldSplitter splitter(line);
    splitter.Next("=");
    const int32_t laps = NumberOr(splitter.Next("]"));
    if (record) record->lapsCompleted = laps;
    // Raised even without a current record, so the maximum may come from a line before the first
    // section.
    if (laps > Header().maxLaps) Header().maxLaps = laps;
  }

  // "Lap=(n, x, time)": the time goes to cell n and may become the best lap.
  static void HandleLap(std::string_view line, SlotRecord& record) {
    // Takes "Lap=(0, 1, 1:48.000)" apart at the bracket and commas: lap 0, an unused middle value,
    // and the time. A line that lacks one of the parts is ignored whole.
    FieldSplitter splitter(line);
    const auto key = splitter.Next('(');
    const auto index = splitter.Next(',');
    const auto unused = splitter.Next(',');
    const auto time = splitter.Next(')');
    if (!key || !index || !unused || !time) return;
    const int32_t lap = ReadNumber(*index);
    // A negative number would address memory before the first cell.
    if (lap < 0) return;
    // Laps beyond the last cell are not stored, but they can still become the best lap.
    if (lap < LAP_CELLS) StoreLapCell(record, lap, *time);
    if (CompareTimes(FieldText(record.bestLap), *time) == -1) {
      StoreText(record.bestLap, *time);
      // Laps are counted from 0 in the log and from 1 here, so lap 0 is stored as 1. The largest
      // number stays as it is, because adding 1 would overflow.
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

ReadResult ReadResultLog(const std::wstring& path, ResultModel& model) {
  // Opened for raw bytes because LineReader turns CR LF into "\n" itself. The file is declared
  // before the reader, which uses it until the end.
  const FilePtr file = OpenFile(path, FileMode::ReadBytes);
  if (!file) return ReadResult{};
  LineReader lines(file.get());
  return ResultLogReader(model).Read(lines);
}

ReadResult ReadResultLogBytes(std::string_view bytes, ResultModel& model) {
  LineReader lines(bytes);
  return ResultLogReader(model).Read(lines);
}

std::string_view SceneTrackName(std::string_view sceneLine) {
  const LastField last = FindLastField(sceneLine, "\\");
  const std::string_view scene = last.count >= 2 ? last.text : TextOr(NthField(sceneLine, 2, "="));
  return TextOr(NthField(scene, 1, "."));
}

Acceptance CheckAcceptance(const ReadResult& result, const SlotTable& table) {
  // Without the end mark the log is refused first, even if its table is empty or overfull.
  if (result.state != ReaderState::Ended) return Acceptance::NotResultLog;
  if (table.slotCount == 0) return Acceptance::NoDriverTimes;
  if (result.tooManyDrivers) return Acceptance::TooManyDrivers;
  return Acceptance::Accepted;
}

}  // namespace pitboard
