#pragma once

#include <vector>

#include "session/session.h"

namespace pitboard {

// Groups classified sessions into events: those of one folder, one day (the
// date part of isoDate, else the date as written) and one track; every session
// of one event of a file (eventInFile) goes with its first, so it stays one
// event even when its sessions run past midnight. Events keep the order in which their first
// session was given; the sessions of an event are ordered by their date and
// time, then as given. Each session gets its number within its kind in its
// event, and a race whose drivers have no qualifying time takes its grid from
// the last qualifying session of its event run before it.
std::vector<Event> GroupEvents(std::vector<Session> sessions);

}  // namespace pitboard
