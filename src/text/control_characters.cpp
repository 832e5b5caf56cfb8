/*
 * Finds control characters in UTF-8 text and rewrites them. ControlAt classifies the bytes at one
 * position, and both public functions walk the text with it: HasControlCharacter stops at the
 * first hit, while ReplaceControlCharacters builds a new string, stepping over a whole control
 * sequence or copying a single byte.
 */
#include "text/control_characters.h"

namespace pitboard {
namespace {

constexpr std::string_view REPLACEMENT = "\xEF\xBF\xBD";
constexpr unsigned char FIRST_PRINTABLE = 0x20;
constexpr unsigned char TAB = 0x09;
constexpr unsigned char CARRIAGE_RETURN = 0x0D;
constexpr unsigned char DELETE = 0x7F;
constexpr unsigned char C1_LEAD = 0xC2;  // U+0080..U+00BF
constexpr unsigned char C1_LAST = 0x9F;
constexpr unsigned char NEXT_LINE = 0x85;                // U+0085
constexpr std::string_view SEPARATOR_LEAD = "\xE2\x80";  // U+2000..U+203F
constexpr unsigned char LINE_SEPARATOR = 0xA8;           // U+2028
constexpr unsigned char PARAGRAPH_SEPARATOR = 0xA9;      // U+2029

struct Control {
  std::size_t length = 0;  // 0: no control character starts here
  bool lineBreak = false;  // a line break or tab: a space between words
};

Control ControlAt(std::string_view utf8, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
  const unsigned char first = byte(at);
  if (first < FIRST_PRINTABLE || first == DELETE) {
    return {1, first >= TAB && first <= CARRIAGE_RETURN};
  }
  // The size is tested before the second byte is read, so a 0xC2 that ends the text is no control
  // character. 0xC2 0xA0 and up are printable.
  if (first == C1_LEAD && at + 1 < utf8.size() && byte(at + 1) >= 0x80 && byte(at + 1) <= C1_LAST) {
    return {2, byte(at + 1) == NEXT_LINE};
  }
  if (utf8.substr(at).starts_with(SEPARATOR_LEAD) && at + 2 < utf8.size() &&
      (byte(at + 2) == LINE_SEPARATOR || byte(at + 2) == PARAGRAPH_SEPARATOR)) {
    return {3, true};
  }
  return {};
}

}  // namespace

bool HasControlCharacter(std::string_view utf8) {
  // Single steps can't match inside a well-formed character, as no sequence sought starts with a
  // continuation byte.
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    if (ControlAt(utf8, i).length > 0) return true;
  }
  return false;
}

std::string ReplaceControlCharacters(std::string_view utf8) {
  std::string clean;
  clean.reserve(utf8.size());
  bool gap = false;  // a line break since the last character written
  for (std::size_t i = 0; i < utf8.size();) {
    const Control control = ControlAt(utf8, i);
    if (control.lineBreak) {
      // Stays false while nothing is written, which drops leading breaks; a gap still open at the
      // end is never written. Real spaces aren't merged with it: "A\t B" gives two spaces.
      gap = !clean.empty();
      i += control.length;
      continue;
    }
    if (gap) clean.push_back(' ');
    gap = false;
    if (control.length > 0) {
      clean.append(REPLACEMENT);
      i += control.length;
    } else {
      clean.push_back(utf8[i++]);
    }
  }
  return clean;
}

}  // namespace pitboard
