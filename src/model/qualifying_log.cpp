/*
 * Takes qualifying times from the best laps of a second log into a slot table that is already
 * filled. The log's header is compared with the given session header first, and the first
 * difference ends the reading. Slot lines are reached only after a matching "Scene=" line, so a
 * mismatch leaves the table unchanged. From then on a "[Slot" line picks the record by slot number
 * and a "BestLap=" line may improve its qualifying time.
 */
#include "model/qualifying_log.h"

#include <optional>

#include "model/fields.h"
#include "model/file_path.h"
#include "model/line_reader.h"
#include "model/log_reader.h"
#include "timing/compare_times.h"
#include "timing/read_number.h"

namespace pitboard {
namespace {

// A "BestLap=" value longer than a time text can be, line end included, is no
// time; it is skipped, as is an empty one.
constexpr std::size_t MAX_TIME_TEXT = 15;

// An empty part is found in any text, so a header key with no value at all passes its comparison.
bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// Field 2 at "=", or the empty text when the line has none.
std::string_view KeyValue(std::string_view line) {
  return NthField(line, 2, "=").value_or(std::string_view());
}

constexpr int NO_MATCH = -1;

// The index of the last of the table's records with the line's slot number, or
// NO_MATCH.
int MatchSlot(std::string_view line, const SlotTable& table) {
  FieldSplitter splitter(line);
  splitter.Next("t");
  const int32_t slotId = ReadNumber(splitter.Next("]").value_or(std::string_view()));
  int match = NO_MATCH;
  for (int i = 0; i < table.slotCount; ++i) {
    // The loop runs on after a match, so with equal slot numbers the later record wins.
    if (table.records[i].slotId == slotId) match = i;
  }
  return match;
}

// Keeps references to the header and the table, so both must outlive it; only the table is written
// to.
class QualifyingLogReading {
 public:
  QualifyingLogReading(const SessionHeader& header, SlotTable& table)
      : header_(header), table_(table) {}

  void Take(std::string_view line) {
    switch (state_) {
      case ReaderState::SeekHeader:
        if (Contains(line, "[Header]")) state_ = ReaderState::InHeader;
        break;
      case ReaderState::InHeader:
        CheckHeaderLine(line);
        break;
      case ReaderState::InSlots:
        TakeSlotLine(line);
        break;
      case ReaderState::Ended:
        break;
    }
  }

  QualifyingMismatch mismatch() const { return mismatch_; }

 private:
  void CheckHeaderLine(std::string_view line) {
    // The first key that fits decides, so a line counts for one comparison at most. A log without
    // a "Game=" or "Version=" line is not refused for that.
    if (Contains(line, "Game=")) {
      if (!Contains(FieldText(header_.gameName), KeyValue(line))) End(QualifyingMismatch::Game);
    } else if (Contains(line, "Version=")) {
      if (!Contains(FieldText(header_.gameVersion), KeyValue(line))) {
        End(QualifyingMismatch::Version);
      }
    } else if (Contains(line, "Scene=")) {
      // The stored name may be longer than the log's: "Monza_2003" accepts the scene "Monza.TRK",
      // but not the other way round.
      if (Contains(FieldText(header_.trackName), SceneTrackName(line))) {
        state_ = ReaderState::InSlots;
      } else {
        End(QualifyingMismatch::Track);
      }
    }
  }

  void TakeSlotLine(std::string_view line) {
    if (Contains(line, "[Slot")) {
      // Overwritten even when nothing matches, so the best lap of an unknown slot can't go to the
      // driver before it.
      match_ = MatchSlot(line, table_);
    } else if (Contains(line, "BestLap=")) {
      TakeBestLap(KeyValue(line));
    } else if (Contains(line, "[END]")) {
      state_ = ReaderState::Ended;
    }
  }

  void TakeBestLap(std::string_view value) {
    // 15 characters are still accepted, 16 are not.
    if (match_ == NO_MATCH || value.empty() || value == "\n" || value.size() > MAX_TIME_TEXT)
      return;
    char(&qualTime)[TEXT_SIZE] = table_.records[match_].qualTime;
    // Any outcome but -1 keeps the time that is already there. Repeated best laps of one slot are
    // thus compared one after another.
    if (CompareTimes(FieldText(qualTime), value) == -1) StoreText(qualTime, value);
  }

  // Ending the state makes Take ignore the rest, so the first mismatch is the one reported.
  void End(QualifyingMismatch mismatch) {
    mismatch_ = mismatch;
    state_ = ReaderState::Ended;
  }

  const SessionHeader& header_;
  SlotTable& table_;
  ReaderState state_ = ReaderState::SeekHeader;
  int match_ = NO_MATCH;
  QualifyingMismatch mismatch_ = QualifyingMismatch::None;
};

QualifyingReading ReadAll(LineReader& lines, const SessionHeader& header, SlotTable& table) {
  QualifyingLogReading reading(header, table);
  std::string_view line;
  while (lines.Next(line)) reading.Take(line);
  // The first value tells that the log could be read. No mismatch means that no comparison failed,
  // not that a header or an end was found.
  return QualifyingReading{true, reading.mismatch()};
}

}  // namespace

bool IsQualifyingImportOffered(const SessionHeader& header, bool qualTimeSeen) {
  return Contains(FieldText(header.gameName), "GTR") && !qualTimeSeen;
}

QualifyingReading ReadQualifyingLog(const std::wstring& path, const SessionHeader& header,
                                    SlotTable& table) {
  const FilePtr file = OpenFile(path, FileMode::ReadBytes);
  // The default result stands for a file that didn't open; the table is untouched.
  if (!file) return QualifyingReading{};
  LineReader lines(file.get());
  return ReadAll(lines, header, table);
}

QualifyingReading ReadQualifyingLogBytes(std::string_view bytes, const SessionHeader& header,
                                         SlotTable& table) {
  LineReader lines(bytes);
  return ReadAll(lines, header, table);
}

}  // namespace pitboard
