/*
 * Feeds small qualifying logs, written as strings, to the reader and checks which qualTime each
 * race record ends with. RaceModel stands for a race log already read: its header holds the values
 * the qualifying log is matched against, and its records start out with "--" as their qualifying
 * time. A reading needs a RaceModel of its own, because a time taken by one reading would be the
 * time to beat in the next. The last two tests cover a null file and the rule for offering the
 * import.
 */
#include "model/qualifying_log_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pitboard {
namespace {

// A race model as the reader leaves a GTR log without qualifying times.
struct RaceModel {
  // Game and version keep the "\n" of their line, as the log reader stores them, while date and
  // track are cut before it. The position in slotIds becomes the record index, so slotIds must not
  // be longer than the table. slotId is set before StartRecord, the order the log reader uses too.
  explicit RaceModel(std::vector<int> slotIds) {
    StoreText(header.gameName, "GTR\n");
    StoreText(header.gameVersion, "1.100\n");
    StoreText(header.sessionDate, "2007/01/23");
    StoreText(header.trackName, "Monza_2003");
    table.slotCount = static_cast<int32_t>(slotIds.size());
    for (int i = 0; i < table.slotCount; ++i) {
      table.records[i].slotId = slotIds[i];
      StartRecord(table, i);
    }
  }

  // Takes the record index, not the slot number: with slots {0, 3, 7, 12}, QualTime(1) is the time
  // of slot 3.
  std::string QualTime(int index) const {
    return std::string(FieldText(table.records[index].qualTime));
  }

