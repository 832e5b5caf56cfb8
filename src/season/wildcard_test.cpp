/*
 * Checks the glob matcher against a table of patterns, texts and expected verdicts, then checks
 * that a path with a star is told from a plain one.
 */
#include "season/wildcard.h"

#include <gtest/gtest.h>

namespace pitboard {
namespace {

TEST(WildcardTest, MatchesStarsAndQuestionMarksOverTheWholeText) {
  struct Case {
    const char* pattern;
    const char* text;
    bool matches;
  };
  // Near misses sit beside the matches: ".txt.bak" fails because the pattern must reach the end of
  // the text, "12" because a question mark takes exactly one character. "Spa.TXT" matches, as
  // letter case is ignored.
  const Case cases[] = {
      {"*_Race1.txt", "2026_05_01_Race1.txt", true},
      {"*_Race1.txt", "2026_05_01_Race1.txt.bak", false},
      {"*_Race?.txt", "x_Race2.txt", true},
      {"*_Race?.txt", "x_Race12.txt", false},
      {"Ferrari 250*", "Ferrari 250 GTO", true},
      {"Ferrari 250*", "Ferrari 275 GTB", false},
      {"*", "", true},
      {"", "", true},
      {"a*b*c", "aXXbYYbZc", true},
      {"a*b*c", "aXXbYYbZ", false},
      {"spa.txt", "spa.txt", true},
      {"spa.txt", "Spa.TXT", true},
      {"spa.txt", "spa.txx", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WildcardMatch(c.pattern, c.text), c.matches) << c.pattern << " / " << c.text;
  }
  EXPECT_TRUE(HasWildcard("spa/*.txt"));
  EXPECT_FALSE(HasWildcard("spa/race.txt"));
}

}  // namespace
}  // namespace pitboard
