/*
 * Tests the element helpers over a real XmlPull: the text they return, whether it had to be
 * copied, and where they leave the reader.
 */
#include "formats/rfactor_xml/xml_elements.h"

#include <gtest/gtest.h>

#include <string>

namespace pitboard {
namespace {

TEST(XmlElementsTest, AnElementsTextInPiecesItsInnerElementsLeftOut) {
  struct Case {
    std::string bytes;
    std::string text;
    bool joined;  // in `joined`, not a view of the bytes
  };
  const Case cases[] = {
      {"<a>plain &amp; simple</a>", "plain &amp; simple", false},
      {"<a>x<!-- c -->y</a>", "xy", true},
      {"<a>x<b>inner</b>y<c/></a>", "xy", true},
      {"<a><![CDATA[R&D <b>]]></a>", "R&amp;D <b>", true},
      {"<a><![CDATA[no ampersand]]></a>", "no ampersand", false},
      {"<a/>", "", false},
      {"<a>cut off", "cut off", false},
  };
  for (const Case& c : cases) {
    XmlPull xml(c.bytes);
    ASSERT_EQ(xml.Next(), XmlPull::Token::Start) << c.bytes;
    // Old content, which must not show up in any result.
    std::string joined = "left over";
    const std::string_view text = ElementText(xml, joined);
    EXPECT_EQ(text, c.text) << c.bytes;
    // Equal addresses mean the text lies in `joined`; a view of the bytes points elsewhere.
    EXPECT_EQ(text.data() == joined.data(), c.joined) << c.bytes;
    // The root's End must have been consumed, even for the text cut off before its end tag.
    EXPECT_EQ(xml.Next(), XmlPull::Token::Done) << c.bytes;
  }
}

TEST(XmlElementsTest, ChildrenOneByOneAndSkippedWhole) {
  XmlPull xml("<r><a>1</a>text<b><c/><d>2</d></b><e/></r><after/>");
  ASSERT_EQ(xml.Next(), XmlPull::Token::Start);
  const std::size_t depth = xml.Depth();
  std::string names;
  while (NextChild(xml, depth)) {
    names.append(xml.Name());
    SkipElement(xml);
  }
  // Neither the text between the children nor the elements inside "b" count as children.
  EXPECT_EQ(names, "abe");
  ASSERT_EQ(xml.Next(), XmlPull::Token::Start);
  EXPECT_EQ(xml.Name(), "after");
}

}  // namespace
}  // namespace pitboard
