/*
 * Checks OneLineName against a table of names and the lines they become.
 */
#include "display/name_text.h"

#include <gtest/gtest.h>

namespace pitboard {
namespace {

TEST(OneLineName, ControlCharactersBetweenWordsAreOneSpace) {
  struct Case {
    std::string_view name;
    std::string_view shown;
  };
  // A space is not a control character: in the third name the run becomes one space and the name's
  // own follows it.
  const Case cases[] = {
      {"Siv\nTEAMname", "Siv TEAMname"},
      {"Siv\r\nTEAM", "Siv TEAM"},
      {"A\t\x7f B", "A  B"},
      {"\n Lead\n", " Lead"},
      {"\x01\x02", ""},
      {"J\xC3\xBCrgen", "J\xC3\xBCrgen"},
  };
  for (const Case& c : cases) EXPECT_EQ(OneLineName(c.name), c.shown) << c.name;
}

}  // namespace
}  // namespace pitboard
