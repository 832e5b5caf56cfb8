/*
 * Checks Utf8ToWide and WideToUtf8 against each other, first on a table of known pairs read in
 * both directions, then on byte strings built in loops, where only the return to the same bytes is
 * asserted.
 */
#include "framework/wide_text.h"

#include <gtest/gtest.h>

#include <string>

namespace pitboard {
namespace {

TEST(WideTextTest, DecodesUtf8AndEscapesEveryInvalidByte) {
  struct Case {
    std::string bytes;
    std::wstring wide;
  };
  // The last row splits its literals because a hex escape would take the following "b" as one more
  // digit.
  const Case cases[] = {
      {"", L""},
      {"race.txt", L"race.txt"},
      {"\xC3\x96sterreich", L"\u00D6sterreich"},
      {"\xE2\x82\xAC", L"\u20AC"},
      {"\xF0\x9F\x8F\x81", L"\U0001F3C1"},
      {"\xD6sterreich", L"\xDCD6sterreich"},              // Latin-1 byte
      {"\xC0\xAF", L"\xDCC0\xDCAF"},                      // overlong "/"
      {"\xED\xA0\x80", L"\xDCED\xDCA0\xDC80"},            // an encoded surrogate
      {"\xF4\x90\x80\x80", L"\xDCF4\xDC90\xDC80\xDC80"},  // beyond U+10FFFF
      {"\xE2\x82", L"\xDCE2\xDC82"},                      // cut short
      {"a\xFF"
       "b",
       L"a\xDCFF"
       L"b"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utf8ToWide(c.bytes), c.wide) << '"' << c.bytes << '"';
    EXPECT_EQ(WideToUtf8(c.wide), c.bytes) << '"' << c.bytes << '"';
  }
}

TEST(WideTextTest, AnyByteStringSurvivesTheRoundTrip) {
  std::string all;
  // In rising order no lead byte is followed by a continuation byte, so everything from 0x80 up
  // takes the escape path.
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(WideToUtf8(Utf8ToWide(all)), all);
  // Every pair and triple of bytes from the interesting ranges.
  const unsigned char probes[] = {0x41, 0x7F, 0x80, 0xBF, 0xC0, 0xC2, 0xDF,
                                  0xE0, 0xED, 0xEF, 0xF0, 0xF4, 0xF5, 0xFF};
  // The triples mix valid sequences, such as E0 BF 80, with near misses such as the overlong E0 80
  // 80; F0 and F4 are always cut short.
  for (unsigned char a : probes) {
    for (unsigned char b : probes) {
      for (unsigned char c : probes) {
        const std::string bytes = {static_cast<char>(a), static_cast<char>(b),
                                   static_cast<char>(c)};
        EXPECT_EQ(WideToUtf8(Utf8ToWide(bytes)), bytes)
            << std::hex << int{a} << ' ' << int{b} << ' ' << int{c};
      }
    }
  }
}

}  // namespace
}  // namespace pitboard
