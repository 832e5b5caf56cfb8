#include "text/control_characters.h"

#include <gtest/gtest.h>

#include <string>

namespace pitboard {
namespace {

// A line break or tab is a space between words (a name holding a line break
// once read "SivTEAMname" in a post); every other control character is U+FFFD.
TEST(ControlCharactersTest, LineBreaksAreSpacesAndOtherControlsReplacementCharacters) {
  const struct {
    std::string text;
    std::string clean;
  } cases[] = {
      {"Ann Alm", "Ann Alm"},
      {std::string("a\0b", 3),
       "a\xEF\xBF\xBD"
       "b"},
      {"\x1B[31mred\x07", "\xEF\xBF\xBD[31mred\xEF\xBF\xBD"},
      {"tab\tline\r\n", "tab line"},
      {"Siv\r\nTEAMname", "Siv TEAMname"},
      {"\n Lead\n", " Lead"},
      {"A\t\x7F B", "A \xEF\xBF\xBD B"},
      {"del\x7F", "del\xEF\xBF\xBD"},
      {"next\xC2\x85line csi\xC2\x9B", "next line csi\xEF\xBF\xBD"},
      {"line\xE2\x80\xA8para\xE2\x80\xA9", "line para"},
      // Neighbours that are no control characters stay.
      {"\xC2\xA0\xC3\xA9\xE2\x80\xA7\xE2\x80\xAA", "\xC2\xA0\xC3\xA9\xE2\x80\xA7\xE2\x80\xAA"},
      // Cut sequences at the end are left to the writer.
      {"cut\xC2", "cut\xC2"},
      {"cut\xE2\x80", "cut\xE2\x80"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReplaceControlCharacters(c.text), c.clean) << c.text;
    EXPECT_EQ(HasControlCharacter(c.text), c.text != c.clean) << c.text;
  }
}

}  // namespace
}  // namespace pitboard
