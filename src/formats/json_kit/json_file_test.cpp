/*
 * Checks the whole-file test, the words for a failed reading and the three sniffs on short literal
 * texts, some in UTF-16. The last two tests loop over a table and print the text of a case that
 * fails.
 */
#include "formats/json_kit/json_file.h"

#include <gtest/gtest.h>

#include <string>

namespace pitboard {
namespace {

std::string Utf16Le(std::string_view ascii) {
  std::string bytes;
  // The braces make a string of two characters, so the NUL is kept. No byte order mark is written,
  // which leaves the NULs as the only sign of the encoding.
  for (const char c : ascii) bytes += std::string{c, '\0'};
  return bytes;
}

TEST(JsonFileTest, AFileIsWholeOnceItParsesToItsEnd) {
  const std::string whole = Utf16Le("{\"Sessions\": [{\"Type\": \"Race\"}]}\r\n");
  EXPECT_TRUE(IsWholeJson(whole));
  // A UTF-8 mark before a lone F6 byte, which isn't well-formed UTF-8 and has to go through the
  // fallback code page.
  EXPECT_TRUE(IsWholeJson("\xEF\xBB\xBF{\"a\": \"M\xF6ller\"}"));
  // Six bytes are three UTF-16 characters: the closing brace and the line break.
  EXPECT_FALSE(IsWholeJson(whole.substr(0, whole.size() - 6)));
  EXPECT_FALSE(IsWholeJson(""));
  EXPECT_FALSE(IsWholeJson("{\"a\": 1}}"));
}

TEST(JsonFileTest, AReadingThatFailedSaysWhereAndWhy) {
  struct Case {
    std::string text;
    std::size_t firstLine;
    std::optional<std::string> problem;
  };
  const std::string cut = "cut off";
  const Case cases[] = {
      {"{\"a\": [1, 2]}", 1, std::nullopt},
      {"{\"a\": [1, 2", 1, cut},
      {"{\"a\": [\n  1,\n  x]}", 1, "Not valid JSON: it breaks at line 3, column 3."},
      // Lines of a text that starts further down its file count from there.
      {"{\"a\":\n x}", 4, "Not valid JSON: it breaks at line 5, column 2."},
      {"x", 1, "Not valid JSON: it breaks at line 1, column 1."},
      {std::string(100, '['), 1, "Not a results file: its JSON nests too deep."},
  };
  for (const Case& c : cases) {
    const JsonReading reading = StreamRecords(c.text, {});
    EXPECT_EQ(JsonReadingProblem(reading, c.text, cut, c.firstLine), c.problem) << c.text;
  }
}

TEST(JsonFileTest, SniffsLookForAnObjectAndItsTexts) {
  constexpr std::string_view KEYS[] = {"laps", "stats"};
  struct Case {
    std::string head;
    bool holding;   // IsJsonObjectHolding, the keys in quotes
    bool withKey;   // IsJsonObjectWithKey
    bool firstKey;  // IsJsonObjectFirstKey
  };
  const Case cases[] = {
      {" {\"stats\": {", true, true, true},
      {Utf16Le("{\r\n  \"stats\" : 1"), true, true, true},
      {"{\"a\": 1, \"laps\" : [", true, true, false},
      {"{\"name\": \"laps\"}", true, false, false},  // a value, not a key
      {"{\"stats\"", true, false, true},             // cut before its colon
      {"{\"statsx\": 1}", false, false, false},
      {"[{\"laps\": 1}]", false, false, false},
      {"", false, false, false},
  };
  // IsJsonObjectHolding searches plain text, so the quotes belong to what it looks for; without
  // them "statsx" would match.
  constexpr std::string_view QUOTED[] = {"\"laps\"", "\"stats\""};
  for (const Case& c : cases) {
    EXPECT_EQ(IsJsonObjectHolding(c.head, QUOTED), c.holding) << c.head;
    EXPECT_EQ(IsJsonObjectWithKey(c.head, KEYS), c.withKey) << c.head;
    EXPECT_EQ(IsJsonObjectFirstKey(c.head, KEYS), c.firstKey) << c.head;
  }
}

}  // namespace
}  // namespace pitboard
