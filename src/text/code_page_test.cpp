/*
 * Checks how log text in an unknown encoding becomes characters and UTF-8. A text that is
 * well-formed UTF-8 throughout is read as such; a single malformed sequence makes the whole text
 * go byte by byte through a SingleByteCodePage. DecodeLogText is tested with Windows1252() and
 * with a table built here, LogTextToUtf8 with Windows1252(), and AppendUtf8 and IsWellFormedUtf8
 * on their own at the edges of the encoding.
 */
#include "text/code_page.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>

namespace pitboard {
namespace {

// The characters of `text` as "U+XXXX" numbers, so a failure shows them.
std::string Spelled(const std::u32string& characters) {
  std::string spelled;
  // Wide enough for any 32-bit value: " U+" with eight hex digits and the terminator takes 12
  // bytes.
  char number[16];
  for (const char32_t character : characters) {
    std::snprintf(number, sizeof number, " U+%04X", static_cast<unsigned>(character));
    spelled += number;
  }
  return spelled;
}

TEST(LogTextTest, WellFormedUtf8IsUtf8AndAnyOtherTextIsWindows1252) {
  const std::string cutName = std::string(126, 'a') + "\xC3";  // "é" cut by the 127-byte field
  struct Case {
    std::string text;
    std::u32string characters;
  };
  // The fallback covers the whole text, not just the bad byte: "\xC3\xA9\xE9" begins with a valid
  // "é", yet gives three characters, U+00C3 U+00A9 U+00E9.
  const Case cases[] = {
      {"", U""},
      {"Ann <&> \"B\"\n", U"Ann <&> \"B\"\n"},
      {"\xD6rjan", U"\u00D6rjan"},                          // Latin-1 "Ö"
      {"M\xC3\xBCller", U"M\u00FCller"},                     // UTF-8, 2 bytes
      {"\xE2\x82\xAC 5", U"\u20AC 5"},                       // UTF-8, 3 bytes
      {"\xF0\x9F\x8F\x81", U"\U0001F3C1"},                   // UTF-8, 4 bytes
      {"\xF4\x8F\xBF\xBF", U"\U0010FFFF"},                   // the last character
      {cutName, std::u32string(126, U'a') + U"\u00C3"},      // incomplete at its end
      {"\xC3\xA9\xE9", U"\u00C3\u00A9\u00E9"},              // UTF-8, then a Latin-1 byte
      {"\x80\x9F", U"\u20AC\u0178"},                         // cp1252's specials
      {"\x81\x8D\x8F\x90\x9D", U"\u0081\u008D\u008F\u0090\u009D"},  // its unassigned bytes
      {"\xC0\xAF", U"\u00C0\u00AF"},                         // overlong "/"
      {"\xE0\x80\xAF", U"\u00E0\u20AC\u00AF"},               // overlong "/" in 3 bytes
      {"\xF0\x80\x80\xAF", U"\u00F0\u20AC\u20AC\u00AF"},     // overlong "/" in 4 bytes
      {"\xED\xA0\x80", U"\u00ED\u00A0\u20AC"},               // a surrogate
      {"\xF4\x90\x80\x80", U"\u00F4\u0090\u20AC\u20AC"},     // above U+10FFFF
      {"\xC3", U"\u00C3"},                                   // a lone lead byte
      {"\xBF", U"\u00BF"},                                   // a lone continuation byte
  };
  for (const Case& c : cases) {
    // Starts non-empty to pin down that decoding appends and keeps what the string held.
    std::u32string characters = U"x";
    DecodeLogText(c.text, Windows1252(), characters);
    EXPECT_EQ(Spelled(characters), Spelled(U"x" + c.characters)) << "text: " << c.text;
  }
}

TEST(LogTextTest, UnreadableBytesGiveTheReplacementCharacter) {
  SingleByteCodePage::Table table{};
  for (char32_t byte = 0; byte < 0x80; ++byte) table[byte] = byte;
  for (std::size_t byte = 0x80; byte < table.size(); ++byte) table[byte] = REPLACEMENT_CHARACTER;
  table[0xC0] = U'\u0410';
  const SingleByteCodePage cyrillicA(table);
  std::u32string characters;
  // 0xC0 and 0xFF never occur in UTF-8, so the table is used: 0xC0 gives U+0410, "-" maps to
  // itself and 0xFF gives U+FFFD.
  DecodeLogText("\xC0-\xFF", cyrillicA, characters);
  EXPECT_EQ(characters, U"\u0410-\uFFFD");
}

TEST(LogTextTest, TextAsUtf8) {
  struct Case {
    std::string text;
    std::string utf8;
  };
  const Case cases[] = {
      {"Plain", "Plain"},
      {"M\xC3\xBCller \xF0\x9F\x8F\x81", "M\xC3\xBCller \xF0\x9F\x8F\x81"},
      {"\xD6rjan \x80", "\xC3\x96rjan \xE2\x82\xAC"},
      {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
  };
  for (const Case& c : cases) EXPECT_EQ(LogTextToUtf8(c.text, Windows1252()), c.utf8) << c.text;

  std::string bytes;
  // Both sides of each length boundary, then the last character. The view leaves out the literal's
  // terminating zero, which a loop over the array itself would visit.
  for (const char32_t character : std::u32string_view(U"\u007F\u0080\u07FF\u0800\uFFFF\U00010000\U0010FFFF")) {
    AppendUtf8(character, bytes);
  }
  EXPECT_EQ(bytes, "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\xF0\x90\x80\x80"
                   "\xF4\x8F\xBF\xBF");
}

TEST(LogTextTest, WellFormedUtf8) {
  EXPECT_TRUE(IsWellFormedUtf8(""));
  EXPECT_TRUE(IsWellFormedUtf8("a\xC2\x80\xEF\xBF\xBF\xF0\x90\x80\x80"));
  EXPECT_FALSE(IsWellFormedUtf8("a\xC2"));
  // Overlong: 0xC1 0xBF spells U+007F, which fits one byte.
  EXPECT_FALSE(IsWellFormedUtf8("\xC1\xBF"));
  // Spells U+DFFF, the last surrogate.
  EXPECT_FALSE(IsWellFormedUtf8("\xED\xBF\xBF"));
  // Spells U+140000, beyond U+10FFFF.
  EXPECT_FALSE(IsWellFormedUtf8("\xF5\x80\x80\x80"));
}

}  // namespace
}  // namespace pitboard
