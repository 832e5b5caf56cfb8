/*
 * Checks the bytes HtmlWriter produces, mostly through a sink that keeps the page in memory. Table
 * cases cover escaping and rounding; a sink that refuses writes covers failures. Since the writer
 * buffers, each test has to call Flush before it looks at what the sink received.
 */
#include "site/html_writer.h"

#include <gtest/gtest.h>

#include <string>

#include "report/page_in_memory.h"

namespace pitboard {
namespace {

// Takes a plain function pointer, so the lambdas passed in can't capture anything.
std::string Written(void (*write)(HtmlWriter&)) {
  PageInMemory sink;
  HtmlWriter out(sink);
  write(out);
  EXPECT_TRUE(out.Flush());
  return sink.bytes();
}

TEST(HtmlWriterTest, TextIsEscapedAndMarkupKept) {
  struct Case {
    std::string_view text;
    std::string_view written;
  };
  const Case cases[] = {
      {"", ""},
      {"Anna Berg", "Anna Berg"},
      {"<script>alert('x')</script>", "&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt;"},
      {"Tom & \"Jerry\"", "Tom &amp; &quot;Jerry&quot;"},
      {"&amp;", "&amp;amp;"},
      {"MOT\xC3\x96RHEAD \xE6\x97\xA5\xE6\x9C\xAC", "MOT\xC3\x96RHEAD \xE6\x97\xA5\xE6\x9C\xAC"},
      // A text from a file gets no control character through, not even as an
      // SVG <title> or attribute: a line break is a space, any other U+FFFD.
      {"a\nb\x1B\xC2\x85<", "a b\xEF\xBF\xBD &lt;"},
  };
  for (const Case& c : cases) {
    PageInMemory sink;
    HtmlWriter out(sink);
    // The same text goes into an attribute and into content, as both must be escaped alike.
    out.Element("<td title=\"", c.text, "\">");
    out.Text(c.text);
    ASSERT_TRUE(out.Flush());
    EXPECT_EQ(sink.bytes(),
              "<td title=\"" + std::string(c.written) + "\">" + std::string(c.written))
        << c.text;
  }
}

TEST(HtmlWriterTest, NumbersAndTenths) {
  EXPECT_EQ(Written([](HtmlWriter& out) {
              out.Number(0);
              out.Markup(" ");
              out.Number(-42);
              out.Markup(" ");
              // This is 2^53 + 1, which a double can't hold: a detour through floating point would
              // change the last digit.
              out.Number(9007199254740993);
            }),
            "0 -42 9007199254740993");
  struct Case {
    double value;
    std::string_view written;
  };
  const Case cases[] = {{0, "0"},      {12, "12"},      {12.5, "12.5"},
                        {12.04, "12"}, {12.06, "12.1"}, {-0.5, "-0.5"},
                        {-3, "-3"},    {0.04, "0"},     {999.96, "1000"}};
  for (const Case& c : cases) {
    PageInMemory sink;
    HtmlWriter out(sink);
    out.Tenths(c.value);
    ASSERT_TRUE(out.Flush());
    EXPECT_EQ(sink.bytes(), c.written) << c.value;
  }
}

// A sink that takes a number of writes and fails the rest.
class FailingSink : public PageSink {
 public:
  explicit FailingSink(int writesTaken) : m_writesLeft(writesTaken) {}
  bool Write(std::string_view bytes) override {
    // Counts refused bytes too, so the test can tell how much the writer tried to send after the
    // failure.
    written += bytes.size();
    return m_writesLeft-- > 0;
  }
  bool Commit() override { return true; }
  std::size_t written = 0;

 private:
  int m_writesLeft;
};

// A row is 1000 bytes and the limit 65536, so the buffer is passed on after 66 rows, as 66000
// bytes. 200 rows make three such pieces and two rows left for the last Flush.
TEST(HtmlWriterTest, LargePagesPassThroughInPiecesAndAFailedWriteIsReported) {
  const std::string row(1000, 'x');
  PageInMemory whole;
  FailingSink failing(1);
  {
    HtmlWriter out(whole);
    HtmlWriter doomed(failing);
    for (int k = 0; k < 200; ++k) {
      out.Markup(row);
      doomed.Markup(row);
    }
    EXPECT_TRUE(out.Flush());
    EXPECT_FALSE(doomed.Flush());
    // The buffer is empty by now, yet the answer stays false: the failure is remembered and not
    // judged anew by each Flush.
    EXPECT_FALSE(doomed.Flush());
  }
  EXPECT_EQ(whole.bytes().size(), 200 * row.size());
  // Nothing more goes to a sink after a write failed.
  const std::size_t piece = (HtmlWriter::BUFFER_BYTES / row.size() + 1) * row.size();
  // Two pieces: the first was taken, the second refused. The later rows were dropped without a
  // call to the sink.
  EXPECT_EQ(failing.written, 2 * piece);
}

}  // namespace
}  // namespace pitboard
