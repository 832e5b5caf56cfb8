/*
 * Derives the shared facts once, but keeps session and decisions as references, so both must
 * outlive the object.
 */
#include "site/session_facts.h"

#include "session/fastest_lap.h"

namespace pitboard {

SessionFacts::SessionFacts(const Session& session, const std::vector<StewardsDecision>& decisions)
    : session(session),
      decisions(decisions),
      groups(session),
      details(DetailsOf(session)),
      fastestLapMs(FastestLapMs(session)) {}

}  // namespace pitboard
