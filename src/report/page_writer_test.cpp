#include "report/page_writer.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "report/page_in_memory.h"

namespace pitboard {
namespace {

TEST(PageWriterTest, MarkupKeepsEveryByteButLineEnds) {
  const std::string page = WrittenPage([](PageWriter& page) {
    page.Put("<TR\tstyle=\"color : #FFFFFF\">\n\n");
    page.Put("a&b<c>\"\nend");
  });
  EXPECT_EQ(page, "<TR\tstyle=\"color : #FFFFFF\">\r\n\r\na&b<c>\"\r\nend");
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
    EXPECT_EQ(WrittenPage([&](PageWriter& page) { page.PutText(c.text); }), c.written)
        << "text: " << c.text;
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
    EXPECT_EQ(WrittenPage([&](PageWriter& page) { page.PutNumber(c.value); }), c.asNumber)
        << "value: " << c.value;
    EXPECT_EQ(WrittenPage([&](PageWriter& page) { page.PutTwoDigits(c.value); }), c.asTwoDigits)
        << "value: " << c.value;
  }
}

// Keeps what it is given, one entry a write; fails every write from `failAt` on.
class RecordingSink : public PageSink {
 public:
  explicit RecordingSink(std::size_t failAt = std::numeric_limits<std::size_t>::max())
      : m_failAt(failAt) {}

  bool Write(std::string_view bytes) override {
    writes.emplace_back(bytes);
    return writes.size() <= m_failAt;
  }
  bool Commit() override { return true; }

  std::string Joined() const {
    std::string joined;
    for (const std::string& bytes : writes) joined += bytes;
    return joined;
  }

  std::vector<std::string> writes;

 private:
  std::size_t m_failAt;
};

// Puts the same mix of pieces, several buffers' worth, into `page`.
void PutManyRows(PageWriter& page) {
  for (int row = 0; row < 20000; ++row) {
    page.Put("<TR>\n");
    page.PutText("A<b>&\"c\"\n");
    page.PutNumber(row);
    page.PutTwoDigits(row % 10);
    page.PutBytes("</TR>\r\n");
  }
}

// The page goes out in pieces of about BUFFER_BYTES, and nothing stays behind.
TEST(PageWriterTest, PageGoesToTheSinkInPiecesOfAboutTheBufferSize) {
  std::string expected;
  for (int row = 0; row < 20000; ++row) {
    expected += "<TR>\r\nA&lt;b&gt;&amp;&quot;c&quot;\r\n" + std::to_string(row) + "0" +
                std::to_string(row % 10) + "</TR>\r\n";
  }

  RecordingSink sink;
  PageWriter streamed(sink);
  PutManyRows(streamed);
  ASSERT_TRUE(streamed.Flush());

  ASSERT_GT(sink.writes.size(), 2u);
  for (const std::string& bytes : sink.writes) {
    EXPECT_LE(bytes.size(), PageWriter::BUFFER_BYTES + 64);
  }
  EXPECT_EQ(sink.Joined(), expected);
  ASSERT_TRUE(streamed.Flush());
  EXPECT_EQ(sink.Joined(), expected);
}

TEST(PageWriterTest, FailedWriteFailsThePageAndStopsWriting) {
  RecordingSink sink(/*failAt=*/1);
  PageWriter page(sink);
  PutManyRows(page);
  EXPECT_FALSE(page.Flush());
  EXPECT_EQ(sink.writes.size(), 2u);
  page.Put("more");
  EXPECT_FALSE(page.Flush());
  EXPECT_EQ(sink.writes.size(), 2u);
}

}  // namespace
}  // namespace pitboard
