#pragma once

#include <string>
#include <vector>

#include "report/page_sink.h"
#include "session/session.h"

namespace pitboard {

// Pitboard's JSON document of `events`, as docs/json.md describes it field by
// field: UTF-8, each event, session and driver result starting a line of its
// own, ending in a line end. Bytes of a text that are not UTF-8 (a file name's)
// are written as U+FFFD.
std::string EventsJson(const std::vector<Event>& events);

// Writes that document to `sink`; false when a write fails. Commits nothing.
bool WriteEventsJson(const std::vector<Event>& events, PageSink& sink);

}  // namespace pitboard
