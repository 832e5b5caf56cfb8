#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace pitboard {

// The fields of a "Lap=(n, x, time)" line that the reader uses.
struct LapFields {
  std::string_view index;
  std::string_view time;
};

// Bytes after the end of a line that CutPlainLapLine may read (and ignore): the
// buffers of LineReader hold them.
inline constexpr std::size_t LAP_LINE_READ_AHEAD = 32;

// The lines of a log are laps above all. A line that starts with "Lap=(" and has
// no "=" or "[" after it holds no key but the lap's: it is cut here without
// looking for keys, as strtok cuts it, at ",", "," and ")", runs of a separator
// skipped before each field. True when `line` is such a line; `fields` is then
// set when it has them all. `line` must be followed by LAP_LINE_READ_AHEAD
// readable bytes.
bool CutPlainLapLine(std::string_view line, std::optional<LapFields>& fields);

}  // namespace pitboard
