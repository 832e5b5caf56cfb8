#pragma once

#include <array>
#include <string>
#include <string_view>

namespace pitboard {

// What a byte a code page can't read becomes.
inline constexpr char32_t REPLACEMENT_CHARACTER = U'\uFFFD';

// How a log text that isn't UTF-8 becomes characters. A code page reads every
// byte below 0x80 as the character of that value.
class CodePage {
 public:
  virtual ~CodePage() = default;

  // Appends the characters of `text` to `characters`; each byte that can't be
  // read gives REPLACEMENT_CHARACTER.
  virtual void Decode(std::string_view text, std::u32string& characters) const = 0;
};

// A code page of one byte a character, read through a table of 256 characters.
class SingleByteCodePage final : public CodePage {
 public:
  using Table = std::array<char32_t, 256>;

  explicit SingleByteCodePage(const Table& table) : m_table(table) {}

  void Decode(std::string_view text, std::u32string& characters) const override;

 private:
  Table m_table;
};

// Windows-1252, built in; its unassigned bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D
// give the character of the same value, as browsers read them.
const CodePage& Windows1252();

// True when `text` is well-formed UTF-8 throughout: no overlong form, no
// surrogate, nothing above U+10FFFF, no incomplete sequence, not even at its end.
bool IsWellFormedUtf8(std::string_view text);

// Appends the characters of a log text to `characters`: read as UTF-8 when it is
// well-formed UTF-8 throughout, otherwise as a whole by `fallback`.
void DecodeLogText(std::string_view text, const CodePage& fallback, std::u32string& characters);

// Appends `character` (up to U+10FFFF, not a surrogate) to `bytes` as UTF-8.
void AppendUtf8(char32_t character, std::string& bytes);

// A log text as UTF-8 bytes: its characters as DecodeLogText reads them.
std::string LogTextToUtf8(std::string_view text, const CodePage& fallback);

}  // namespace pitboard
