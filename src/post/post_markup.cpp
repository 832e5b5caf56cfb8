/*
 * Turns a log text into plain text for each post format and ties each of these functions to its
 * format's marks. The text is first put on one line, so the escapes added afterwards never meet a
 * line break.
 */
#include "post/post_markup.h"

#include "display/name_text.h"

namespace pitboard {
namespace {

constexpr std::string_view ZERO_WIDTH_SPACE = "\xE2\x80\x8B";
// The characters CommonMark lets a backslash escape: all ASCII punctuation.
bool IsAsciiPunctuation(char c) {
  // Letters, digits, spaces and the bytes of multi-byte UTF-8 characters fall outside these four
  // ranges, so "Jürgen" gets no backslash.
  return (c >= '!' && c <= '/') || (c >= ':' && c <= '@') || (c >= '[' && c <= '`') ||
         (c >= '{' && c <= '~');
}

}  // namespace

std::string PlainText(std::string_view text) { return OneLineName(text); }

std::string MarkdownText(std::string_view text) {
  std::string escaped;
  for (const char c : PlainText(text)) {
    if (IsAsciiPunctuation(c)) escaped.push_back('\\');
    escaped.push_back(c);
  }
  return escaped;
}

std::string BBCodeText(std::string_view text) {
  std::string escaped;
  for (const char c : PlainText(text)) {
    escaped.push_back(c);
    if (c == '[') escaped.append(ZERO_WIDTH_SPACE);
  }
  return escaped;
}

const PostMarkup MARKDOWN_POST = {MarkdownText, "**", "**", "", "", "", "", "- ", true};
// The list tag numbers the items itself, so numbersItems is false.
const PostMarkup BBCODE_POST = {BBCodeText, "[b]",       "[/b]", "[list=1]\n", "[/list]\n",
                                "[list]\n", "[/list]\n", "[*]",  false};
const PostMarkup TEXT_POST = {PlainText, "", "", "", "", "", "", "- ", true};

}  // namespace pitboard
