/*
 * Picks a page's band colours by looking the game's name up in a fixed table, with a neutral pair
 * for every other name.
 */
#include "site/page_style.h"

#include <array>

namespace pitboard {
namespace {

struct NamedAccent {
  std::string_view game;
  GameAccent accent;
};

// By "Game=" as the games write it.
constexpr std::array<NamedAccent, 9> ACCENTS = {{
    {"GTR", {"#b70000", "#ffffff"}},
    {"GT Legends", {"#1d3541", "#f57921"}},
    {"GT Legend", {"#1d3541", "#f57921"}},
    {"GTR2", {"#0b3d91", "#ffffff"}},
    {"GTR 2", {"#0b3d91", "#ffffff"}},
    {"GTR Evolution", {"#8a1f11", "#ffffff"}},
    {"RACE 07", {"#00563f", "#ffffff"}},
    {"RACE07", {"#00563f", "#ffffff"}},
    {"RaceRoom Racing Experience", {"#1b1b1b", "#ffffff"}},
}};
constexpr GameAccent NEUTRAL_ACCENT = {"#3b3b3b", "#ffffff"};

}  // namespace

GameAccent AccentOf(const std::optional<std::string>& game) {
  if (!game) return NEUTRAL_ACCENT;
  // The match is exact, so each spelling has its own row: "GTR2" and "GTR 2" both give #0b3d91,
  // while "gtr2" falls through.
  for (const NamedAccent& named : ACCENTS) {
    if (named.game == *game) return named.accent;
  }
  return NEUTRAL_ACCENT;
}

}  // namespace pitboard
