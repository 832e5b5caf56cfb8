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

// GTR colours when the game names "GTR", GT Legends colours otherwise.
Palette SelectPalette(std::string_view gameName);

}  // namespace pitboard
