#pragma once

#include <string>
#include <vector>

#include "post/post_markup.h"
#include "season/season.h"
#include "site/site_plan.h"

namespace pitboard {

// The posts of the sessions of the log at `path` in a round of `season`, whose
// pages `plan` names: each called as on the league's site ("Anderstorp ·
// Race 1"), with the penalties applied and the standings after that round (a
// round after it counts as not raced yet). Appended to `posts`, apart from
// what it holds by an empty line. False when no round of the league holds the
// log.
bool AppendLeaguePosts(const Season& season, const std::vector<PlannedRound>& plan,
                       const std::wstring& path, const PostMarkup& markup, std::string& posts);

}  // namespace pitboard
