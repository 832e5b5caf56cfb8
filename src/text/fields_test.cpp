/*
 * Checks the splitter and the two lookups built on it, NthField and FindLastField. Split drives
 * one splitter through a list of separator sets, so each case shows where a field ends and where
 * the next search begins.
 */
#include "text/fields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pitboard {
namespace {

// Fields taken one after another, each at its own separator set; "<none>" when
// the splitter found no further field.
std::vector<std::string> Split(std::string_view line, const std::vector<std::string>& sets) {
  FieldSplitter splitter(line);
  std::vector<std::string> fields;
  for (const std::string& separators : sets) {
    const auto field = splitter.Next(separators);
    fields.push_back(field ? std::string(*field) : "<none>");
  }
  return fields;
}

TEST(FieldSplitterTest, SplitsLikeStrtokWithoutChangingTheLine) {
  struct Case {
    std::string line;
    std::vector<std::string> sets;
    std::vector<std::string> fields;
  };
  // A set is single characters, not a word: "Reason=" skips all of "Reason=" in "Reason=3\n", but
  // after two blanks the field is just those blanks. Where a separator is missing, the field takes
  // the rest: "1)\n" at ",", and then nothing is left for ")".
  const Case cases[] = {
      {"Driver=Hans Meier\n", {"=", "="}, {"Driver", "Hans Meier\n"}},
      {"==a===b=", {"=", "=", "="}, {"a", "b", "<none>"}},
      {"Lap=(3, 1, 1:23.456)\n", {"(", ",", ",", ")", ")"}, {"Lap=", "3", " 1", " 1:23.456", "\n"}},
      {"Lap=(3,1)\n", {"(", ",", ",", ")"}, {"Lap=", "3", "1)\n", "<none>"}},
      {"[Slot07]\n", {"t", "]", "]"}, {"[Slo", "07", "\n"}},
      {"Reason=3\n", {"Reason="}, {"3\n"}},
      {"  Reason=3\n", {"Reason="}, {"  "}},
      {"Laps=\n", {"=", "]"}, {"Laps", "\n"}},
      {"Laps=", {"=", "]"}, {"Laps", "<none>"}},
      {"", {"="}, {"<none>"}},
      {"====", {"=", "="}, {"<none>", "<none>"}},
      {"a=b", {"", ""}, {"a=b", "<none>"}},  // no separators: the whole line
  };
  for (const Case& c : cases) {
    // strtok would overwrite separators with zero bytes; the copy shows that the line keeps its
    // own.
    const std::string before = c.line;
    EXPECT_EQ(Split(c.line, c.sets), c.fields) << '"' << c.line << '"';
    EXPECT_EQ(c.line, before);
  }
}

TEST(FieldSplitterTest, ReadsNothingPastTheEndOfTheView) {
  const std::string line = "Game=GTR=more";
  // The view ends at "Game=GTR", and at "Game=" below, though the string behind it goes on; a read
  // past the view would find "=more" or "GTR".
  EXPECT_EQ(NthField(std::string_view(line).substr(0, 8), 2, "="), "GTR");
  EXPECT_EQ(NthField(std::string_view(line).substr(0, 5), 2, "="), std::nullopt);
}

TEST(FieldSplitterTest, FindsTheNthAndTheLastField) {
  // The doubled backslash before "Monza.TRK" is one run, so the line has four fields, not five
  // with an empty one.
  const std::string scene = "Scene=GAMEDATA\\LOCATIONS\\Monza\\\\Monza.TRK\n";
  EXPECT_EQ(NthField(scene, 1, "\\"), "Scene=GAMEDATA");
  EXPECT_EQ(NthField(scene, 4, "\\"), "Monza.TRK\n");
  EXPECT_EQ(NthField(scene, 5, "\\"), std::nullopt);
  EXPECT_EQ(NthField(scene, 0, "\\"), std::nullopt);

  const LastField last = FindLastField(scene, "\\");
  EXPECT_EQ(last.text, "Monza.TRK\n");
  EXPECT_EQ(last.count, 4);
  EXPECT_EQ(FindLastField("\\\\Monza\\", "\\").count, 1);
  EXPECT_EQ(FindLastField("\\\\", "\\").count, 0);
}

}  // namespace
}  // namespace pitboard
