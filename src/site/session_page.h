#pragma once

#include <string>

#include "session/session.h"
#include "site/html_writer.h"
#include "site/hub_pages.h"
#include "site/site_plan.h"
#include "site/stewards_section.h"

namespace pitboard {

// A session of the page's event: its name, and its page unless it is the page's own.
struct EventSessionLink {
  std::string name;
  std::string href;
};

// Every session of `sessions` (an event's, in the order they were run), `current` the page's own.
std::vector<EventSessionLink> EventSessionLinks(const std::vector<PlannedSession>& sessions,
                                                std::size_t current);

// What a session page says beyond its session.
struct SessionPageInfo {
  std::string siteTitle;    // the title given, or the name of the logs' folder
  std::string sessionName;  // "Race 1", "Qualifying", "Practice 2"
  std::string indexHref;    // the relative link to the site's index
  std::vector<StewardsDecision> decisions = {};  // a league's penalties on the session
  SessionHubLinks hub = {};  // its drivers' pages and its track's records; none when empty
  // Every session of its event (its own among them), in the order they were run:
  // linked from the page when the event has more than one.
  std::vector<EventSessionLink> eventSessions = {};
};

// Writes the whole page of `session`: a race page (classification, starting
// grid, lap chart, gap chart, lap times) or, for any other kind, a page by best
// lap (classification, lap times).
void WriteSessionPage(HtmlWriter& out, const Session& session, const SessionPageInfo& info);

}  // namespace pitboard
