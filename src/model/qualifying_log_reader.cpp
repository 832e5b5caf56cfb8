/*
 * Improves the qualifying times of a filled slot table with the best laps of another log, given as
 * an open file or as bytes. Each piece is searched once for the classic keys, and the reading
 * state decides which of the found bits count. Game, version and track are compared before any
 * slot line is taken, so a log of another session ends the reading with the table unchanged. After
 * that the matched record carries over from a slot line to the lines below it.
 */
#include "model/qualifying_log_reader.h"

#include "text/fields.h"
#include "model/line_reader.h"
#include "model/log_format.h"
#include "timing/compare_times.h"

namespace pitboard {
namespace {

// A "BestLap=" value longer than a time text can be, line end included, is no
// time; it is skipped, as is an empty one.
constexpr std::size_t MAX_TIME_TEXT = 15;

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// Also the state before the first "[Slot" line, so an early best lap is dropped.
constexpr int NO_MATCH = -1;

// The index of the last of the table's records with `slotId`, or NO_MATCH.
int MatchSlot(int32_t slotId, const SlotTable& table) {
  int match = NO_MATCH;
  for (int i = 0; i < table.slotCount; ++i) {
    if (table.records[i].slotId == slotId) match = i;
  }
  return match;
}

class QualifyingLogReader {
 public:
  QualifyingLogReader(const SessionHeader& header, SlotTable& table)
      : header_(header), table_(table) {}

  void Take(std::string_view line) {
    // Spares the key search for all lines after the end mark or a mismatch.
    if (state_ == ReaderState::Ended) return;
    const KeySet keys = FindKeys(line, CLASSIC_KEYS);
    switch (state_) {
      case ReaderState::SeekHeader:
        if (keys & KEY_HEADER) state_ = ReaderState::InHeader;
        break;
      case ReaderState::InHeader:
        CheckHeaderLine(line, keys);
        break;
      case ReaderState::InSlots:
        TakeSlotLine(line, keys);
        break;
      case ReaderState::Ended:
        break;
    }
  }

  QualifyingMismatch mismatch() const { return mismatch_; }

 private:
  void CheckHeaderLine(std::string_view line, KeySet keys) {
    if (keys & KEY_GAME) {
      // Looks for the log's value inside the stored name, not for equality, and the value includes
      // its line end if it runs that far.
      if (!Contains(FieldText(header_.gameName), KeyValue(line))) End(QualifyingMismatch::Game);
    } else if (keys & KEY_VERSION) {
      if (!Contains(FieldText(header_.gameVersion), KeyValue(line))) {
        End(QualifyingMismatch::Version);
      }
    } else if (keys & KEY_SCENE) {
      // The track name has lost its folder and everything from the first "." on. A stored
      // "Monza_2003" therefore accepts "Monza.TRK".
      if (Contains(FieldText(header_.trackName), SceneTrackName(line))) {
        state_ = ReaderState::InSlots;
      } else {
        End(QualifyingMismatch::Track);
      }
    }
  }

  void TakeSlotLine(std::string_view line, KeySet keys) {
    if (keys & KEY_SLOT) {
      // Replaces the former match even with NO_MATCH; otherwise the best lap of a slot missing
      // from the table would go to the previous driver.
      match_ = MatchSlot(SlotNumber(line), table_);
    } else if (keys & KEY_BEST_LAP) {
      // A "BestLap=" line has the bit for "Lap=" as well, which is not looked at here, so plain
      // lap lines change nothing.
      TakeBestLap(KeyValue(line));
    } else if (keys & KEY_END) {
      state_ = ReaderState::Ended;
    }
  }

  void TakeBestLap(std::string_view value) {
    // The match is tested first because NO_MATCH, -1, is no valid index into the records below.
    if (match_ == NO_MATCH || value.empty() || value == "\n" || value.size() > MAX_TIME_TEXT)
      return;
    // A reference to the record's own array, so StoreText writes straight into the table.
    char(&qualTime)[TEXT_SIZE] = table_.records[match_].qualTime;
    // Replaces the time only when the comparison of old with new gives -1.
    if (CompareTimes(FieldText(qualTime), value) == -1) StoreText(qualTime, value);
  }

  // Reports at most one mismatch, since no line is compared once the state is Ended.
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
  QualifyingLogReader reader(header, table);
  std::string_view line;
  while (lines.Next(line)) reader.Take(line);
  // Reports the log as read even when it was refused; the mismatch tells the two apart.
  return QualifyingReading{true, reader.mismatch()};
}

}  // namespace

bool IsQualifyingImportOffered(const SessionHeader& header, bool qualTimeSeen) {
  // Any game name with "GTR" in it qualifies, provided the result log had no qualifying times of
  // its own.
  return Contains(FieldText(header.gameName), "GTR") && !qualTimeSeen;
}

QualifyingReading ReadQualifyingLog(ReadableFile* log, const SessionHeader& header,
                                    SlotTable& table) {
  // A null log gives the default result and leaves the table as it is. The caller keeps the file,
  // which must stay open during the call.
  if (log == nullptr) return QualifyingReading{};
  LineReader lines(*log);
  return ReadAll(lines, header, table);
}

QualifyingReading ReadQualifyingLogBytes(std::string_view bytes, const SessionHeader& header,
                                         SlotTable& table) {
  LineReader lines(bytes);
  return ReadAll(lines, header, table);
}

}  // namespace pitboard
