#pragma once

#include <string_view>

namespace pitboard {

// What a results file holds that tells which game of the lineage wrote it.
struct GameClues {
  std::string_view gameVersion;  // <GameVersion>, decoded
  std::string_view mod;          // <Mod>
  std::string_view trackData;    // <TrackData>: the track's path in the game's folder
  bool serverScored = false;     // some <Driver> has a <ServerScored>
};

// "rFactor", "rFactor 2", "Automobilista" or "Le Mans Ultimate", by the first
// clue that tells:
// 1. the game's folder in the track's path: "Le Mans Ultimate",
//    "Automobilista", "rFactor 2" (or "rFactor2"), "rFactor" (any case);
// 2. a mod file of Reiza's, "*.srs" or "reiza*": Automobilista;
// 3. a version 0.x: Le Mans Ultimate (its early access; rFactor 2 and the
//    others count from 1);
// 4. no <ServerScored> in any result: rFactor, which never writes one;
// 5. else rFactor 2.
std::string_view TellGame(const GameClues& clues);

}  // namespace pitboard
