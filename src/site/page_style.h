#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pitboard {

// The colours of a game, for the band at the top of its pages: a background
// and a text colour at least 4.5:1 against it.
struct GameAccent {
  std::string_view background;
  std::string_view text;
};

// The accent of the game named by a log's "Game=" (GTR, GT Legends, GTR 2, the
// RACE 07 family, RaceRoom); a neutral one for any other or none.
GameAccent AccentOf(const std::optional<std::string>& game);

}  // namespace pitboard
