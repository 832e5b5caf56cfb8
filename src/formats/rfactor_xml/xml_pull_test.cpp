#include "formats/rfactor_xml/xml_pull.h"

#include <gtest/gtest.h>

#include <string>

namespace pitboard {
namespace {

// Every token of `bytes`: "<a>" a Start, "</a>" an End, 'text' a Text, [text]
// a CDATA section's.
std::string Trace(std::string_view bytes) {
  XmlPull xml(bytes);
  std::string trace;
  for (XmlPull::Token token = xml.Next(); token != XmlPull::Token::Done; token = xml.Next()) {
    switch (token) {
      case XmlPull::Token::Start:
        trace.append("<").append(xml.Name()).append(">");
        break;
      case XmlPull::Token::End:
        trace.append("</").append(xml.Name()).append(">");
        break;
      case XmlPull::Token::Text:
        trace.append(xml.IsLiteral() ? "[" : "'")
            .append(xml.RawText())
            .append(xml.IsLiteral() ? "]" : "'");
        break;
      case XmlPull::Token::Done:
        break;
    }
  }
  return trace;
}

TEST(XmlPullTest, ReadsMessyDocumentsBalancedAndWhole) {
  struct Case {
    std::string bytes;
    std::string trace;
  };
  const Case cases[] = {
      {"<a x=\"1\"><b>t</b><c/></a>", "<a><b>'t'</b><c></c></a>"},
      // A "<" that starts no markup is text, with the rest of the text.
      {"<n>a < b <= c <3</n>", "<n>'a < b <= c <3'</n>"},
      {"<n><<Joe>></n>", "<n>'<'<Joe>'>'</Joe></n>"},
      {"<n>x<</n>", "<n>'x<'</n>"},
      // Bytes after the root, or a second root.
      {"<a>t</a>\r\n\x1A", "<a>'t'</a>"},
      {"<a/>junk<", "<a></a>"},
      {"<a/><b>t</b>", "<a></a><b>'t'</b>"},
      // The end of the bytes closes what is open; a tag cut off is dropped.
      {"<a><b>te", "<a><b>'te'</b></a>"},
      {"<a><b x=\"1", "<a></a>"},
      {"<a><b x=", "<a></a>"},
      {"<a></b", "<a></a>"},
      {"<a><!-- never closed", "<a></a>"},
      {"<a><![CDATA[never closed", "<a></a>"},
      // An end tag closes the elements inside it; one of no open element is ignored.
      {"<a><b><c>x</b>y</a>", "<a><b><c>'x'</c></b>'y'</a>"},
      {"<a></z>t</a>", "<a>'t'</a>"},
      {"</a><a>t</a>", "<a>'t'</a>"},
      // A tag left open ends at the next markup.
      {"<a><b x='1'<c>t</c></a>", "<a><b><c>'t'</c></b></a>"},
      // Declarations, comments and instructions are skipped unread.
      {"<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<!DOCTYPE rF [\r\n"
       "<!ENTITY rFEnt \"rFactor > Entity\">\r\n<!-- ']' -->\r\n]>\r\n<a>&rFEnt;</a>",
       "<a>'&rFEnt;'</a>"},
      {"<!DOCTYPE a SYSTEM \"file:///etc/passwd\"><a>&xxe;</a>", "<a>'&xxe;'</a>"},
      {"<a><!-- <b>t</b> --><?pi <c>?><!ELEMENT x></a>", "<a></a>"},
      {"<a><![CDATA[<b>&amp;]]>x</a>", "<a>[<b>&amp;]'x'</a>"},
      // Text outside the root is dropped.
      {"text<a>t</a>text", "<a>'t'</a>"},
      {std::string("<a>x\0y</a>", 10), std::string("<a>'x\0y'</a>", 12)},
      {"", ""},
      {"<", ""},
      {"<a", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Trace(c.bytes), c.trace) << c.bytes;
  }
}

TEST(XmlPullTest, AttributesAsWritten) {
  XmlPull xml("<Lap num=\"1\" et='41.2' pit=1 s1 = \"3&amp;\" flag f2=\"\"/>");
  ASSERT_EQ(xml.Next(), XmlPull::Token::Start);
  EXPECT_EQ(xml.Name(), "Lap");
  EXPECT_EQ(xml.AttributeValue("num"), "1");
  EXPECT_EQ(xml.AttributeValue("et"), "41.2");
  EXPECT_EQ(xml.AttributeValue("pit"), "1");
  EXPECT_EQ(xml.AttributeValue("s1"), "3&amp;");
  EXPECT_EQ(xml.AttributeValue("flag"), "");
  EXPECT_EQ(xml.AttributeValue("f2"), "");
  EXPECT_EQ(xml.AttributeValue("s2"), std::nullopt);
  EXPECT_EQ(xml.Attributes().size(), 6u);
  ASSERT_EQ(xml.Next(), XmlPull::Token::End);
  EXPECT_EQ(xml.Name(), "Lap");
  EXPECT_EQ(xml.Next(), XmlPull::Token::Done);
}

TEST(XmlPullTest, DepthCountsTheOpenElements) {
  XmlPull xml("<a><b>t</b></a>");
  std::string depths;
  for (XmlPull::Token token = xml.Next(); token != XmlPull::Token::Done; token = xml.Next()) {
    depths += std::to_string(xml.Depth());
  }
  EXPECT_EQ(depths, "12210");  // <a> <b> 't' </b> </a>
}

TEST(XmlPullTest, ElementsBeyondTheDepthLimitAreSkippedWhole) {
  std::string deep;
  const std::size_t levels = XmlPull::MAX_DEPTH + 10;
  for (std::size_t i = 0; i < levels; ++i) deep += "<e>";
  deep += "deepest";
  for (std::size_t i = 0; i < levels; ++i) deep += "</e>";
  deep += "<after/>";
  XmlPull xml(deep);
  std::size_t starts = 0;
  std::size_t ends = 0;
  std::size_t texts = 0;
  std::string last;
  for (XmlPull::Token token = xml.Next(); token != XmlPull::Token::Done; token = xml.Next()) {
    EXPECT_LE(xml.Depth(), XmlPull::MAX_DEPTH);
    starts += token == XmlPull::Token::Start;
    ends += token == XmlPull::Token::End;
    texts += token == XmlPull::Token::Text;
    last = xml.Name();
  }
  EXPECT_EQ(starts, XmlPull::MAX_DEPTH + 1);
  EXPECT_EQ(ends, starts);
  EXPECT_EQ(texts, 0u);
  EXPECT_EQ(last, "after");
}

}  // namespace
}  // namespace pitboard