  SessionHeader header{};
  SlotTable table{};
};

const std::string HEADER =
    "[Header]\r\n"
    "Game=GTR\r\n"
    "Version=1.100\r\n"
    "TimeString=2007/01/23 12:00:00\r\n"
    "Scene=GAMEDATA\\LOCATIONS\\Monza\\Monza_2003.TRK\r\n";

TEST(ReadQualifyingLogTest, BestLapsOfMatchingSlotsBecomeQualifyingTimes) {
  RaceModel race({0, 3, 7, 12});
  // The NULs come from a sized string, since a literal turned into a std::string would end at the
  // first of them. They stand before "[Header]" and must not stop the reading.
  const std::string log = "//[[gMa1.000f (c)2004    ]] [[" + std::string(12, '\0') + "]]\r\n" +
                          HEADER +
                          "BestLap=1:00.000\r\n"  // before any slot section
                          "[Slot000]\r\nDriver=Anna\r\nQualTime=0:59.000\r\nBestLap=1:48.500\r\n"
                          "[Slot003]\r\nBestLap=1:49.000\r\n"
                          "[Slot007]\r\nBestLap=1:50.250\r\n"
                          "[Slot009]\r\nBestLap=1:40.000\r\n"  // not in the race
                          "BestLap=1:39.000\r\n"
                          "[Slot000]\r\nBestLap=1:47.900\r\n"  // repeated: better
                          "[Slot003]\r\nBestLap=1:50.000\r\n"  // repeated: worse
                          "[END]\r\n"
                          "[Slot012]\r\nBestLap=1:30.000\r\n";

  const QualifyingReading reading = ReadQualifyingLogBytes(log, race.header, race.table);

  EXPECT_TRUE(reading.opened);
  EXPECT_EQ(reading.mismatch, QualifyingMismatch::None);
  // 1:48.500 is taken first, then the repeated section improves it to 1:47.900. Neither the
  // 1:00.000 before the sections nor the section's own QualTime of 0:59.000 counts, though both
  // are faster.
  EXPECT_EQ(race.QualTime(0), "1:47.900\n");
  EXPECT_EQ(race.QualTime(1), "1:49.000\n");
  // Slot 9 has no record, so its laps go nowhere. If slot 7 stayed current through that section,
  // 1:39.000 would end up here.
  EXPECT_EQ(race.QualTime(2), "1:50.250\n");
  // The section of slot 12 follows "[END]", so its record keeps the starting value.
  EXPECT_EQ(race.QualTime(3), "--");
}

TEST(ReadQualifyingLogTest, HeaderChecks) {
  struct Case {
    std::string header;
    QualifyingMismatch mismatch;
    std::string qualTime;  // of slot 0 afterwards
  };
  const std::string monza = "Scene=GAMEDATA\\LOCATIONS\\Monza\\Monza_2003.TRK\n";
  // The first difference is the one reported: GTL with version 9 gives Game. An absent key is no
  // difference, so the Spa case without a version goes on to Track. Without a scene line, or
  // without "[Header]", the slots are not reached: no mismatch, yet no time either.
  const Case cases[] = {
      {"[Header]\nGame=GT Legends\nVersion=1.100\n" + monza, QualifyingMismatch::Game, "--"},
      {"[Header]\nGame=GTR\nVersion=1.200\n" + monza, QualifyingMismatch::Version, "--"},
      {"[Header]\nGame=GTR\nScene=GAMEDATA\\LOCATIONS\\Spa\\Spa.TRK\n", QualifyingMismatch::Track,
       "--"},
      {"[Header]\nGame=GTL\nVersion=9\n" + monza, QualifyingMismatch::Game, "--"},
      // The race log's value must contain the qualifying log's one.
      {"[Header]\nGame=TR\nVersion=100\nScene=X\\Monza.TRK\n", QualifyingMismatch::None,
       "1:48.000\n"},
      {"[Header]\nGame=GTR 2\n" + monza, QualifyingMismatch::Game, "--"},
      // The header ends at the scene line; later header keys aren't checked.
      {"[Header]\n" + monza + "Game=GT Legends\nVersion=2\n", QualifyingMismatch::None,
       "1:48.000\n"},
      {"[Header]\nGame=GTR\nVersion=1.100\n", QualifyingMismatch::None, "--"},
      {"Game=GT Legends\n" + monza, QualifyingMismatch::None, "--"},
      // A scene without a backslash: the value after "=" up to its first ".".
      {"[Header]\nScene=Monza_2003.TRK\n", QualifyingMismatch::None, "1:48.000\n"},
      {"[Header]\nScene=Spa.TRK\n", QualifyingMismatch::Track, "--"},
  };
  for (const Case& c : cases) {
    RaceModel race({0});
    // The same slot section follows each header, so the time of slot 0 tells whether the reading
    // got past the header.
    const std::string log = c.header + "[Slot000]\nBestLap=1:48.000\n[END]\n";
    const QualifyingReading reading = ReadQualifyingLogBytes(log, race.header, race.table);
    EXPECT_EQ(reading.mismatch, c.mismatch) << c.header;
    EXPECT_EQ(race.QualTime(0), c.qualTime) << c.header;
  }
}

TEST(ReadQualifyingLogTest, BestLapValuesThatAreNoTimeOrRankBehindAreSkipped) {
  struct Case {
    std::string line;
    std::string qualTime;
  };
  // Fifteen bytes with the line end is the longest value taken here; one more and the whole value
  // is skipped, not cut. "DNF" ranks ahead of the "--" held at the start and replaces it, "DQ"
  // doesn't.
  const Case cases[] = {
      {"BestLap=\n", "--"},
      {"BestLap=", "--"},
      {"BestLap==\n", "--"},
      {"BestLap=1:23:45.1234567\n", "--"},  // 16 bytes with the line end
      {"BestLap=1:23:45.123456\n", "1:23:45.123456\n"},
      {"BestLap=--\n", "--"},
      {"BestLap=DQ\n", "--"},
      {"BestLap=DNF\n", "DNF\n"},
      {"BestLap=1:48.000", "1:48.000"},
  };
  for (const Case& c : cases) {
    RaceModel race({5});
    // No "[END]" follows, so the case's line is the last of the log. A value without a line end is
    // thus read at the very end of the bytes and stored without "\n".
    const std::string log = HEADER + "[Slot005]\n" + c.line;
    ReadQualifyingLogBytes(log, race.header, race.table);
    EXPECT_EQ(race.QualTime(0), c.qualTime) << c.line;
  }
}

TEST(ReadQualifyingLogTest, MissingFileIsNotOpenedAndChangesNothing) {
  RaceModel race({0});
  const QualifyingReading reading = ReadQualifyingLog(nullptr, race.header, race.table);
  EXPECT_FALSE(reading.opened);
  EXPECT_EQ(race.QualTime(0), "--");
}

TEST(ReadQualifyingLogTest, ImportIsOfferedOnlyToGtrLogsWithoutQualifyingTimes) {
  struct Case {
    std::string gameName;
    bool qualTimeSeen;
    bool offered;
  };
  // "GTR" may stand anywhere in the name, as in "GT Legends GTR", and a qualifying time already
  // seen rules the import out whatever the game.
  const Case cases[] = {
      {"GTR\n", false, true},         {"GTR 2\n", false, true},          {"GTR\n", true, false},
      {"GT Legends\n", false, false}, {"GT Legends GTR\n", false, true}, {"", false, false},
  };
  for (const Case& c : cases) {
    SessionHeader header{};
    StoreText(header.gameName, c.gameName);
    EXPECT_EQ(IsQualifyingImportOffered(header, c.qualTimeSeen), c.offered)
        << c.gameName << " qualTimeSeen " << c.qualTimeSeen;
  }
}

}  // namespace
}  // namespace pitboard
