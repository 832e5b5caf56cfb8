#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace pitboard {

inline constexpr int SLOT_CAPACITY = 50;
inline constexpr int LAP_CELLS = 256;
inline constexpr int LAP_CELL_SIZE = 9;  // a nine-byte time fills its cell, no end mark
inline constexpr int TEXT_SIZE = 128;
inline constexpr int RACE_TIME_SIZE = 16;
inline constexpr int BEST_LAP_SIZE = 12;
inline constexpr int32_t NO_REASON = 255;

// Texts are zero-terminated bytes of the log, kept as read (line end included).
struct SessionHeader {
  char gameName[TEXT_SIZE];
  char gameVersion[TEXT_SIZE];
  char sessionDate[TEXT_SIZE];
  char trackName[TEXT_SIZE];
  int32_t maxLaps;
};

// A lap cell: at most nine bytes of a lap's time text.
struct LapCellText {
  char bytes[LAP_CELL_SIZE];
  uint8_t size;
  // Set when the text is a lap time of the usual shape with no line end in the
  // cell: blanks, digits, ":" and "." only, so a page takes it as it stands.
  bool usualTime;
};

struct SlotRecord {
  int32_t slotId;
  char driverName[TEXT_SIZE];
  char vehicleName[TEXT_SIZE];
  char qualTime[TEXT_SIZE];
  int32_t entryOrder;
  int32_t lapsCompleted;
  char raceTime[RACE_TIME_SIZE];
  int32_t reasonCode;
  LapCellText lapTimes[LAP_CELLS];
  char bestLap[BEST_LAP_SIZE];
  int32_t bestLapNumber;
};

struct SlotTable {
  SlotRecord records[SLOT_CAPACITY];
  int32_t slotCount;
};

struct ResultModel {
  SessionHeader header;
  SlotTable slots;
};

// Gives record `index` every start value but its slotId; entryOrder becomes `index`.
void StartRecord(SlotTable& table, int index);

// Exchanges the whole records at `i` and `j`.
void SwapSlots(SlotTable& table, int i, int j);

// The four texts empty, maxLaps 0.
void EmptyHeader(SessionHeader& header);

// The text held by a field: its bytes up to the end mark, or the whole field.
template <std::size_t N>
std::string_view FieldText(const char (&field)[N]) {
  std::size_t length = 0;
  while (length < N && field[length] != '\0') ++length;
  return std::string_view(field, length);
}

// Stores `value` cut to the field: N - 1 bytes and an end mark.
template <std::size_t N>
void StoreText(char (&field)[N], std::string_view value) {
  const std::size_t length = value.size() < N - 1 ? value.size() : N - 1;
  value.copy(field, length);
  field[length] = '\0';
}

// Lap cell `index` (0 to LAP_CELLS - 1): at most nine bytes. Inline, with the
// next: the reader stores, and the lap chart reads, every lap.
inline std::string_view LapCell(const SlotRecord& record, int index) {
  const LapCellText& cell = record.lapTimes[index];
  return std::string_view(cell.bytes, cell.size);
}
// Sets the size of a cell whose bytes are stored, and whether it holds a usual
// lap time.
inline void SetLapCellSize(LapCellText& cell, std::size_t size, bool lapTimeShape) {
  cell.size = static_cast<uint8_t>(size);
  cell.usualTime = lapTimeShape && size != 0 && cell.bytes[size - 1] != '\n';
}
// Stores `value` cut to nine bytes. `value` holds no NUL byte (the lines of a
// log end their text at one); `lapTimeShape` says it has the lap time's shape
// (ReadLapTimeShape), whose only byte a page doesn't take as it stands is a
// line end at its close.
inline void StoreLapCell(SlotRecord& record, int index, std::string_view value,
                         bool lapTimeShape = false) {
  LapCellText& cell = record.lapTimes[index];
  const std::size_t size = value.size() < LAP_CELL_SIZE ? value.size() : LAP_CELL_SIZE;
  value.copy(cell.bytes, size);
  SetLapCellSize(cell, size, lapTimeShape);
}
// StoreLapCell for a value followed by at least LAP_CELL_SIZE bytes that may be
// read, as a line of the log is: the cell's bytes are copied whole, in a size
// the compiler knows, and those past the text are no part of it.
inline void StoreLapCellOfLine(SlotRecord& record, int index, std::string_view value,
                               bool lapTimeShape) {
  LapCellText& cell = record.lapTimes[index];
  std::memcpy(cell.bytes, value.data(), LAP_CELL_SIZE);
  SetLapCellSize(cell, value.size() < LAP_CELL_SIZE ? value.size() : LAP_CELL_SIZE, lapTimeShape);
}

}  // namespace pitboard
