#include "text/utf16.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "text/code_page.h"

namespace pitboard {
namespace {

constexpr char32_t ONE_BYTE_END = 0x80;
constexpr char32_t TWO_BYTES_END = 0x800;
constexpr char32_t THREE_BYTES_END = 0x10000;
constexpr unsigned BYTE_BITS = 8;
constexpr std::size_t WORD_UNITS = 4;  // units in a 64-bit word
constexpr unsigned UNIT_BITS = 16;
// The bits of four units in a word, read in the machine's order, that are 0
// when all four are ASCII: each unit's high byte and the top bit of its low one.
constexpr uint64_t NOT_ASCII_LE = 0xFF80FF80FF80FF80;
constexpr uint64_t NOT_ASCII_BE = 0x80FF80FF80FF80FF;

// The units of UTF-16 bytes in one order.
class Units {
 public:
  Units(std::string_view bytes, bool bigEndian)
      : m_data(reinterpret_cast<const unsigned char*>(bytes.data())),
        m_count(bytes.size() / 2),
        m_high(bigEndian ? 0 : 1) {}

  std::size_t Count() const { return m_count; }
  char32_t At(std::size_t i) const {
    return char32_t{m_data[2 * i + m_high]} << BYTE_BITS | m_data[2 * i + 1 - m_high];
  }
  char32_t After(std::size_t i) const { return i + 1 < m_count ? At(i + 1) : 0; }
  bool IsAscii(std::size_t i) const {
    return m_data[2 * i + m_high] == 0 && m_data[2 * i + 1 - m_high] < ONE_BYTE_END;
  }
  // True when the four units from `i` on are there and all ASCII; then
  // `characters` holds them, the first in its lowest byte. Files are mostly
  // ASCII: a word at a time takes them in a quarter of the steps.
  bool AreFourAscii(std::size_t i, uint32_t& characters) const {
    if constexpr (std::endian::native != std::endian::little) return false;
    if (i + WORD_UNITS > m_count) return false;
    uint64_t word = 0;
    std::memcpy(&word, m_data + 2 * i, sizeof word);
    if ((word & (m_high == 1 ? NOT_ASCII_LE : NOT_ASCII_BE)) != 0) return false;
    if (m_high == 0) word >>= BYTE_BITS;  // big endian: the low bytes come second
    characters = 0;
    for (std::size_t unit = 0; unit < WORD_UNITS; ++unit) {
      characters |= static_cast<uint32_t>((word >> (UNIT_BITS * unit)) & 0xFF)
                    << (BYTE_BITS * unit);
    }
    return true;
  }

 private:
  const unsigned char* m_data;
  std::size_t m_count;
  std::size_t m_high;  // which byte of a unit is its high one
};

std::size_t Utf8Size(char32_t character) {
  if (character < ONE_BYTE_END) return 1;
  if (character < TWO_BYTES_END) return 2;
  return character < THREE_BYTES_END ? 3 : 4;
}

// The character at unit `i` as it is written: an unpaired surrogate as U+FFFD.
Utf16Character CharacterAt(const Units& units, std::size_t i) {
  Utf16Character read = ReadUtf16(units.At(i), units.After(i));
  if (IsSurrogate(read.character)) read.character = REPLACEMENT_CHARACTER;
  return read;
}

}  // namespace

void Utf16ToUtf8(std::string_view bytes, bool bigEndian, std::string& text) {
  const Units units(bytes, bigEndian);
  // The size first, so that the text is made once at its size.
  std::size_t size = 0;
  uint32_t four = 0;
  for (std::size_t i = 0; i < units.Count(); ++i) {
    if (units.AreFourAscii(i, four)) {
      size += WORD_UNITS;
      i += WORD_UNITS - 1;
      continue;
    }
    if (units.IsAscii(i)) {
      ++size;
      continue;
    }
    const Utf16Character read = CharacterAt(units, i);
    size += Utf8Size(read.character);
    i += read.units - 1;
  }
  text.clear();
  text.resize(size);
  char* out = text.data();
  std::string encoded;
  for (std::size_t i = 0; i < units.Count(); ++i) {
    if (units.AreFourAscii(i, four)) {
      std::memcpy(out, &four, WORD_UNITS);
      out += WORD_UNITS;
      i += WORD_UNITS - 1;
      continue;
    }
    if (units.IsAscii(i)) {
      *out++ = static_cast<char>(units.At(i));
      continue;
    }
    const Utf16Character read = CharacterAt(units, i);
    encoded.clear();
    AppendUtf8(read.character, encoded);
    out = std::copy(encoded.begin(), encoded.end(), out);
    i += read.units - 1;
  }
}

}  // namespace pitboard
