#pragma once

#include <optional>
#include <string>
#include <vector>

#include "site/html_writer.h"

namespace pitboard {

// A stewards' decision as a session page shows it.
struct StewardsDecision {
  std::string driver;
  std::string decision;  // "+10 s", "2 places", "Disqualified", "−5 points", joined by ", "
  std::string reason;
  int positionBefore = 0;
  int positionAfter = 0;
  std::optional<int> incident = std::nullopt;  // the number of the incident it answers
};

// The stewards' decisions on the session, each with the driver's place before
// and after it; nothing when there are none.
void WriteStewardsDecisions(HtmlWriter& out, const std::vector<StewardsDecision>& decisions);

}  // namespace pitboard
