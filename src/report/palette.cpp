/*
 * Picks a page's colours by searching the game name for a known, case-sensitive part.
 */
#include "report/palette.h"

namespace pitboard {

namespace {

// The values follow the order of Palette's members; all are strings, so a swap would still
// compile.
constexpr Palette GTR_PALETTE = {"B70000", "FFFFFF", "DDDDDD", "000000", "999999", "DDDD00"};
constexpr Palette GT_LEGENDS_PALETTE = {"1D3541", "F57921", "FFFFFF", "3299D6", "BBBBBB", "FFFF00"};

}  // namespace

Game RecognizeGame(std::string_view gameName) {
  if (gameName.find("GTR") != std::string_view::npos) return Game::Gtr;
  if (gameName.find("GT Legends") != std::string_view::npos) return Game::GtLegends;
  return Game::Unknown;
}

Palette SelectPalette(std::string_view gameName) {
  return RecognizeGame(gameName) == Game::Gtr ? GTR_PALETTE : GT_LEGENDS_PALETTE;
}

}  // namespace pitboard
