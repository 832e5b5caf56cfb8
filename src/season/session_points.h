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
  // Where he shared that car: which of its crew he is; nullptr when he drove it alone.
  const CarDriver* member = nullptr;
  std::optional<int> place;  // races: his car's place among the group; none when disqualified
  bool disqualified = false;
  int points = 0;  // for his place, and his bonuses
};

// One car's score from one session in one table: a shared car scores once.
struct CarScore {
  const DriverResult* car;
  std::optional<int> place;  // races: its place among the group; none when disqualified
  bool disqualified = false;
  int placePoints = 0;  // for its place, where it is classified
  bool fastestLap = false;
  bool ledLap = false;
  bool pole = false;
  int points = 0;  // for its place, and its bonuses
};

struct SessionScores {
  std::vector<SessionScore> drivers;  // one per driver, in the order of his best place
  std::vector<CarScore> cars;         // one per car of the group, in its order
};

// The drivers of one session that one table scores, in classification order.
using ScoringGroup = std::vector<const DriverResult*>;

// Scores a race for `group`: each car's place within it and its points
// (classified cars only, when the rules say so), the fastest lap and lap-led
// bonuses, and, when `poleFromGrid`, the pole for the group's first on the
// grid. A shared car's points go to each member who scores, whole or split
// as the rules say. A driver in two cars scores his better place only (split:
// his share of each).
SessionScores ScoreRace(const ScoringGroup& group, const PointsRules& rules,
                        const DriverIdentity& identity, bool poleFromGrid);

// Scores a qualifying session for `group`: the pole to its fastest car, and a
// score of no points (no place) for every other car and driver in it.
SessionScores ScoreQualifying(const ScoringGroup& group, const PointsRules& rules,
                              const DriverIdentity& identity);

}  // namespace pitboard
