/*
 * Checks both ways of telling a session's kind: file names in a table, and a session whose race
 * times are changed step by step.
 */
#include "formats/gtr_text/log_kind.h"

#include <gtest/gtest.h>

namespace pitboard {
namespace {

// The word must fill the whole piece but for digits at its end: "Racer" goes on with a letter and
// "Race1b" has one after its digit, so neither is a race. In "Race_logs/results.txt" the word
// belongs to the folder.
TEST(SessionKindTest, FromTheFileNameSuffix) {
  struct Case {
    std::string_view file;
    std::optional<SessionKind> kind;
  };
  const Case cases[] = {
      {"1h-Racer_2010_09_20_22_37_09_Race1.txt", SessionKind::Race},
      {"logs/Cup_2024_03_02_20_30_20_Race2.txt", SessionKind::Race},
      {"C:\\Results\\Cup_2013_07_16_22_18_32_Qualify.txt", SessionKind::Qualifying},
      {"Cup_2024_03_02_19_00_05_Practice1.txt", SessionKind::Practice},
      {"Cup_2024_03_02_19_00_05_PRACTICE2.TXT", SessionKind::Practice},
      {"Cup_2024_03_02_19_50_00_Warmup.txt", SessionKind::Warmup},
      {"GTRSpain_2011_04_27_20_11_02_UNIDO.txt", std::nullopt},
      {"race.txt", std::nullopt},
      {"Race_logs/results.txt", std::nullopt},
      {"Cup_Racer.txt", std::nullopt},
      {"Cup_Race1b.txt", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(KindFromFileName(c.file), c.kind) << c.file;
}

TEST(SessionKindTest, FromTheContent) {
  Session session;
  session.results.resize(2);
  // Neither driver has a race time yet.
  EXPECT_EQ(KindFromContent(session), SessionKind::Qualifying);
  session.results[0].raceTimeText = "DNF";
  EXPECT_EQ(KindFromContent(session), SessionKind::Qualifying);
  // The first driver still has "DNF"; the second alone makes it a race.
  session.results[1].raceTimeText = "-2147483648:-2147483648:-3.000";  // a quit race
  EXPECT_EQ(KindFromContent(session), SessionKind::Race);
  session.results[1].raceTimeText = "DQ";
  EXPECT_EQ(KindFromContent(session), SessionKind::Race);
}

}  // namespace
}  // namespace pitboard
