#pragma once

#include <string>
#include <string_view>

namespace pitboard {

// Texts taken from results files (names, cars, reasons) reach pages, SVG
// titles, JSON documents and posts. One rule holds for all of them: a control
// character, that is C0 (U+0000..U+001F, tab and line ends included), DELETE,
// C1 (U+0080..U+009F, such as U+0085 and U+009B) and the line and paragraph
// separators U+2028 and U+2029, is written as U+FFFD. The texts are UTF-8;
// bytes that aren't are left to the writer.

// True when `utf8` holds a control character.
bool HasControlCharacter(std::string_view utf8);

// `utf8` with each control character replaced by U+FFFD.
std::string ReplaceControlCharacters(std::string_view utf8);

}  // namespace pitboard
