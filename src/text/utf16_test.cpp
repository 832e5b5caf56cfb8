#include "text/utf16.h"

#include <gtest/gtest.h>

#include <string>

namespace pitboard {
namespace {

// `units` as bytes, little or big endian.
std::string Bytes(std::u16string_view units, bool bigEndian) {
  std::string bytes;
  for (const char16_t unit : units) {
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    bytes += bigEndian ? high : low;
    bytes += bigEndian ? low : high;
  }
  return bytes;
}

TEST(Utf16Test, DecodesToUtf8InEitherOrder) {
  struct Case {
    std::u16string_view units;
    std::string utf8;
  };
  const Case cases[] = {
      {u"{\"name\":\"Ann\"}", "{\"name\":\"Ann\"}"},
      {u"Andr\u00e9 \u4f50\u85e4", "Andr\xC3\xA9 \xE4\xBD\x90\xE8\x97\xA4"},
      {u"\U0001F600!", "\xF0\x9F\x98\x80!"},
      {u"a\xD83D", "a\xEF\xBF\xBD"},  // a high surrogate at the end
      {u"\xDE00!", "\xEF\xBF\xBD!"},  // a low one alone
      {u"\xD83D\xD83D\xDE00", "\xEF\xBF\xBD\xF0\x9F\x98\x80"},
      {u"", ""},
      // Runs of ASCII with a character that isn't in every place of a word of
      // four units: one whose low byte is ASCII (U+0141), one whose high byte
      // is (U+4100), one of 0x80 to 0xFF.
      {u"Ann \u0141ukasz Kowalski", "Ann \xC5\x81ukasz Kowalski"},
      {u"\u4100abcdefg",
       "\xE4\x84\x80"
       "abcdefg"},
      {u"abc\u00e9defgh",
       "abc\xC3\xA9"
       "defgh"},
  };
  for (const Case& c : cases) {
    for (const bool bigEndian : {false, true}) {
      std::string text = "left over";
      Utf16ToUtf8(Bytes(c.units, bigEndian), bigEndian, text);
      EXPECT_EQ(text, c.utf8) << c.utf8 << (bigEndian ? " big endian" : " little endian");
    }
  }
}

TEST(Utf16Test, AnOddLastByteIsDropped) {
  std::string text;
  Utf16ToUtf8(std::string("A\0B\0C", 5), false, text);
  EXPECT_EQ(text, "AB");
  Utf16ToUtf8(std::string("A\0B\0C\0D\0E", 9), false, text);
  EXPECT_EQ(text, "ABCD");
}

TEST(Utf16Test, ReadUtf16PairsOnlyAHighThenALowSurrogate) {
  EXPECT_EQ(ReadUtf16(0xD83D, 0xDE00).character, U'\U0001F600');
  EXPECT_EQ(ReadUtf16(0xD83D, 0xDE00).units, 2u);
  EXPECT_EQ(ReadUtf16(0xDE00, 0xD83D).units, 1u);
  EXPECT_EQ(ReadUtf16(0xD83D, 0).character, 0xD83Du);
  EXPECT_EQ(ReadUtf16(u'A', 0xDE00).character, U'A');
}

}  // namespace
}  // namespace pitboard
