/*
 * Checks the three outcomes: both parts given, a track without a layout, and a layout without a
 * track.
 */
#include "formats/kit/words.h"

#include <gtest/gtest.h>

namespace pitboard {
namespace {

TEST(WordsTest, TrackWithLayout) {
  using Name = std::optional<std::string>;
  EXPECT_EQ(TrackWithLayout("Spa", "GP"), Name("Spa (GP)"));
  EXPECT_EQ(TrackWithLayout("Spa", std::nullopt), Name("Spa"));
  EXPECT_EQ(TrackWithLayout(std::nullopt, "GP"), std::nullopt);
}

}  // namespace
}  // namespace pitboard
