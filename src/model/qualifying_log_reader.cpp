#include "model/qualifying_log_reader.h"

#include "model/line_reader.h"
#include "model/log_format.h"
#include "text/fields.h"
#include "timing/compare_times.h"

namespace pitboard {
namespace {

// A "BestLap=" value longer than a time text can be, line end included, is no
// time; it is skipped, as is an empty one.
constexpr std::size_t MAX_TIME_TEXT = 15;

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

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
      : m_header(header), m_table(table) {}

  void Take(std::string_view line) {
    if (m_state == ReaderState::Ended) return;
    const KeySet keys = FindKeys(line, CLASSIC_KEYS);
    switch (m_state) {
      case ReaderState::SeekHeader:
        if (keys & KEY_HEADER) m_state = ReaderState::InHeader;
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

  QualifyingMismatch mismatch() const { return m_mismatch; }

 private:
  void CheckHeaderLine(std::string_view line, KeySet keys) {
    if (keys & KEY_GAME) {
      if (!Contains(FieldText(m_header.gameName), KeyValue(line))) End(QualifyingMismatch::Game);
    } else if (keys & KEY_VERSION) {
      if (!Contains(FieldText(m_header.gameVersion), KeyValue(line))) {
        End(QualifyingMismatch::Version);
      }
    } else if (keys & KEY_SCENE) {
      if (Contains(FieldText(m_header.trackName), SceneTrackName(line))) {
        m_state = ReaderState::InSlots;
      } else {
        End(QualifyingMismatch::Track);
      }
    }
  }

  void TakeSlotLine(std::string_view line, KeySet keys) {
    if (keys & KEY_SLOT) {
      m_match = MatchSlot(SlotNumber(line), m_table);
    } else if (keys & KEY_BEST_LAP) {
      TakeBestLap(KeyValue(line));
    } else if (keys & KEY_END) {
      m_state = ReaderState::Ended;
    }
  }

  void TakeBestLap(std::string_view value) {
    if (m_match == NO_MATCH || value.empty() || value == "\n" || value.size() > MAX_TIME_TEXT)
      return;
    char(&qualTime)[TEXT_SIZE] = m_table.records[m_match].qualTime;
    if (CompareTimes(FieldText(qualTime), value) == -1) StoreText(qualTime, value);
  }

  void End(QualifyingMismatch mismatch) {
    m_mismatch = mismatch;
    m_state = ReaderState::Ended;
  }

  const SessionHeader& m_header;
  SlotTable& m_table;
  ReaderState m_state = ReaderState::SeekHeader;
  int m_match = NO_MATCH;
  QualifyingMismatch m_mismatch = QualifyingMismatch::None;
};

QualifyingReading ReadAll(LineReader& lines, const SessionHeader& header, SlotTable& table) {
  QualifyingLogReader reader(header, table);
  std::string_view line;
  while (lines.Next(line)) reader.Take(line);
  return QualifyingReading{true, reader.mismatch()};
}

}  // namespace

bool IsQualifyingImportOffered(const SessionHeader& header, bool qualTimeSeen) {
  return Contains(FieldText(header.gameName), "GTR") && !qualTimeSeen;
}

QualifyingReading ReadQualifyingLog(ReadableFile* log, const SessionHeader& header,
                                    SlotTable& table) {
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
