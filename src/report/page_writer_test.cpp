#include "report/page_writer.h"

#include <gtest/gtest.h>

#include <limits>

namespace pitboard {
namespace {

TEST(PageWriterTest, MarkupKeepsEveryByteButLineEnds) {
  PageWriter page;
  page.Put("<TR\tstyle=\"color : #FFFFFF\">\n\n");
  page.Put("a&b<c>\"\nend");
  EXPECT_EQ(page.page(), "<TR\tstyle=\"color : #FFFFFF\">\r\n\r\na&b<c>\"\r\nend");
}

TEST(PageWriterTest, LogTextIsEscaped) {
  struct Case {
    std::string_view text;
    std::string_view written;
  };
  const Case cases[] = {
      {"", ""},
      {"Alice", "Alice"},
      {"<script>alert(1)</script>", "&lt;script&gt;alert(1)&lt;/script&gt;"},
      {"Tom & \"Jerry\"", "Tom &amp; &quot;Jerry&quot;"},
      {"&amp;", "&amp;amp;"},
      {"Bob\n", "Bob\r\n"},
      {"\r\n", "\r\r\n"},
      {"'\t\xe9\x93", "'\t\xe9\x93"},
      {std::string_view("a\0<", 3), std::string_view("a\0&lt;", 6)},
  };
  for (const Case& c : cases) {
    PageWriter page;
    page.PutText(c.text);
    EXPECT_EQ(page.page(), c.written) << "text: " << c.text;
  }
}

TEST(PageWriterTest, NumbersAsPrintfWritesThem) {
  struct Case {
    int32_t value;
    std::string_view asNumber;
    std::string_view asTwoDigits;
  };
  const Case cases[] = {
      {0, "0", "00"},
      {7, "7", "07"},
      {23, "23", "23"},
      {2007, "2007", "2007"},
      {-5, "-5", "-5"},
      {-12, "-12", "-12"},
      {std::numeric_limits<int32_t>::min(), "-2147483648", "-2147483648"},
      {std::numeric_limits<int32_t>::max(), "2147483647", "2147483647"},
  };
  for (const Case& c : cases) {
    PageWriter number;
    number.PutNumber(c.value);
    EXPECT_EQ(number.page(), c.asNumber) << "value: " << c.value;
    PageWriter twoDigits;
    twoDigits.PutTwoDigits(c.value);
    EXPECT_EQ(twoDigits.page(), c.asTwoDigits) << "value: " << c.value;
  }
}

}  // namespace
}  // namespace pitboard
