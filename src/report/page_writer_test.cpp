/*
 * Checks byte for byte what markup, log texts and numbers become on the page, and how a page is
 * streamed to a sink. The table-driven tests compare the whole output of each case, so a stray or
 * missing byte fails them. The streaming tests put one fixed mix of rows through a sink that
 * records its writes, first with every write succeeding, then with one that fails.
 */
#include "report/page_writer.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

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
  // A lone "\r" is kept and only "\n" is replaced, so a text ending in CR LF comes out with two
  // "\r". The text with a NUL needs its length given, or the view would end before "<". The last
  // case is U+10FFFF, the widest reference a character can need: seven digits, ten bytes in all.
  const Case cases[] = {
      {"", ""},
      {"Alice", "Alice"},
      {"<script>alert(1)</script>", "&lt;script&gt;alert(1)&lt;/script&gt;"},
      {"Tom & \"Jerry\"", "Tom &amp; &quot;Jerry&quot;"},
      {"&amp;", "&amp;amp;"},
      {"Bob\n", "Bob\r\n"},
      {"\r\n", "\r\r\n"},
      {std::string_view("a\0<", 3), std::string_view("a\0&lt;", 6)},
      // Characters from U+0080 up become decimal references, whatever the bytes.
      {"'\t\xe9\x93", "'\t&#233;&#8220;"},
      {"<\xD6rjan>", "&lt;&#214;rjan&gt;"},
      {"M\xC3\xBCller & Co\n", "M&#252;ller &amp; Co\r\n"},
      {"\xE2\x82\xAC\xF0\x9F\x8F\x81", "&#8364;&#127937;"},
      {"\x80\x9F\x81 \"", "&#8364;&#376;&#129; &quot;"},
      {"\xF4\x8F\xBF\xBF", "&#1114111;"},
  };
  for (const Case& c : cases) {
    PageWriter page;
    page.PutText(c.text);
    EXPECT_EQ(page.page(), c.written) << "text: " << c.text;
  }
}

// A code page of two bytes a character: 0x81 and the byte after it give
// U+3000 plus that byte, as a lead and a trail byte of a multibyte code page.
class PairCodePage : public CodePage {
 public:
  void Decode(std::string_view text, std::u32string& characters) const override {
    for (std::size_t k = 0; k < text.size(); ++k) {
      // The lead byte takes the next byte with it through ++k, so that byte is never looked at by
      // itself. A 0x81 that ends the text has no partner and becomes U+FFFD.
      if (text[k] == '\x81' && k + 1 < text.size()) {
        characters.push_back(U'\u3000' + static_cast<unsigned char>(text[++k]));
      } else {
        characters.push_back(static_cast<unsigned char>(text[k]) < 0x80 ? text[k] : U'\uFFFD');
      }
    }
  }
};

TEST(PageWriterTest, TextIsDecodedBeforeItIsEscaped) {
  const PairCodePage pairs;
  PageWriter page(pairs);
  // "<" is 0x3C, so the first pair is U+3000 + 0x3C = U+303C, decimal 12348. Escaping before
  // decoding would turn that trail byte into "&lt;" and break the pair.
  page.PutText("a\x81<\x81\\\x81");  // the trail bytes "<" and "\" belong to characters
  page.PutText(" <b\xC3\xA9>");         // UTF-8 is read as UTF-8 whatever the code page
  EXPECT_EQ(page.page(), "a&#12348;&#12380;&#65533; &lt;b&#233;&gt;");
}

TEST(PageWriterTest, NumbersAsPrintfWritesThem) {
  struct Case {
    int32_t value;
    std::string_view asNumber;
    std::string_view asTwoDigits;
  };
  // Only 0 to 9 get a leading zero. The sign counts towards the width of "%02d", so -5 stays "-5",
  // and longer numbers are never cut.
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

// Keeps what it is given, one entry a write; fails every write from `failAt` on.
class RecordingSink : public PageSink {
 public:
  explicit RecordingSink(std::size_t failAt = std::numeric_limits<std::size_t>::max())
      : failAt_(failAt) {}

  bool Write(std::string_view bytes) override {
    // Recorded before the result is decided, so a failing write is in the list too: with failAt 1
    // the first write succeeds and the second is kept but reported as failed.
    writes.emplace_back(bytes);
    return writes.size() <= failAt_;
  }
  bool Commit() override { return true; }

  std::string Joined() const {
    std::string joined;
    for (const std::string& bytes : writes) joined += bytes;
    return joined;
  }

  std::vector<std::string> writes;

 private:
  std::size_t failAt_;
};

// Puts the same mix of pieces, several buffers' worth, into `page`.
void PutManyRows(PageWriter& page) {
  page.Reserve(10 * PageWriter::BUFFER_BYTES);
  // A row takes 45 bytes plus the digits of its number, so 20000 rows come to nearly 1 MB, about
  // thirty buffers. The running number makes every row different, so a lost or repeated block
  // can't go unnoticed.
  for (int row = 0; row < 20000; ++row) {
    page.Put("<TR>\n");
    page.PutText("A<b>&\"c\"\n");
    page.PutNumber(row);
    page.PutTwoDigits(row % 10);
    page.PutBytes("</TR>\r\n");
  }
}

TEST(PageWriterTest, StreamedPageHasTheBytesOfThePageHeldInMemory) {
  PageWriter whole;
  PutManyRows(whole);

  RecordingSink sink;
  PageWriter streamed(sink);
  PutManyRows(streamed);
  // The longest piece of a row is the escaped text, 30 bytes, so 64 is ample slack over a full
  // buffer.
  EXPECT_LE(streamed.page().size(), PageWriter::BUFFER_BYTES + 64);
  ASSERT_TRUE(streamed.Flush());

  // With several writes the comparison below also covers the seams between blocks, where pieces
  // are split.
  ASSERT_GT(sink.writes.size(), 2u);
  for (const std::string& bytes : sink.writes) {
    EXPECT_LE(bytes.size(), PageWriter::BUFFER_BYTES + 64);
  }
  EXPECT_EQ(sink.Joined(), whole.page());
  EXPECT_TRUE(streamed.page().empty());
}

TEST(PageWriterTest, FailedWriteFailsThePageAndStopsWriting) {
  RecordingSink sink(/*failAt=*/1);
  PageWriter page(sink);
  PutManyRows(page);
  EXPECT_FALSE(page.Flush());
  // One write that succeeded and one that failed: once a write fails, Send no longer calls the
  // sink, although many more blocks follow.
  EXPECT_EQ(sink.writes.size(), 2u);
  page.Put("more");
  EXPECT_FALSE(page.Flush());
  EXPECT_EQ(sink.writes.size(), 2u);
}

}  // namespace
}  // namespace pitboard
