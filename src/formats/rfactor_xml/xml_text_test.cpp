#include "formats/rfactor_xml/xml_text.h"

#include <gtest/gtest.h>

#include <string>

namespace pitboard {
namespace {

const std::string REPLACEMENT = "\xEF\xBF\xBD";

TEST(XmlTextTest, DecodesEntitiesCodePagesAndBadCharacters) {
  struct Case {
    std::string raw;
    std::string text;
  };
  const Case cases[] = {
      {"Tig_green", "Tig_green"},
      {"  Mark Fuller \r\n", "Mark Fuller"},
      {"D&apos;station Racing", "D'station Racing"},
      {"&lt;b&gt; &amp; &quot;q&quot;", "<b> & \"q\""},
      // What isn't a reference read here stays as written.
      {"Rock & Roll", "Rock & Roll"},
      {"Tom&name_apos;s car", "Tom&name_apos;s car"},
      {"&rFEnt;", "&rFEnt;"},
      {"AT&T;", "AT&T;"},
      {"&#; &#x; &#12a; &#x110000000;", "&#; &#x; &#12a; &#x110000000;"},
      {"&amp", "&amp"},
      {"&#233;&#xE9;&#xe9;", "\xC3\xA9\xC3\xA9\xC3\xA9"},
      // References to characters XML doesn't allow, and such characters as written.
      {"&#0;&#x1;&#xD800;&#x110000;&#xFFFE;",
       REPLACEMENT + REPLACEMENT + REPLACEMENT + REPLACEMENT + REPLACEMENT},
      {"a\001b", "a" + REPLACEMENT + "b"},
      {std::string("a\0b", 3), "a" + REPLACEMENT + "b"},
      {"x\xEF\xBF\xBFy", "x" + REPLACEMENT + "y"},
      {"tab\there", "tab\there"},
      // Well-formed UTF-8 is UTF-8; anything else is read by the fallback, as a whole.
      {"J\xC3\xBCrgen", "J\xC3\xBCrgen"},
      {"G\xE9rard larrousse", "G\xC3\xA9rard larrousse"},
      {"G\xE9rard &amp; \xC3\xBC", "G\xC3\xA9rard & \xC3\x83\xC2\xBC"},
      {"\x80uro", "\xE2\x82\xACuro"},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DecodeXmlText(c.raw, Windows1252()), c.text) << c.raw;
  }
}

TEST(XmlTextTest, NumbersAreExpandedOnlyWhereTheyHoldAReference) {
  std::string scratch;
  const std::string_view plain = "105.2039";
  EXPECT_EQ(ExpandEntities(plain, scratch).data(), plain.data());
  EXPECT_EQ(ExpandEntities("10&#53;.2", scratch), "105.2");
  EXPECT_EQ(ExpandEntities("1 & 2", scratch), "1 & 2");
}

}  // namespace
}  // namespace pitboard
