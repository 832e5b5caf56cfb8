#include "model/lap_line.h"

#include <cstdint>
#include <cstring>

#include "text/byte_block.h"

namespace pitboard {
namespace {

constexpr std::string_view LAP_LINE_START = "Lap=(";

// The next field of `rest` up to `separator`, runs of it skipped before the
// field, and `rest` moved past the separator that ends it; false when only
// separators are left.
bool NextField(std::string_view& rest, char separator, std::string_view& field) {
  const char* p = rest.data();
  const char* end = p + rest.size();
  while (p != end && *p == separator) ++p;
  if (p == end) return false;
  const char* start = p;
  const void* found = std::memchr(p, separator, static_cast<std::size_t>(end - p));
  p = found ? static_cast<const char*>(found) : end;
  field = std::string_view(start, static_cast<std::size_t>(p - start));
  const char* next = p == end ? end : p + 1;
  rest = std::string_view(next, static_cast<std::size_t>(end - next));
  return true;
}

// The rest of a lap line after "Lap=(", of any length, a separator at a time.
bool CutRestByScanning(std::string_view rest, std::optional<LapFields>& fields) {
  if (rest.find('=') != std::string_view::npos || rest.find('[') != std::string_view::npos) {
    return false;
  }
  LapFields lap;
  std::string_view unused;
  if (NextField(rest, ',', lap.index) && NextField(rest, ',', unused) &&
      NextField(rest, ')', lap.time)) {
    fields = lap;
  } else {
    fields.reset();
  }
  return true;
}

#if defined(__SSE2__)

// NextField on the bits of a block: `separators` marks the separator's places,
// `from` the places not yet passed; the field's bounds go to `start` and `end`.
bool NextFieldOfBits(uint64_t separators, uint64_t& from, std::size_t size, std::size_t& start,
                     std::size_t& end) {
  const uint64_t others = from & ~separators;
  if (others == 0) return false;
  start = static_cast<std::size_t>(__builtin_ctzll(others));
  const uint64_t closing = separators & from & ~((uint64_t{1} << start) - 1);
  end = closing ? static_cast<std::size_t>(__builtin_ctzll(closing)) : size;
  from = closing ? from & ~((uint64_t{2} << end) - 1) : 0;
  return true;
}

// The rest of a lap line of at most one block, all its separators found at once.
bool CutRestOfBlock(std::string_view rest, std::optional<LapFields>& fields) {
  const ByteBlock block(rest.data());
  const uint64_t inside = ByteBlock::First(rest.size());
  if ((block.Positions('=') | block.Positions('[')) & inside) return false;
  const uint64_t commas = block.Positions(',') & inside;
  const uint64_t closings = block.Positions(')') & inside;
  // The usual line, "n, x, time)": one comma after the index, one after x, and
  // the time up to the first ")" after that.
  const uint64_t afterFirstComma = commas & (commas - 1);
  if (afterFirstComma != 0 && (commas & 1) == 0) {
    const auto first = static_cast<std::size_t>(__builtin_ctzll(commas));
    const auto second = static_cast<std::size_t>(__builtin_ctzll(afterFirstComma));
    const std::size_t timeStart = second + 1;
    const uint64_t separatorsAround = commas | closings;
    if (second > first + 1 && (separatorsAround >> timeStart & 1) == 0 && timeStart < rest.size()) {
      const uint64_t laterClosings = closings & ~((uint64_t{2} << second) - 1);
      const std::size_t timeEnd =
          laterClosings ? static_cast<std::size_t>(__builtin_ctzll(laterClosings)) : rest.size();
      fields = LapFields{std::string_view(rest.data(), first),
                         std::string_view(rest.data() + timeStart, timeEnd - timeStart)};
      return true;
    }
  }
  uint64_t from = inside;
  std::size_t indexStart, indexEnd, unusedStart, unusedEnd, timeStart, timeEnd;
  if (NextFieldOfBits(commas, from, rest.size(), indexStart, indexEnd) &&
      NextFieldOfBits(commas, from, rest.size(), unusedStart, unusedEnd) &&
      NextFieldOfBits(closings, from, rest.size(), timeStart, timeEnd)) {
    fields = LapFields{std::string_view(rest.data() + indexStart, indexEnd - indexStart),
                       std::string_view(rest.data() + timeStart, timeEnd - timeStart)};
  } else {
    fields.reset();
  }
  return true;
}

#endif

}  // namespace

bool CutPlainLapLine(std::string_view line, std::optional<LapFields>& fields) {
  if (line.substr(0, LAP_LINE_START.size()) != LAP_LINE_START) return false;
  const std::string_view rest = line.substr(LAP_LINE_START.size());
#if defined(__SSE2__)
  if (rest.size() <= ByteBlock::SIZE) return CutRestOfBlock(rest, fields);
#endif
  return CutRestByScanning(rest, fields);
}

}  // namespace pitboard
