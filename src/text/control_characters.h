#pragma once

#include <string>
#include <string_view>

namespace pitboard {

// Texts taken from results files (names, cars, reasons) reach pages, SVG
// titles, JSON documents and posts. One rule holds for all of them, so that a
// text stays on its line and no raw control character is written:
// - a line break or tab (U+0009..U+000D, U+0085 NEXT LINE, U+2028, U+2029) is a
//   space between words: each run of them inside the text is one space, and
//   runs at its ends are left out ("Siv\r\nTEAM" is "Siv TEAM");
// - every other control character, C0, DELETE and C1 (such as U+009B), is
//   written as U+FFFD.
// The texts are UTF-8; bytes that aren't are left to the writer.

// True when `utf8` holds a control character.
bool HasControlCharacter(std::string_view utf8);

// `utf8` by the rule above.
std::string ReplaceControlCharacters(std::string_view utf8);

}  // namespace pitboard
