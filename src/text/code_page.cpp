#include "text/code_page.h"

#include <cstddef>

namespace pitboard {

namespace {

constexpr unsigned char ASCII_END = 0x80;
constexpr unsigned char CONTINUATION_LOW = 0x80;
constexpr unsigned char CONTINUATION_HIGH = 0xBF;
constexpr unsigned CONTINUATION_BITS = 6;
constexpr unsigned char CONTINUATION_MASK = 0x3F;

// The bytes 0x80 to 0x9F of Windows-1252; every other byte is the character of
// its own value.
constexpr char32_t WINDOWS_1252_HIGH_CONTROLS[] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 0x98
};

constexpr SingleByteCodePage::Table Windows1252Table() {
  SingleByteCodePage::Table table{};
  for (std::size_t byte = 0; byte < table.size(); ++byte) table[byte] = char32_t(byte);
  for (std::size_t k = 0; k < std::size(WINDOWS_1252_HIGH_CONTROLS); ++k) {
    table[ASCII_END + k] = WINDOWS_1252_HIGH_CONTROLS[k];
  }
  return table;
}

// The shape of a UTF-8 sequence by its first byte: its length, the bits the
// first byte carries, and the range of the second byte, which rules out
// overlong forms, surrogates and characters above U+10FFFF.
struct Utf8Lead {
  std::size_t length;  // 0: no sequence starts with this byte
  unsigned char valueMask;
  unsigned char secondLow;
  unsigned char secondHigh;
};

constexpr Utf8Lead ReadUtf8Lead(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return {2, 0x1F, CONTINUATION_LOW, CONTINUATION_HIGH};
  if (lead == 0xE0) return {3, 0x0F, 0xA0, CONTINUATION_HIGH};
  if (lead == 0xED) return {3, 0x0F, CONTINUATION_LOW, 0x9F};
  if (lead >= 0xE1 && lead <= 0xEF) return {3, 0x0F, CONTINUATION_LOW, CONTINUATION_HIGH};
  if (lead == 0xF0) return {4, 0x07, 0x90, CONTINUATION_HIGH};
  if (lead >= 0xF1 && lead <= 0xF3) return {4, 0x07, CONTINUATION_LOW, CONTINUATION_HIGH};
  if (lead == 0xF4) return {4, 0x07, CONTINUATION_LOW, 0x8F};
  return {0, 0, 0, 0};
}

// Reads the well-formed UTF-8 sequence at the start of `bytes` (not empty) into
// `character`; returns its length, 0 when none starts there.
std::size_t ReadUtf8Sequence(std::string_view bytes, char32_t& character) {
  const auto lead = static_cast<unsigned char>(bytes[0]);
  if (lead < ASCII_END) {
    character = lead;
    return 1;
  }
  const Utf8Lead shape = ReadUtf8Lead(lead);
  if (shape.length == 0 || bytes.size() < shape.length) return 0;
  char32_t value = lead & shape.valueMask;
  unsigned char low = shape.secondLow;
  unsigned char high = shape.secondHigh;
  for (std::size_t k = 1; k < shape.length; ++k) {
    const auto byte = static_cast<unsigned char>(bytes[k]);
    if (byte < low || byte > high) return 0;
    value = (value << CONTINUATION_BITS) | (byte & CONTINUATION_MASK);
    low = CONTINUATION_LOW;
    high = CONTINUATION_HIGH;
  }
  character = value;
  return shape.length;
}

// Appends the characters of `text` when it is well-formed UTF-8 throughout;
// otherwise leaves `characters` as it was and returns false.
bool DecodeUtf8(std::string_view text, std::u32string& characters) {
  const std::size_t start = characters.size();
  while (!text.empty()) {
    char32_t character = 0;
    const std::size_t length = ReadUtf8Sequence(text, character);
    if (length == 0) {
      characters.resize(start);
      return false;
    }
    characters.push_back(character);
    text.remove_prefix(length);
  }
  return true;
}

}  // namespace

void SingleByteCodePage::Decode(std::string_view text, std::u32string& characters) const {
  for (const char byte : text) characters.push_back(m_table[static_cast<unsigned char>(byte)]);
}

const CodePage& Windows1252() {
  static const SingleByteCodePage windows1252(Windows1252Table());
  return windows1252;
}

bool IsWellFormedUtf8(std::string_view text) {
  while (!text.empty()) {
    char32_t character = 0;
    const std::size_t length = ReadUtf8Sequence(text, character);
    if (length == 0) return false;
    text.remove_prefix(length);
  }
  return true;
}

void DecodeLogText(std::string_view text, const CodePage& fallback, std::u32string& characters) {
  if (!DecodeUtf8(text, characters)) fallback.Decode(text, characters);
}

void AppendUtf8(char32_t character, std::string& bytes) {
  constexpr char32_t ONE_BYTE_END = 0x80;
  constexpr char32_t TWO_BYTES_END = 0x800;
  constexpr char32_t THREE_BYTES_END = 0x10000;
  const auto continuation = [](char32_t bits) {
    return static_cast<char>(CONTINUATION_LOW | (bits & CONTINUATION_MASK));
  };
  if (character < ONE_BYTE_END) {
    bytes.push_back(static_cast<char>(character));
  } else if (character < TWO_BYTES_END) {
    bytes.push_back(static_cast<char>(0xC0 | (character >> 6)));
    bytes.push_back(continuation(character));
  } else if (character < THREE_BYTES_END) {
    bytes.push_back(static_cast<char>(0xE0 | (character >> 12)));
    bytes.push_back(continuation(character >> 6));
    bytes.push_back(continuation(character));
  } else {
    bytes.push_back(static_cast<char>(0xF0 | (character >> 18)));
    bytes.push_back(continuation(character >> 12));
    bytes.push_back(continuation(character >> 6));
    bytes.push_back(continuation(character));
  }
}

std::string LogTextToUtf8(std::string_view text, const CodePage& fallback) {
  if (IsWellFormedUtf8(text)) return std::string(text);
  std::u32string characters;
  fallback.Decode(text, characters);
  std::string bytes;
  bytes.reserve(characters.size());
  for (const char32_t character : characters) AppendUtf8(character, bytes);
  return bytes;
}

}  // namespace pitboard
