/*
 * Checks the order in which the clues decide the game, with a table of clues and the name
 * expected. Rows with several clues show which one wins; rows with an empty path let the later
 * ones speak.
 */
#include "formats/rfactor_xml/game_name.h"

#include <gtest/gtest.h>

#include <string>

namespace pitboard {
namespace {

TEST(GameNameTest, TheFirstClueThatTells) {
  struct Case {
    std::string version, mod, trackData;
    bool serverScored;
    std::string game;
  };
  const std::string LMU_PATH =
      "C:\\SteamLibrary\\steamapps\\common\\Le Mans Ultimate\\Installed\\Locations\\Fuji\\a.mas";
  const std::string RF2_PATH =
      "S:\\SteamLibrary\\steamapps\\common\\rFactor 2\\Installed\\Locations\\Curitiba\\a.mas";
  // Version 1.0000 with a Le Mans Ultimate path shows the path beating the version. "Reiza36.SRS"
  // is matched in any case and before the missing server score would give rFactor. "10.5" guards
  // against taking every version with a zero before the dot for an early one, and the row without
  // any text falls through to rFactor 2.
  const Case cases[] = {
      // The game's folder in the track's path tells first.
      {"0.3000", "S397_RC_Oh3VKoBq3dKx", LMU_PATH, true, "Le Mans Ultimate"},
      {"1.0000", "S397_RC", LMU_PATH, true, "Le Mans Ultimate"},
      {"1.1115", "GPVWC19_ITC_R06b", RF2_PATH, true, "rFactor 2"},
      {"1.1115", "x", "D:\\rfactor2 dedicated\\Installed\\a.mas", true, "rFactor 2"},
      {"1.5", "x", "c:\\games\\automobilista\\locations\\a.gdb", true, "Automobilista"},
      {"1.255", "x", "C:\\Program Files\\rFactor\\GameData\\a.gdb", false, "rFactor"},
      // Reiza's mod files.
      {"2.000", "reiza06.srs", "", true, "Automobilista"},
      {"1.4", "Reiza36.SRS", "", false, "Automobilista"},
      // Le Mans Ultimate's early versions.
      {"0.3000", "S397_RC", "", true, "Le Mans Ultimate"},
      // rFactor never writes <ServerScored>; rFactor 2 does.
      {"1.255", "2006MiniChallenge.rfm", "", false, "rFactor"},
      {"1.197", "RNREM_10.RFM", "", true, "rFactor 2"},
      {"1.342", "ALL_TRACKS_AND_CARS_10.RFM", "", true, "rFactor 2"},
      {"", "", "", true, "rFactor 2"},
      {"10.5", "", "", true, "rFactor 2"},
  };
  for (const Case& c : cases) {
    // GameClues holds views, so the strings of the row must outlive it, as they do here.
    const GameClues clues{c.version, c.mod, c.trackData, c.serverScored};
    EXPECT_EQ(TellGame(clues), c.game) << c.version << " " << c.mod << " " << c.trackData;
  }
}

}  // namespace
}  // namespace pitboard
