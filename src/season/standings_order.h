#pragma once

#include <string>
#include <vector>

#include "season/standings.h"

namespace pitboard {

// Marks a driver's `dropWorst` worst round results dropped: the lowest scores
// first, a round he missed before one he raced at equal points, the earlier
// round before the later one. Never more than he has rounds.
void MarkDroppedRounds(std::vector<RoundScore>& rounds, int dropWorst);

// His results not dropped, less every point deducted.
int CountedPoints(const std::vector<RoundScore>& rounds);

// -1 when `a` ranks ahead of `b` on places, 1 when behind, 0 when level: the
// more wins ahead, then the more second places, and so on. Each list holds
// every place of one driver (or team), in any order.
int CompareCountback(std::vector<int> a, std::vector<int> b);

// One entry of a table to rank: its points, its places and its name.
struct RankEntry {
  int points = 0;
  std::vector<int> places;
  std::string name;
};

// The order of `entries` in the standings (indexes into it) and, for each
// index, its position: by points, then countback, then name; entries level on
// points and countback share a position.
struct Ranking {
  std::vector<std::size_t> order;
  std::vector<int> positions;  // by index into entries
};
Ranking RankEntries(const std::vector<RankEntry>& entries);

}  // namespace pitboard
