#include <errno.h>
#include <iconv.h>

#include <array>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "framework/code_page.h"

namespace pitboard {
namespace {

// What iconv writes: one 32-bit little-endian number a character.
constexpr char UNICODE_NAME[] = "UTF-32LE";
constexpr std::size_t UNICODE_BYTES = 4;
// Characters converted per call.
constexpr std::size_t CHUNK_CHARACTERS = 128;
constexpr std::size_t BYTE_VALUES = 256;
constexpr char32_t ASCII_END = 0x80;
const iconv_t NO_CONVERSION = reinterpret_cast<iconv_t>(-1);
constexpr std::size_t CONVERSION_FAILED = static_cast<std::size_t>(-1);

char32_t ReadUnicode(const unsigned char* bytes) {
  return char32_t(bytes[0]) | char32_t(bytes[1]) << 8 | char32_t(bytes[2]) << 16 |
         char32_t(bytes[3]) << 24;
}

// A code page of iconv's, read a text at a time: for code pages with
// characters of more than one byte.
class IconvCodePage final : public CodePage {
 public:
  explicit IconvCodePage(iconv_t conversion) : m_conversion(conversion) {}
  ~IconvCodePage() override { iconv_close(m_conversion); }
  IconvCodePage(const IconvCodePage&) = delete;
  IconvCodePage& operator=(const IconvCodePage&) = delete;

  // Not for use by two threads at once: iconv keeps its state in the handle.
  void Decode(std::string_view text, std::u32string& characters) const override {
    iconv(m_conversion, nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(text.data());  // iconv's signature; it reads only
    std::size_t inLeft = text.size();
    while (inLeft > 0) {
      std::array<unsigned char, CHUNK_CHARACTERS * UNICODE_BYTES> chunk;
      char* out = reinterpret_cast<char*>(chunk.data());
      std::size_t outLeft = chunk.size();
      const std::size_t result = iconv(m_conversion, &in, &inLeft, &out, &outLeft);
      for (std::size_t k = 0; k + outLeft < chunk.size(); k += UNICODE_BYTES) {
        characters.push_back(ReadUnicode(chunk.data() + k));
      }
      // An unreadable or incomplete sequence: its first byte gives the
      // replacement, and reading starts again behind it. A full chunk goes on.
      if (result == CONVERSION_FAILED && errno != E2BIG) {
        characters.push_back(REPLACEMENT_CHARACTER);
        ++in;
        --inLeft;
        iconv(m_conversion, nullptr, nullptr, nullptr, nullptr);
      }
    }
  }

 private:
  iconv_t m_conversion;
};

enum class ByteReading { Character, Unreadable, StartsLongerCharacter };

// What the code page makes of `byte` on its own.
ByteReading ReadByte(iconv_t conversion, unsigned char byte, char32_t& character) {
  iconv(conversion, nullptr, nullptr, nullptr, nullptr);
  char in[] = {static_cast<char>(byte)};
  char* inPointer = in;
  std::size_t inLeft = 1;
  std::array<unsigned char, 2 * UNICODE_BYTES> out;
  char* outPointer = reinterpret_cast<char*>(out.data());
  std::size_t outLeft = out.size();
  const std::size_t result = iconv(conversion, &inPointer, &inLeft, &outPointer, &outLeft);
  if (result == CONVERSION_FAILED && errno == EINVAL) return ByteReading::StartsLongerCharacter;
  if (result == CONVERSION_FAILED || out.size() - outLeft != UNICODE_BYTES) {
    return ByteReading::Unreadable;
  }
  character = ReadUnicode(out.data());
  return ByteReading::Character;
}

// Names a Japanese user types for the code page of Japanese Windows. iconv's
// SHIFT_JIS reads 0x5C as the yen sign and 0x7E as an overline; the games wrote
// CP932, which keeps ASCII.
constexpr std::string_view SHIFT_JIS_NAMES[] = {"shift_jis", "shift-jis", "sjis"};
constexpr char SHIFT_JIS_AS_WINDOWS_WRITES_IT[] = "CP932";

// The name iconv knows the code page `name` by; empty when it isn't ASCII.
std::string IconvName(const std::wstring& name) {
  std::string narrow;
  for (const wchar_t c : name) {
    if (c <= 0 || c >= wchar_t(ASCII_END)) return std::string();
    narrow.push_back(static_cast<char>(c));
  }
  std::string lowered = narrow;
  for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const std::string_view alias : SHIFT_JIS_NAMES) {
    if (lowered == alias) return SHIFT_JIS_AS_WINDOWS_WRITES_IT;
  }
  return narrow;
}

}  // namespace

OpenedCodePage OpenCodePage(const std::wstring& name) {
  const std::string narrow = IconvName(name);
  const iconv_t conversion =
      narrow.empty() ? NO_CONVERSION : iconv_open(UNICODE_NAME, narrow.c_str());
  if (conversion == NO_CONVERSION) {
    return {nullptr, L"unknown code page " + name + TRY_GOOD_CODE_PAGES};
  }

  // Each byte read alone makes the table of a code page of one byte a character.
  SingleByteCodePage::Table table;
  bool multibyte = false;
  bool keepsAscii = true;
  for (std::size_t byte = 0; byte < BYTE_VALUES; ++byte) {
    char32_t character = REPLACEMENT_CHARACTER;
    const ByteReading reading = ReadByte(conversion, static_cast<unsigned char>(byte), character);
    multibyte = multibyte || reading == ByteReading::StartsLongerCharacter;
    table[byte] = character;
    if (byte < ASCII_END && character != byte) keepsAscii = false;
  }
  if (!keepsAscii) {
    iconv_close(conversion);
    return {nullptr,
            L"code page " + name + L" doesn't read ASCII bytes as ASCII" + TRY_GOOD_CODE_PAGES};
  }
  if (multibyte) return {std::make_unique<IconvCodePage>(conversion), std::wstring()};
  iconv_close(conversion);
  return {std::make_unique<SingleByteCodePage>(table), std::wstring()};
}

}  // namespace pitboard
