#pragma once

#include <string_view>

namespace pitboard {

// The page's colours, six hexadecimal digits each (written after "#").
struct Palette {
  const char* pageBackground;
  const char* headingColor;
  const char* tableColor;
  const char* cellColor;
  const char* cutLapColor;
  const char* bestLapColor;
};

enum class Game { Gtr, GtLegends, Unknown };

// GTR when `gameName` contains "GTR" (tested first), GT Legends when it contains
// "GT Legends", Unknown otherwise.
Game RecognizeGame(std::string_view gameName);

// The GTR colours for GTR, the GT Legends colours for every other game.
Palette SelectPalette(std::string_view gameName);

}  // namespace pitboard
