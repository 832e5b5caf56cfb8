#pragma once

#include <string>
#include <vector>

namespace pitboard {

// The shape of a generated season of RACE 07 result logs.
struct SeasonShape {
  int rounds = 12;
  int drivers = 24;
  int laps = 30;         // of each race
  bool practice = true;  // a practice session before qualifying
  int races = 2;         // races after qualifying
};

struct GeneratedFile {
  std::string path;  // relative to the season's folder, "/" between folders
  std::string bytes;
};

// A season as a league organiser's folder holds it: a folder per round (one
// track, one evening) with its logs named as the game names them
// (TRACK_yyyy_mm_dd_hh_mm_ss_Qualify.txt, ..._Race1.txt), and league.toml with
// a round per folder. Drivers keep their names, accounts, cars and teams all
// season; a few miss a round, some retire, lead changes happen, qualifying sets
// the grid. The same shape always gives the same bytes.
std::vector<GeneratedFile> GenerateSeason(const SeasonShape& shape);

}  // namespace pitboard
