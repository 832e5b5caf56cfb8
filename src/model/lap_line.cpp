#include "model/lap_line.h"

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

constexpr std::size_t BLOCK = LAP_LINE_READ_AHEAD;

// The positions of `byte` in the 32 bytes of `low` and `high`, a bit each.
uint64_t Positions(__m128i low, __m128i high, char byte) {
  const __m128i wanted = _mm_set1_epi8(byte);
  const auto lowBits = static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(low, wanted)));
  const auto highBits = static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(high, wanted)));
  return lowBits | (static_cast<uint64_t>(highBits) << 16);
}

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

// The rest of a lap line of at most BLOCK bytes, all its separators found at once.
bool CutRestOfBlock(std::string_view rest, std::optional<LapFields>& fields) {
  const auto* bytes = reinterpret_cast<const __m128i*>(rest.data());
  const __m128i low = _mm_loadu_si128(bytes);
  const __m128i high = _mm_loadu_si128(bytes + 1);
  const uint64_t inside = (uint64_t{1} << rest.size()) - 1;
  if ((Positions(low, high, '=') | Positions(low, high, '[')) & inside) return false;
  const uint64_t commas = Positions(low, high, ',') & inside;
  const uint64_t closings = Positions(low, high, ')') & inside;
  uint64_t from = inside;
  std::size_t indexStart, indexEnd, unusedStart, unusedEnd, timeStart, timeEnd;
  if (NextFieldOfBits(commas, from, rest.size(), indexStart, indexEnd) &&
      NextFieldOfBits(commas, from, rest.size(), unusedStart, unusedEnd) &&
      NextFieldOfBits(closings, from, rest.size(), timeStart, timeEnd)) {
    fields = LapFields{rest.substr(indexStart, indexEnd - indexStart),
                       rest.substr(timeStart, timeEnd - timeStart)};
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
  if (rest.size() <= BLOCK) return CutRestOfBlock(rest, fields);
#endif
  return CutRestByScanning(rest, fields);
}

}  // namespace pitboard
