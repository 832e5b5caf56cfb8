#pragma once

#include <string>

#include "site/site_plan.h"

namespace pitboard {

// What a session page of a site is made of besides the bytes of its event's
// logs: its file name, its name, its title, and which sessions its event holds
// (a race takes its grid from its event's qualifying). Of two builds, a page
// with the same inputs and the same logs comes out the same.
std::string PageInputs(const PlannedEvent& event, const PlannedSession& page);

}  // namespace pitboard
