#pragma once

#include <string>

#include "session/session.h"
#include "site/html_writer.h"
#include "site/hub_pages.h"
#include "site/stewards_section.h"

namespace pitboard {

// What a session page says beyond its session.
struct SessionPageInfo {
  std::string siteTitle;    // the title given, or the name of the logs' folder
  std::string sessionName;  // "Race 1", "Qualifying", "Practice 2"
  std::string indexHref;    // the relative link to the site's index
  std::vector<StewardsDecision> decisions = {};  // a league's penalties on the session
  SessionHubLinks hub = {};  // its drivers' pages and its track's records; none when empty
};

// Writes the whole page of `session`: a race page (classification, starting
// grid, lap chart, gap chart, lap times) or, for any other kind, a page by best
// lap (classification, lap times).
void WriteSessionPage(HtmlWriter& out, const Session& session, const SessionPageInfo& info);

}  // namespace pitboard
