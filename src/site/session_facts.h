#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "session/session.h"
#include "site/class_groups.h"
#include "site/session_details.h"
#include "site/stewards_section.h"

namespace pitboard {

// What several sections of a session's page show, worked out once for the page
// and handed to each section: the session and the stewards' decisions on it, its
// classes, the details its file gives, the fastest lap.
struct SessionFacts {
  SessionFacts(const Session& session, const std::vector<StewardsDecision>& decisions);
  SessionFacts(const SessionFacts&) = delete;
  SessionFacts& operator=(const SessionFacts&) = delete;

  const Session& session;
  const std::vector<StewardsDecision>& decisions;
  const ClassGroups groups;
  const SessionDetails details;
  const std::optional<int64_t> fastestLapMs;
};

}  // namespace pitboard
