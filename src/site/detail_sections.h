#pragma once

#include <vector>

#include "session/session.h"
#include "site/html_writer.h"
#include "site/session_facts.h"
#include "site/stewards_section.h"

namespace pitboard {

// The sections of a session page for what some results files give beyond the
// text logs' values. Each writes nothing when the session lacks its values.

// The incidents the game reported, numbered for the stewards (with the league's
// decision on each that one answers), then the penalties the game gave.
void WriteIncidents(HtmlWriter& out, const Session& session,
                    const std::vector<StewardsDecision>& decisions);
// Each driver's best lap beside his theoretical best, the sectors of his best
// lap and his best sectors: the best of the session (or of his class) purple,
// his own best green.
void WriteSectors(HtmlWriter& out, const SessionFacts& facts);
// Each car's stints: laps, tyres, the lap it came into the pits, its driver.
void WriteStints(HtmlWriter& out, const SessionFacts& facts);
// Race: the lap chart and the gap chart of each class on its own, folded.
void WriteClassCharts(HtmlWriter& out, const Session& race);

}  // namespace pitboard
