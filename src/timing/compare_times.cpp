#include "timing/compare_times.h"

#include <array>

#include "timing/time_fields.h"
#include "timing/time_markers.h"

namespace pitboard {
namespace {

// More digits than this may not fit a field's 32 bits.
constexpr int MAX_FIELD_DIGITS = 9;

// The kind of each byte: DIGIT for any digit, the byte itself for any other, so
// that two bytes of one kind are two digits or the same byte.
constexpr unsigned char DIGIT = '0';
constexpr std::array<unsigned char, 256> ByteKinds() {
  std::array<unsigned char, 256> kinds{};
  for (int byte = 0; byte < 256; ++byte) {
    kinds[byte] = byte >= '0' && byte <= '9' ? DIGIT : static_cast<unsigned char>(byte);
  }
  return kinds;
}
constexpr std::array<unsigned char, 256> BYTE_KINDS = ByteKinds();

// When both texts are times of the same layout, "m:ss.fff" or "h:mm:ss.fff"
// with digits in the same places, at most MAX_FIELD_DIGITS to a field, and the
// same leading blanks and line end or none, sets `rank` as CompareTimes ranks
// them and returns true. Such texts hold no marker, and since each field has
// the same width in both, the first digit in which they differ decides.
bool RankSameLayout(std::string_view first, std::string_view second, int& rank) {
  std::size_t size = first.size();
  if (size != second.size() || size == 0) return false;
  if (first[size - 1] == '\n') {
    if (second[size - 1] != '\n') return false;
    --size;
  }
  std::size_t i = 0;
  while (i < size && first[i] == ' ' && second[i] == ' ') ++i;
  rank = 0;
  int colons = 0;
  int dots = 0;
  int digits = 0;  // of the field that runs at `i`
  for (; i < size; ++i) {
    const unsigned char a = first[i];
    const unsigned char b = second[i];
    const unsigned char kind = BYTE_KINDS[a];
    if (kind != BYTE_KINDS[b]) return false;
    if (kind == DIGIT) {
      if (++digits > MAX_FIELD_DIGITS) return false;
      if (rank == 0 && a != b) rank = a < b ? 1 : -1;
      continue;
    }
    if (digits == 0) return false;
    if (kind == ':' && dots == 0) {
      ++colons;
    } else if (kind == '.' && colons > 0) {
      ++dots;
    } else {
      return false;
    }
    digits = 0;
  }
  return colons <= 2 && dots == 1 && digits > 0;
}

// 1 when `first` is the smaller, -1 when the larger, 0 when equal.
int CompareField(int32_t first, int32_t second) {
  if (first < second) return 1;
  if (first > second) return -1;
  return 0;
}

}  // namespace

int CompareTimes(std::string_view first, std::string_view second) {
  if (int rank; RankSameLayout(first, second, rank)) return rank;
  const unsigned a = FindMarkers(first);
  const unsigned b = FindMarkers(second);
  if (a & MARKER_DQ) return (b & MARKER_DQ) ? 0 : -1;
  if (b & MARKER_DQ) return 1;
  if (a & MARKER_DNF) return (b & MARKER_DNF) ? 0 : 1;
  if (b & MARKER_DNF) return -1;
  if (a & MARKER_NO_TIME) return (b & MARKER_NO_TIME) ? 0 : -1;
  if (b & MARKER_NO_TIME) return 1;

  const TimeFields x = SplitTimeFields(first);
  const TimeFields y = SplitTimeFields(second);
  for (int result : {CompareField(x.hours, y.hours), CompareField(x.minutes, y.minutes),
                     CompareField(x.seconds, y.seconds), CompareField(x.fraction, y.fraction)}) {
    if (result != 0) return result;
  }
  return 0;
}

}  // namespace pitboard
