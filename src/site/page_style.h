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

// The style sheets: the base every page has, then one per page kind. Light and dark by
// prefers-color-scheme, a print style, a phone layout in which tables and charts scroll inside
// their own box with the driver column kept in view. Text at least 4.5:1 against its background in
// both schemes.
extern const std::string_view PAGE_BASE_CSS;
extern const std::string_view SESSION_PAGE_CSS;
extern const std::string_view INDEX_PAGE_CSS;

}  // namespace pitboard
