/*
 * Checks the page head, the date line and the page end by writing each to memory through
 * WrittenPage. The first test also covers SelectPalette, since the head's colours and title both
 * depend on the game name. Expected lines end in "\r\n", as the finished page does.
 */
#include "report/page_frame.h"

#include <gtest/gtest.h>

#include <string>

#include "model/result_model.h"
#include "report/page_in_memory.h"
#include "report/palette.h"

namespace pitboard {
namespace {

TEST(PageFrameTest, PaletteAndTitleFollowTheGame) {
  struct Case {
    std::string_view gameName;
    const char* pageBackground;
    const char* headingColor;
    const char* tableColor;
    const char* cellColor;
    const char* cutLapColor;
    const char* bestLapColor;
    std::string_view title;  // the lines between the H1 opening and "</H1>"
  };
  // "GT Legends, not GTR" gets the GTR colours and title, so GTR wins when both names occur. The
  // lower-case name matches neither, so case counts. Unrecognized names share the GT Legends
  // colours but get no title.
  const Case cases[] = {
      {"GTR 2\n", "B70000", "FFFFFF", "DDDDDD", "000000", "999999", "DDDD00",
       "\tGTR EXPORTED STANDINGS\r\n"},
      {"GT Legends\n", "1D3541", "F57921", "FFFFFF", "3299D6", "BBBBBB", "FFFF00",
       "\tGT Legend EXPORTED STANDINGS\r\n"},
      {"GT Legends, not GTR", "B70000", "FFFFFF", "DDDDDD", "000000", "999999", "DDDD00",
       "\tGTR EXPORTED STANDINGS\r\n"},
      {"rFactor\n", "1D3541", "F57921", "FFFFFF", "3299D6", "BBBBBB", "FFFF00", ""},
      {"", "1D3541", "F57921", "FFFFFF", "3299D6", "BBBBBB", "FFFF00", ""},
      {"gtr gt legends", "1D3541", "F57921", "FFFFFF", "3299D6", "BBBBBB", "FFFF00", ""},
  };
  for (const Case& c : cases) {
    const Palette palette = SelectPalette(c.gameName);
    // Compares the characters; EXPECT_EQ on these pointers would compare addresses.
    EXPECT_STREQ(palette.pageBackground, c.pageBackground) << c.gameName;
    EXPECT_STREQ(palette.headingColor, c.headingColor) << c.gameName;
    EXPECT_STREQ(palette.tableColor, c.tableColor) << c.gameName;
    EXPECT_STREQ(palette.cellColor, c.cellColor) << c.gameName;
    EXPECT_STREQ(palette.cutLapColor, c.cutLapColor) << c.gameName;
    EXPECT_STREQ(palette.bestLapColor, c.bestLapColor) << c.gameName;

    // The remaining fields stay zeroed, so the track and date lines are empty here.
    SessionHeader header{};
    StoreText(header.gameName, c.gameName);
    const std::string page =
        WrittenPage([&](PageWriter& writer) { WritePageHead(writer, palette, header); });
    const std::string h1 = std::string("<H1 style=\"color : #") + c.headingColor + "\">\r\n";
    const std::string expected = h1 + std::string(c.title) + "</H1>\r\n";
    // Looks for the H1 element alone, from its opening to its closing tag, so an extra or missing
    // title line fails while the rest of the head is left unchecked.
    EXPECT_NE(page.find(expected), std::string::npos) << c.gameName << "\n" << page;
  }
}

TEST(PageFrameTest, DateLine) {
  struct Case {
    std::string_view sessionDate;
    std::string_view line;
  };
  // Leading blanks, a plus sign and trailing letters don't spoil a number, as " 2007/ +1/\t23x"
  // shows. 99999999999 is too large for int32_t and ends in 47, which is what the largest value,
  // 2147483647, leaves after % 100. A lone "-" is no number, so that date is printed as it stands.
  // "23.01.2007\n" is a single piece and keeps its own line break, which gives two breaks in a
  // row.
  const Case cases[] = {
      {"2007/01/23", "\tDate: 01/23/07\r\n"},
      {"1999/12/31", "\tDate: 12/31/99\r\n"},
      {"2000/1/2", "\tDate: 01/02/00\r\n"},
      {"7/3/4", "\tDate: 03/04/07\r\n"},
      {"2007/01/23\n", "\tDate: 01/23/07\r\n"},
      {"//2007//01/23/", "\tDate: 01/23/07\r\n"},
      {" 2007/ +1/\t23x", "\tDate: 01/23/07\r\n"},
      {"2007/01/23/99", "\tDate: 01/23/07\r\n"},
      {"-2007/01/23", "\tDate: 01/23/-7\r\n"},
      {"99999999999/123/-4", "\tDate: 123/-4/47\r\n"},
      // Anything else is shown as it was read.
      {"", "\tDate: \r\n"},
      {"2007/01", "\tDate: 2007/01\r\n"},
      {"2007//01//", "\tDate: 2007//01//\r\n"},
      {"2007/Jan/23", "\tDate: 2007/Jan/23\r\n"},
      {"2007/-/23", "\tDate: 2007/-/23\r\n"},
      {"23.01.2007\n", "\tDate: 23.01.2007\r\n\r\n"},
      {"<b>/1/2&", "\tDate: &lt;b&gt;/1/2&amp;\r\n"},
  };
  for (const Case& c : cases) {
    const std::string page =
        WrittenPage([&](PageWriter& writer) { WriteDateLine(writer, c.sessionDate); });
    EXPECT_EQ(page, c.line) << "date: " << c.sessionDate;
  }
}

// The closing tags need no palette or header, so the whole output can be compared.
TEST(PageFrameTest, PageEnd) {
  const std::string page = WrittenPage([&](PageWriter& writer) { WritePageEnd(writer); });
  EXPECT_EQ(page, "</BODY>\r\n</HTML>\r\n");
}

}  // namespace
}  // namespace pitboard
