#include "text/utf16.h"

#include <algorithm>

#include "text/code_page.h"

namespace pitboard {
namespace {

constexpr char32_t ONE_BYTE_END = 0x80;
constexpr char32_t TWO_BYTES_END = 0x800;
constexpr char32_t THREE_BYTES_END = 0x10000;
constexpr unsigned BYTE_BITS = 8;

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
  for (std::size_t i = 0; i < units.Count(); ++i) {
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
