#pragma once

#include <string>
#include <string_view>

namespace pitboard {

// How a post is marked up in one format, and how a text from a log is kept
// plain text in it.
struct PostMarkup {
  std::string (*plain)(std::string_view text);  // a log text, as text and nothing more
  std::string_view boldOpen, boldClose;
  std::string_view numberedOpen, numberedClose;  // around a numbered list
  std::string_view bulletOpen, bulletClose;      // around a list of points
  std::string_view bullet;                       // before each point
  bool numbersItems;  // "1. " before each item of a numbered list; else the bullet
};

// Markdown as chat programs show it (no tables): bold, "1." and "-" lists.
// A log text has a backslash before every ASCII punctuation character, the
// escape every Markdown reader takes, so "*bold*" or "<script>" stays text.
extern const PostMarkup MARKDOWN_POST;
// BBCode as forum software reads it: [b], [list=1], [list], [*]. A log text
// has a zero-width space (U+200B) after every "[", so no forum reads "[b]" or
// "[url=...]" in a name as a tag, and it still shows as written.
extern const PostMarkup BBCODE_POST;
// Plain text, numbered and "-" lists.
extern const PostMarkup TEXT_POST;

// A log text on one line (OneLineName): a line break inside it reads as a space.
std::string PlainText(std::string_view text);
std::string MarkdownText(std::string_view text);
std::string BBCodeText(std::string_view text);

}  // namespace pitboard
