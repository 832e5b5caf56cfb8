#pragma once

#include <optional>
#include <string>
#include <vector>

#include "season/league.h"
#include "session/session.h"

namespace pitboard {

// A penalty and the driver of the session it falls on (by his slot).
struct PenaltyOrder {
  int slot = 0;
  Penalty penalty;
};

// What a decision did to the classification, for the session's page.
struct PenaltyNote {
  std::string driver;  // his name in the session
  Penalty penalty;
  int positionBefore = 0;
  int positionAfter = 0;
};

// Applies the stewards' decisions on one classified session: time penalties
// are added to the race times of the drivers who have one and
// disqualifications take effect, the session is classified again (grids stay
// as they were); then each driver who loses places drops that many, in the
// order given, but never behind a disqualified driver. Points deducted don't
// change the classification. Returns one note per order, in its order; an
// order whose slot isn't in the session changes nothing and gets no note.
std::vector<PenaltyNote> ApplyPenalties(Session& session, const std::vector<PenaltyOrder>& orders);

// Why a decision on `driver` can't answer incident `number` (from 1) of
// `session`: the session has no such incident, or he isn't one of its cars.
// Nullopt when it can.
std::optional<std::string> IncidentProblem(const Session& session, const DriverResult& driver,
                                           int number);

}  // namespace pitboard
