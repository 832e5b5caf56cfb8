#include "season/standings_order.h"

#include <algorithm>
#include <numeric>

namespace pitboard {

void MarkDroppedRounds(std::vector<RoundScore>& rounds, int dropWorst) {
  std::vector<std::size_t> worstFirst(rounds.size());
  std::iota(worstFirst.begin(), worstFirst.end(), 0);
  std::stable_sort(worstFirst.begin(), worstFirst.end(), [&](std::size_t a, std::size_t b) {
    if (rounds[a].points != rounds[b].points) return rounds[a].points < rounds[b].points;
    return !rounds[a].raced && rounds[b].raced;
  });
  const std::size_t drops = std::min<std::size_t>(std::max(dropWorst, 0), rounds.size());
  for (std::size_t i = 0; i < drops; ++i) rounds[worstFirst[i]].dropped = true;
}

int CountedPoints(const std::vector<RoundScore>& rounds) {
  int points = 0;
  for (const RoundScore& round : rounds) {
    if (!round.dropped) points += round.points;
    points -= round.deducted;
  }
  return points;
}

// Sorted, the lists compare as words: the first place that differs decides (the
// lower is ahead), and of two lists one of which begins the other, the longer
// has one more place at that level, so it is ahead.
int CompareCountback(std::vector<int> a, std::vector<int> b) {
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() > b.size() ? -1 : 1;
}

Ranking RankEntries(const std::vector<RankEntry>& entries) {
  Ranking ranking;
  ranking.order.resize(entries.size());
  std::iota(ranking.order.begin(), ranking.order.end(), 0);
  // -1 when entry a ranks ahead of b on points and places, 0 when level.
  const auto compare = [&](std::size_t a, std::size_t b) {
    if (entries[a].points != entries[b].points)
      return entries[a].points > entries[b].points ? -1 : 1;
    return CompareCountback(entries[a].places, entries[b].places);
  };
  std::stable_sort(ranking.order.begin(), ranking.order.end(), [&](std::size_t a, std::size_t b) {
    const int order = compare(a, b);
    return order != 0 ? order < 0 : entries[a].name < entries[b].name;
  });
  ranking.positions.resize(entries.size());
  for (std::size_t i = 0; i < ranking.order.size(); ++i) {
    const std::size_t entry = ranking.order[i];
    const bool level = i > 0 && compare(ranking.order[i - 1], entry) == 0;
    ranking.positions[entry] =
        level ? ranking.positions[ranking.order[i - 1]] : static_cast<int>(i + 1);
  }
  return ranking;
}

}  // namespace pitboard
