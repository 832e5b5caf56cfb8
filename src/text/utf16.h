#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace pitboard {

// UTF-16, as files and the Windows API hold text: a character is one 16-bit
// unit, or a high surrogate followed by a low one. Every reading of UTF-16
// pairs its units here.

inline constexpr char32_t HIGH_SURROGATE_FIRST = 0xD800;
inline constexpr char32_t LOW_SURROGATE_FIRST = 0xDC00;
inline constexpr char32_t SURROGATE_LAST = 0xDFFF;

constexpr bool IsSurrogate(char32_t unit) {
  return unit >= HIGH_SURROGATE_FIRST && unit <= SURROGATE_LAST;
}

// A character of UTF-16 text and the units it takes.
struct Utf16Character {
  char32_t character;
  std::size_t units;  // 1 or 2
};

// The character that the unit `first` starts, `next` being the unit after it
// (0 when there is none): a surrogate pair's character, else `first` itself,
// an unpaired surrogate included (each reading decides what that gives).
constexpr Utf16Character ReadUtf16(char32_t first, char32_t next) {
  constexpr char32_t FIRST_SUPPLEMENTARY = 0x10000;
  constexpr unsigned HIGH_BITS = 10;
  if (first >= HIGH_SURROGATE_FIRST && first < LOW_SURROGATE_FIRST && next >= LOW_SURROGATE_FIRST &&
      next <= SURROGATE_LAST) {
    return {FIRST_SUPPLEMENTARY + ((first - HIGH_SURROGATE_FIRST) << HIGH_BITS) +
                (next - LOW_SURROGATE_FIRST),
            2};
  }
  return {first, 1};
}

// The UTF-16 text in `bytes` (little or big endian, no byte order mark) as
// UTF-8, into `text`: an unpaired surrogate gives U+FFFD, an odd last byte is
// dropped. ASCII runs go four units a step.
void Utf16ToUtf8(std::string_view bytes, bool bigEndian, std::string& text);

}  // namespace pitboard
