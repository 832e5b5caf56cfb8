#pragma once

#include <optional>
#include <string>
#include <vector>

#include "season/driver_identity.h"
#include "season/league.h"
#include "session/session.h"

namespace pitboard {

// One driver's score from one session in one table (the whole field, or a class).
struct SessionScore {
  std::string key;             // DriverIdentity::KeyOf
  const DriverResult* driver;  // his best-placed car
  std::optional<int> place;    // races: his place among the group; none when disqualified
  bool disqualified = false;
  int points = 0;  // for his place, and his bonuses
};

// The drivers of one session that one table scores, in classification order.
using ScoringGroup = std::vector<const DriverResult*>;

// Scores a race for `group`: each driver's place within it and its points
// (classified drivers only, when the rules say so; a driver in two cars scores
// his better place only), the fastest lap and lap-led bonuses, and, when
// `poleFromGrid`, the pole for the group's first on the grid. One score per
// driver, in the order of his best place.
std::vector<SessionScore> ScoreRace(const ScoringGroup& group, const PointsRules& rules,
                                    const DriverIdentity& identity, bool poleFromGrid);

// Scores a qualifying session for `group`: the pole to its fastest qualifier,
// and a score of no points (no place) for every other driver in it.
std::vector<SessionScore> ScoreQualifying(const ScoringGroup& group, const PointsRules& rules,
                                          const DriverIdentity& identity);

}  // namespace pitboard
