#pragma once

#include <vector>

#include "season/league.h"
#include "season/stewarding.h"

namespace pitboard {

// A league and its season as raced: every round's sessions read, classified
// and stewarded.
struct Season {
  League league;
  std::vector<Round> rounds;  // one per league round, in its order
  // What the stewards' decisions did: [round][session], beside `rounds`.
  std::vector<std::vector<std::vector<PenaltyNote>>> decisions;
};

}  // namespace pitboard
