#pragma once

#include <string>
#include <vector>

#include "post/post_markup.h"
#include "post/post_summary.h"

namespace pitboard {

// The post of one session in `markup`: a heading (event and session), the
// track, date and game, the podium (or the top three), the fastest lap, the
// retirements, and the top of the standings when there are standings; blocks
// apart by an empty line, the post ending in one line end.
std::string WritePost(const PostSummary& summary, const PostMarkup& markup);

// The posts of every session of `events`, apart by an empty line: the newest
// event first (as the site lists them), its sessions in the order they were
// run, each titled as the site titles its page: its track and the session as
// the site calls it ("Monza · Race 2", "Monza · Qualifying").
std::string WriteEventPosts(const std::vector<Event>& events, const PostMarkup& markup);

}  // namespace pitboard
