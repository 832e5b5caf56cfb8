#pragma once

#include "report/page_sink.h"
#include "season/league.h"
#include "season/standings.h"

namespace pitboard {

// standings.json, as docs/json.md describes it field by field: the league,
// its rounds, the drivers in standings order with one result per round, the
// teams and the classes. UTF-8, ending in a line end. Written to `sink`; false
// when the write fails. Commits nothing.
bool WriteStandingsJson(const League& league, const Standings& standings, PageSink& sink);

}  // namespace pitboard
