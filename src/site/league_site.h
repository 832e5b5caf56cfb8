#pragma once

#include <string>

#include "season/season_loader.h"
#include "site/site_writer.h"

namespace pitboard {

// Writes the site of a league's season into the existing `folder`: a page per
// session of every round (with the stewards' decisions on it), standings.json,
// then index.html with the standings and the rounds. Each file goes to a
// temporary file beside it, renamed over it once complete; a page that can't
// be written is named in the outcome, and the rest are written all the same.
SiteOutcome WriteLeagueSite(const std::wstring& folder, const Season& season);

}  // namespace pitboard
