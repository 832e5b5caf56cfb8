#include <gtest/gtest.h>

#include <string>

#include "framework/code_page.h"

namespace pitboard {
namespace {

TEST(CodePageTest, ReadsTextsByTheNamedCodePage) {
  struct Case {
    std::wstring name;
    std::string text;
    std::u32string characters;
  };
  const Case cases[] = {
      {L"WINDOWS-1251", "\xC0\xED\xED\xE0 <1>", U"\u0410\u043D\u043D\u0430 <1>"},
      {L"CP1251", "\x98", U"\uFFFD"},  // the one byte Windows-1251 leaves unassigned
      {L"CP1250", "\x8A\xED\xF8", U"\u0160\u00ED\u0159"},
      {L"windows-1252", "\x80", U"\u20AC"},
      // Shift_JIS as Japanese Windows writes it; the trail byte of "ソ" is "\".
      {L"CP932", "\x83\x5C\x83\x6A\x81\x5B A", U"\u30BD\u30CB\u30FC A"},
      {L"CP932", "\xB1\x5C", U"\uFF71\\"},       // one-byte katakana, then "\"
      {L"CP932", "a\x83", U"a\uFFFD"},           // a lead byte cut off at the end
      {L"CP932", "\x83\x20\x83\x5C", U"\uFFFD \u30BD"},  // a lead byte before a space
      // The names a Japanese user types read as CP932: "\" and "~" stay ASCII.
      {L"SHIFT_JIS", "\x83\x5C\\~", U"\u30BD\\~"},
      {L"Shift_JIS", "\x83\x5C\\~", U"\u30BD\\~"},
      {L"sjis", "\x83\x5C\\~", U"\u30BD\\~"},
      {L"SJIS", "\xB1", U"\uFF71"},
  };
  for (const Case& c : cases) {
    const OpenedCodePage opened = OpenCodePage(c.name);
    ASSERT_NE(opened.codePage, nullptr) << std::string(c.name.begin(), c.name.end());
    std::u32string characters;
    opened.codePage->Decode(c.text, characters);
    EXPECT_EQ(characters, c.characters) << c.text;
  }
}

TEST(CodePageTest, UnknownOrNotAsciiCodePageIsRefusedNamingGoodOnes) {
  for (const std::wstring name : {L"", L"NO-SUCH-CODE-PAGE", L"CP1251\u00E9", L"UTF-16", L"EBCDIC-US"}) {
    const OpenedCodePage opened = OpenCodePage(name);
    EXPECT_EQ(opened.codePage, nullptr) << std::string(name.begin(), name.end());
    // The message names code pages that can be used.
    EXPECT_NE(opened.problem.find(L"try WINDOWS-1251"), std::wstring::npos)
        << std::string(name.begin(), name.end());
  }
}

}  // namespace
}  // namespace pitboard
