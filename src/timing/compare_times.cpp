#include "timing/compare_times.h"

#include <array>

#include "timing/time_fields.h"

namespace pitboard {
namespace {

enum Marker : unsigned { DQ = 1, DNF = 2, NO_TIME = 4 };

// The markers found anywhere in `text`, in one pass.
unsigned FindMarkers(std::string_view text) {
  unsigned found = 0;
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    const char next = text[i + 1];
    if (text[i] == 'D') {
      if (next == 'Q') found |= DQ;
      if (next == 'N' && i + 2 < text.size() && text[i + 2] == 'F') found |= DNF;
    } else if (text[i] == '-' && next == '-') {
      found |= NO_TIME;
    }
  }
  return found;
}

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
  if (a & DQ) return (b & DQ) ? 0 : -1;
  if (b & DQ) return 1;
  if (a & DNF) return (b & DNF) ? 0 : 1;
  if (b & DNF) return -1;
  if (a & NO_TIME) return (b & NO_TIME) ? 0 : -1;
  if (b & NO_TIME) return 1;

  const TimeFields x = SplitTimeFields(first);
  const TimeFields y = SplitTimeFields(second);
  for (int result : {CompareField(x.hours, y.hours), CompareField(x.minutes, y.minutes),
                     CompareField(x.seconds, y.seconds), CompareField(x.fraction, y.fraction)}) {
    if (result != 0) return result;
  }
  return 0;
}

}  // namespace pitboard
