#include "site/charts/label_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

namespace pitboard {
namespace {

std::string Show(const std::vector<double>& values) {
  std::string shown;
  for (const double value : values) shown += std::to_string(value) + " ";
  return shown;
}

TEST(SpreadLabelsTest, PlacesLabelsApartNearWhereTheyWant) {
  struct Case {
    std::vector<double> wanted;
    double low;
    double high;
    std::vector<double> placed;
  };
  const double spacing = 10;
  const Case cases[] = {
      // Apart already: nothing moves.
      {{5, 40, 20}, 0, 100, {5, 40, 20}},
      // Two on one spot share the move.
      {{50, 50}, 0, 100, {45, 55}},
      // Three close together spread around their mean.
      {{50, 52, 54}, 0, 100, {42, 52, 62}},
      // Pushed off an edge, they stack from it.
      {{0, 0, 0}, 0, 100, {0, 10, 20}},
      {{100, 99}, 0, 100, {100, 90}},
      // Ties keep the input order.
      {{30, 30, 30}, 0, 100, {20, 30, 40}},
      // A merged cluster that then meets the one above merges again.
      {{10, 25, 26, 27}, 0, 100, {7, 17, 27, 37}},
      {{}, 0, 100, {}},
  };
  for (const Case& c : cases) {
    const std::vector<double> placed = SpreadLabels(c.wanted, spacing, c.low, c.high);
    ASSERT_EQ(placed.size(), c.placed.size()) << Show(c.wanted);
    for (std::size_t k = 0; k < placed.size(); ++k) {
      EXPECT_NEAR(placed[k], c.placed[k], 1e-9) << Show(c.wanted) << "label " << k;
    }
  }
}

TEST(SpreadLabelsTest, FiftyLabelsOnOneSpotFitTheirRange) {
  const std::vector<double> wanted(50, 300);
  const std::vector<double> placed = SpreadLabels(wanted, 13, 0, 49 * 13);
  std::vector<double> sorted = placed;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_DOUBLE_EQ(sorted.front(), 0);
  EXPECT_DOUBLE_EQ(sorted.back(), 49 * 13);
  for (std::size_t k = 1; k < sorted.size(); ++k) EXPECT_NEAR(sorted[k] - sorted[k - 1], 13, 1e-9);
  // In input order, as the ties were.
  EXPECT_TRUE(std::is_sorted(placed.begin(), placed.end()));
}

}  // namespace
}  // namespace pitboard
