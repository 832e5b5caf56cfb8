#include "site/charts/label_layout.h"

#include <algorithm>
#include <cstddef>
#include <numeric>

namespace pitboard {
namespace {

// Labels placed next to each other, `spacing` apart, from `first` down.
struct Cluster {
  std::size_t begin = 0;  // in the sorted order
  std::size_t count = 0;
  // The sum of the first centre each member would want: its wanted centre less
  // its offset in the cluster.
  double wantedFirstSum = 0;
  double first = 0;
};

void Place(Cluster& cluster, double spacing, double low, double high) {
  const double lastFirst = high - static_cast<double>(cluster.count - 1) * spacing;
  const double mean = cluster.wantedFirstSum / static_cast<double>(cluster.count);
  cluster.first = std::max(low, std::min(mean, lastFirst));
}

}  // namespace

std::vector<double> SpreadLabels(const std::vector<double>& wanted, double spacing, double low,
                                 double high) {
  std::vector<std::size_t> order(wanted.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return wanted[a] < wanted[b]; });

  std::vector<Cluster> clusters;
  for (std::size_t k = 0; k < order.size(); ++k) {
    clusters.push_back(Cluster{k, 1, wanted[order[k]], 0});
    Place(clusters.back(), spacing, low, high);
    // Merge with the cluster above for as long as the two overlap.
    while (clusters.size() > 1) {
      Cluster& above = clusters[clusters.size() - 2];
      const Cluster& below = clusters.back();
      if (above.first + static_cast<double>(above.count) * spacing <= below.first) break;
      const double shift = static_cast<double>(above.count) * spacing;
      above.wantedFirstSum += below.wantedFirstSum - shift * static_cast<double>(below.count);
      above.count += below.count;
      clusters.pop_back();
      Place(clusters.back(), spacing, low, high);
    }
  }

  std::vector<double> placed(wanted.size());
  for (const Cluster& cluster : clusters) {
    for (std::size_t k = 0; k < cluster.count; ++k) {
      placed[order[cluster.begin + k]] = cluster.first + static_cast<double>(k) * spacing;
    }
  }
  return placed;
}

}  // namespace pitboard
