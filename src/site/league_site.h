#pragma once

#include <string>
#include <vector>

#include "season/season_loader.h"

namespace pitboard {

// What writing a league's site came to.
struct LeagueSiteOutcome {
  std::wstring indexPath;                 // the index's path, when it was written
  std::vector<std::wstring> failedPages;  // files that couldn't be written
  // Files replaced: their bytes changed. One that would come out as its file
  // already holds it is left alone, and named in neither list.
  std::vector<std::wstring> writtenPages;
};

// Writes the site of a league's season into the existing `folder`: a page per
// session of every round (with the stewards' decisions on it), standings.json,
// then index.html with the standings and the rounds. Each file goes to a
// temporary file beside it, renamed over it once complete; a page that can't
// be written is named in the outcome, and the rest are written all the same.
LeagueSiteOutcome WriteLeagueSite(const std::wstring& folder, const Season& season);

}  // namespace pitboard
