#pragma once

#include <vector>

#include "season/league.h"
#include "season/standings.h"
#include "site/html_writer.h"
#include "site/site_plan.h"

namespace pitboard {

// Writes a league's index page: its title and rules, the drivers' standings
// (each round's points and place, coloured by place, dropped results struck
// through), the teams', one table per class, then the rounds with links to
// their session pages.
void WriteStandingsPage(HtmlWriter& out, const League& league, const Standings& standings,
                        const std::vector<PlannedRound>& rounds);

}  // namespace pitboard
