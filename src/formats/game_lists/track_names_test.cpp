/*
 * Checks NamedTrack together with both games' lists: known ids turn into names, while unknown,
 * empty and missing ids come back unchanged. The two lists are separate, so the same id can have a
 * name in one and none in the other.
 */
#include "formats/game_lists/track_names.h"

#include <gtest/gtest.h>

namespace pitboard {
namespace {

TEST(TrackNamesTest, IdsReadAsTheGamesNameThemAndUnknownOnesStayAsTheyAre) {
  using Name = std::optional<std::string>;
  const struct {
    std::optional<std::string_view> (*lookup)(std::string_view);
    Name id;
    Name expected;
  } cases[] = {
      {AccTrackName, "brands_hatch", "Brands Hatch"},
      {AccTrackName, "zolder", "Zolder"},                             // the list's last
      {AccTrackName, "barcelona", "Circuit de Barcelona-Catalunya"},  // its first
      {AccTrackName, "nurburgring_24h", "N\xC3\xBCrburgring 24h"},
      {AccTrackName, "ks_brands_hatch", "ks_brands_hatch"},  // Assetto Corsa's id
      {AcTrackName, "ks_brands_hatch", "Brands Hatch"},
      {AcTrackName, "trento-bondone", "Trento-Bondone"},
      {AcTrackName, "barbagallo", "barbagallo"},  // a mod's track
      {AcTrackName, "", ""},
      {AcTrackName, std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    // The id is printed on failure, since the loop runs all cases through this one line.
    EXPECT_EQ(NamedTrack(c.id, c.lookup), c.expected) << c.id.value_or("(none)");
  }
}

}  // namespace
}  // namespace pitboard
