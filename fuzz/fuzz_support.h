#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/result_model.h"

namespace pitboard::fuzz {

// Stops the run with a report libFuzzer keeps as a crash, the input saved.
[[noreturn]] void BrokenInvariant(const char* check, const char* file, int line);

#define FUZZ_CHECK(condition) \
  ((condition) ? (void)0 : ::pitboard::fuzz::BrokenInvariant(#condition, __FILE__, __LINE__))

inline std::string_view AsBytes(const uint8_t* data, std::size_t size) {
  return std::string_view(reinterpret_cast<const char*>(data), size);
}

// A model whose every byte holds `fill`, the way a table looks after an earlier
// conversion left whatever it left.
ResultModel FilledModel(unsigned char fill);

// What a reading of any bytes must leave: every text field ends inside itself and
// the table holds no more records than it has room for. After an accepted reading
// also: at least one record, different slot numbers, entryOrder equal to the index.
void CheckModel(const ResultModel& model, bool accepted);

// True when the texts, numbers and lap cells that a reading sets are the same in
// both models: the header, and records 0 to slotCount - 1 compared as read, so
// bytes behind an end mark don't count.
bool SameReading(const ResultModel& a, const ResultModel& b, bool compareHeader);

// Writes the page of an accepted model (sorting `model`, as the conversion does)
// and checks its shape: "<HTML>" at the start, "</HTML>" CR LF at the end,
// 3 x (n + 1) + min(maxLaps, 256) + 2 lines that open a table row, and no "<"
// of a log text in it; and that the tables left the records as read, only
// reordered, in race classification order.
void CheckResultsPage(ResultModel& model);

}  // namespace pitboard::fuzz
