#pragma once

#include <string>
#include <vector>

#include "season/season_loader.h"
#include "site/site_plan.h"

namespace pitboard {

// A round of a league's site: its sessions' pages.
struct PlannedRound {
  const Round* round = nullptr;
  std::string anchor;  // the id of its part of the standings page: "round-1"
  std::vector<PlannedSession> sessions;
};

// The pages of a league's rounds, in the league's order, each session's named
// roundNN-ROUND_KINDNUMBER.html (ROUND as TrackSlug gives it, "round01-spa_race1.html")
// and called "Race 1", "Qualifying", the number only when the kind repeats in the round.
std::vector<PlannedRound> PlanLeagueSite(const Season& season);

}  // namespace pitboard
