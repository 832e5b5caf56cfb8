#include "session/log_values.h"

#include <gtest/gtest.h>

#include "session/iso_date.h"
#include "session/session_kind.h"

namespace pitboard {
namespace {

TEST(LogValuesTest, TimesInMilliseconds) {
  struct Case {
    std::string_view text;
    std::optional<int64_t> ms;
  };
  const Case cases[] = {
      {"2:36.853", 156853},
      {"0:20:59.929", 1259929},
      {"1:02:03.004", 3723004},
      {"59.5", 59500},
      {"1:40.52\r\n", 100520},
      {" 1:40.5 ", 100500},
      {"1:40.12345", 100123},  // further decimals are cut
      {"1:40", 100000},
      {"DNF", std::nullopt},
      {"DQ", std::nullopt},
      {"", std::nullopt},
      {"-1:40.000", std::nullopt},
      {"-2147483648:-2147483648:-340282346638528860000000000000000000000.000", std::nullopt},
      {"1:2:3:4.5", std::nullopt},
      {"1::40.5", std::nullopt},
      {"1:40.5x", std::nullopt},
      {"1234567890:00.000", std::nullopt},  // more digits than a time has
  };
  for (const Case& c : cases) EXPECT_EQ(ReadTimeMs(c.text), c.ms) << c.text;
}

TEST(LogValuesTest, SecondsCountsAndDecimals) {
  EXPECT_EQ(ReadSecondsMs("88.546"), 88546);
  EXPECT_EQ(ReadSecondsMs("211.35"), 211350);
  EXPECT_EQ(ReadSecondsMs("-1.000"), std::nullopt);
  EXPECT_EQ(ReadSecondsMs("1:00.0"), std::nullopt);

  EXPECT_EQ(ReadCount(" 12\r\n"), 12);
  EXPECT_EQ(ReadCount(""), std::nullopt);
  EXPECT_EQ(ReadCount("-3"), std::nullopt);
  EXPECT_EQ(ReadCount("7x"), std::nullopt);
  EXPECT_EQ(ReadCount("9999999999"), std::nullopt);

  EXPECT_EQ(ReadDecimal("5534.2847"), 5534.2847);
  EXPECT_EQ(ReadDecimal("52.764290\r\n"), 52.76429);
  EXPECT_EQ(ReadDecimal("1e999"), std::nullopt);
  EXPECT_EQ(ReadDecimal("nan"), std::nullopt);
  EXPECT_EQ(ReadDecimal("-4.5"), std::nullopt);
  EXPECT_EQ(ReadDecimal("4.5 m"), std::nullopt);
}

TEST(IsoDateTest, TimeStrings) {
  struct Case {
    std::string_view text;
    std::optional<std::string> iso;
  };
  const Case cases[] = {
      {"2010/09/20 22:37:09", "2010-09-20T22:37:09"},
      {"2010/9/2 7:05:00\r\n", "2010-09-02T07:05:00"},
      {"2010/09/20", "2010-09-20"},
      {"2010/09/20 late", "2010-09-20"},
      {"2010/13/20 22:37:09", std::nullopt},
      {"2010/00/20", std::nullopt},
      {"20/09", std::nullopt},
      {"Monday", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(IsoDateTime(c.text), c.iso) << c.text;
  EXPECT_EQ(IsoDatePart("2010-09-20T22:37:09"), "2010-09-20");
}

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
  EXPECT_EQ(KindFromContent(session), SessionKind::Qualifying);
  session.results[0].raceTimeText = "DNF";
  EXPECT_EQ(KindFromContent(session), SessionKind::Qualifying);
  session.results[1].raceTimeText = "-2147483648:-2147483648:-3.000";  // a quit race
  EXPECT_EQ(KindFromContent(session), SessionKind::Race);
  session.results[1].raceTimeText = "DQ";
  EXPECT_EQ(KindFromContent(session), SessionKind::Race);
}

}  // namespace
}  // namespace pitboard
