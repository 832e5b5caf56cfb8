/*
 * Runs one table of names through the three text functions, so each row shows how the formats
 * differ for the same input. Names without special characters must come out unchanged in all
 * three.
 */
#include "post/post_markup.h"

#include <gtest/gtest.h>

namespace pitboard {
namespace {

TEST(PostMarkupTest, LogTextsStayPlainTextInEachFormat) {
  // Some literals are split after "\x8B" because a hex escape takes in every hex digit that
  // follows, such as the "b" of "b]". In the row with "\x1b", the tab and the escape character
  // each read as a space, leaving "[31m" as visible text.
  const struct {
    std::string_view text;
    std::string_view markdown;
    std::string_view bbcode;
    std::string_view plain;
  } cases[] = {
      {"Jacky Martens", "Jacky Martens", "Jacky Martens", "Jacky Martens"},
      {"*bold* _x_", "\\*bold\\* \\_x\\_", "*bold* _x_", "*bold* _x_"},
      {"[b]x[/b]", "\\[b\\]x\\[\\/b\\]",
       "[\xE2\x80\x8B"
       "b]x[\xE2\x80\x8B/b]",
       "[b]x[/b]"},
      {"[url=http://x]", "\\[url\\=http\\:\\/\\/x\\]", "[\xE2\x80\x8Burl=http://x]",
       "[url=http://x]"},
      {"<script>", "\\<script\\>", "<script>", "<script>"},
      {"`a` ~b~ |c| #1 >q", "\\`a\\` \\~b\\~ \\|c\\| \\#1 \\>q", "`a` ~b~ |c| #1 >q",
       "`a` ~b~ |c| #1 >q"},
      {"back\\slash &amp;", "back\\\\slash \\&amp\\;", "back\\slash &amp;", "back\\slash &amp;"},
      {"J\xC3\xBCrgen", "J\xC3\xBCrgen", "J\xC3\xBCrgen", "J\xC3\xBCrgen"},
      {"tab\there\x1b[31m", "tab here \\[31m",
       "tab here [\xE2\x80\x8B"
       "31m",
       "tab here [31m"},
      // A name holding a line break once read "SivTEAMname" in a post.
      {"Siv\r\nTEAMname\n", "Siv TEAMname", "Siv TEAMname", "Siv TEAMname"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MarkdownText(c.text), c.markdown) << c.text;
    EXPECT_EQ(BBCodeText(c.text), c.bbcode) << c.text;
    EXPECT_EQ(PlainText(c.text), c.plain) << c.text;
  }
}

}  // namespace
}  // namespace pitboard
