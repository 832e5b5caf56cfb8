#include "formats/kit/finish.h"

#include <unordered_set>

#include "session/classification.h"

namespace pitboard {
namespace {

void ResetOutsideRace(Session& session) {
  if (session.kind == SessionKind::Race) return;
  for (DriverResult& driver : session.results) {
    if (driver.statusAsRead != DriverStatus::Dq) driver.statusAsRead.reset();
    driver.raceTimeMs.reset();
    driver.gridAsRead.reset();
  }
}

void GiveDistinctSlots(Session& session) {
  std::unordered_set<int> slots;
  for (const DriverResult& driver : session.results) {
    if (!slots.insert(driver.slot).second) {
      for (std::size_t i = 0; i < session.results.size(); ++i) {
        session.results[i].slot = static_cast<int>(i + 1);
      }
      return;
    }
  }
}

}  // namespace

void FinishResults(ResultsFile& results) {
  for (Session& session : results.sessions) {
    ResetOutsideRace(session);
    ClassifySession(session);
    GiveDistinctSlots(session);
  }
}

}  // namespace pitboard
