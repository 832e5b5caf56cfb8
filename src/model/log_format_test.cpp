/*
 * Checks the key search and the value readers on single log lines, without a LineReader or a
 * model. The search is tried with the classic table and with a longer one, to show that the table
 * alone decides which keys are found.
 */
#include "model/log_format.h"

#include <gtest/gtest.h>

#include <string>

namespace pitboard {
namespace {

TEST(LogFormatTest, FindKeysFindsEachKeyAnywhereInTheLine) {
  struct Case {
    std::string line;
    KeySet expected;
  };
  // "Game =GTR" gives nothing because the byte before "=" has to be the key's last letter.
  // "BestLap=" sets two bits because "Lap=" is its ending.
  const Case cases[] = {
      {"Game=GTR\n", KEY_GAME},
      {"  xGame=GTR\n", KEY_GAME},
      {"GameVersion=1\n", KEY_VERSION},
      {"Laps=3\n", KEY_LAPS},
      {"Lap=(0, 1, 1:48.000)\n", KEY_LAP},
      {"BestLap=1:48.000\n", KEY_BEST_LAP | KEY_LAP},  // a reader takes the first it knows
      {"Driver=Lap=Laps=\n", KEY_DRIVER | KEY_LAP | KEY_LAPS},
      {"Game =GTR\n", 0},
      {"=Game\n", 0},
      {"[Slot012]\n", KEY_SLOT},
      {"x[Header] [END]\n", KEY_HEADER | KEY_END},
      {"[Slo\n", 0},
      {"", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(FindKeys(c.line, CLASSIC_KEYS), c.expected) << c.line;
}

TEST(LogFormatTest, ATableOfMoreKeysFindsThemBesideTheClassicOnes) {
  // New keys start at the first free bit, so they can share a set with the classic ones without a
  // clash.
  constexpr KeySet KEY_TEAM = KeySet{1} << FIRST_FREE_KEY_BIT;
  constexpr KeySet KEY_VEHICLE_NUMBER = KeySet{1} << (FIRST_FREE_KEY_BIT + 1);
  static constexpr KeyText ENDING_IN_EQUALS[] = {
      {KEY_VEHICLE, "Vehicle="}, {KEY_TEAM, "Team="}, {KEY_VEHICLE_NUMBER, "VehicleNumber="}};
  static constexpr KeyTable KEYS = {ENDING_IN_EQUALS, CLASSIC_KEYS_STARTING_WITH_BRACKET};
  EXPECT_EQ(FindKeys("Team=Lister\n", KEYS), KEY_TEAM);
  EXPECT_EQ(FindKeys("VehicleNumber=7\n", KEYS), KEY_VEHICLE_NUMBER);
  EXPECT_EQ(FindKeys("Vehicle=Lister\n", KEYS), KEY_VEHICLE);
  EXPECT_EQ(FindKeys("Team=Lister\n", CLASSIC_KEYS), 0u);
}

TEST(LogFormatTest, Values) {
  EXPECT_EQ(KeyValue("Driver=Anna\n"), "Anna\n");
  // The run "==" separates once, and the later "=" ends the field, so neither "B" nor the line end
  // is part of it.
  EXPECT_EQ(KeyValue("Driver==Anna=B\n"), "Anna");
  EXPECT_EQ(KeyValue("Driver=\n"), "\n");
  EXPECT_EQ(KeyValue("Driver="), "");
  EXPECT_EQ(SlotNumber("[Slot012]\n"), 12);
  EXPECT_EQ(SlotNumber("[Slot]\n"), 0);
  EXPECT_EQ(SlotNumber("[Slot-3]\n"), -3);
  EXPECT_EQ(SceneTrackName("Scene=GAMEDATA\\LOCATIONS\\Monza\\Monza_2003.TRK\n"), "Monza_2003");
  EXPECT_EQ(SceneTrackName("Scene=Monza.TRK\n"), "Monza");
}

}  // namespace
}  // namespace pitboard
