#pragma once

#include <vector>

#include "season/driver_book.h"
#include "season/league.h"
#include "season/standings.h"
#include "site/html_writer.h"
#include "site/site_plan.h"

namespace pitboard {

// Writes a league's index page: its title and rules, the drivers' standings
// (each round's points and place, coloured by place, dropped results struck
// through), the teams', one table per class, then the rounds with links to
// their session pages.
// With `book`, links to the track records and every driver's page; with
// `homeHref` (a site of many seasons), a link to the site's index titled `homeTitle`.
void WriteStandingsPage(HtmlWriter& out, const League& league, const Standings& standings,
                        const std::vector<PlannedRound>& rounds, const DriverBook* book = nullptr,
                        std::string_view homeHref = {}, std::string_view homeTitle = {});

}  // namespace pitboard
