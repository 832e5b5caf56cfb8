/*
 * Works the stewards' orders into a session in two passes around one reclassification. Added time
 * and disqualifications are written into the drivers' race data first, ClassifySession sorts from
 * that data, and only then are lost places taken, as they exist in the order of the results alone.
 * Drivers are found by slot at each step, because the results change places in between. The
 * incident check stands apart and changes nothing.
 */
#include "season/stewarding.h"

#include <algorithm>
#include <map>
#include <optional>

#include "session/classification.h"

namespace pitboard {
namespace {

constexpr const char* DQ_TEXT = "DQ";

std::vector<DriverResult>::iterator FindSlot(Session& session, int slot) {
  return std::find_if(session.results.begin(), session.results.end(),
                      [slot](const DriverResult& driver) { return driver.slot == slot; });
}

// Should a slot occur twice, emplace keeps the first driver, the same one FindSlot returns.
std::map<int, int> PositionsBySlot(const Session& session) {
  std::map<int, int> positions;
  for (const DriverResult& driver : session.results)
    positions.emplace(driver.slot, driver.position);
  return positions;
}

// Changes only what ClassifySession reads; position and gap stay stale until Reclassify runs.
// Added time is ignored for a driver without a race time, such as a retirement.
void ApplyToRaceData(DriverResult& driver, const Penalty& penalty) {
  if (penalty.timeMs != 0 && driver.raceTimeMs) *driver.raceTimeMs += penalty.timeMs;
  if (penalty.dq) {
    driver.raceTimeText = DQ_TEXT;
    // A status the file gave holds over the race time's text: the stewards' holds over both.
    if (driver.statusAsRead) driver.statusAsRead = DriverStatus::Dq;
  }
}

// Classifies the session again from its data, keeping each driver's grid
// (RenumberClassification then gives the places gained).
void Reclassify(Session& session) {
  std::map<int, std::optional<int>> grids;
  for (const DriverResult& driver : session.results) grids.emplace(driver.slot, driver.grid);
  ClassifySession(session);
  for (DriverResult& driver : session.results) {
    driver.grid = grids[driver.slot];
    driver.positionsGained.reset();
  }
}

// Moves the driver of `slot` down `places`, but not behind a disqualified driver.
void DropPlaces(Session& session, int slot, int places) {
  std::vector<DriverResult>& results = session.results;
  const auto driver = FindSlot(session, slot);
  if (driver == results.end() || driver->status == DriverStatus::Dq) return;
  const auto firstDq = std::find_if(results.begin(), results.end(), [](const DriverResult& d) {
    return d.status == DriverStatus::Dq;
  });
  // The drivers between him and the first disqualified one, or the end when there is none: at
  // index 1 of 4 with nobody disqualified, 3 - 1 = 2. This needs the disqualified to be last, or
  // the distance turns negative.
  const auto room = std::distance(driver, firstDq) - 1;
  // Moves those he drops behind up by one each: Bea losing 3 places in Ann, Bea, Cid, Dan has room
  // for 2, giving Ann, Cid, Dan, Bea.
  std::rotate(driver, driver + 1, driver + 1 + std::min<std::ptrdiff_t>(places, room));
}

std::string Quoted(std::string_view text) {
  std::string quoted(1, '"');
  return quoted.append(text).append(1, '"');
}

}  // namespace

std::optional<std::string> IncidentProblem(const Session& session, const DriverResult& driver,
                                           int number) {
  const std::string named = "incident " + std::to_string(number);
  if (session.incidents.empty()) return "no " + named + ": its file reports no incidents";
  // The test for below 1 also stops 0, which would index before the first incident.
  if (number < 1 || static_cast<std::size_t>(number) > session.incidents.size()) {
    return "no " + named + ": it has " + std::to_string(session.incidents.size());
  }
  const Incident& incident = session.incidents[number - 1];
  // Cars are matched by name, not slot. An incident without a second car has no `other`, which
  // equals no name.
  if (incident.driver == driver.name || incident.other == driver.name) return std::nullopt;
  const std::string cars = incident.other
                               ? Quoted(incident.driver) + " and " + Quoted(*incident.other)
                               : Quoted(incident.driver) + " and a wall or object";
  return named + " is " + cars + ": " + Quoted(driver.name) + " isn't in it";
}

std::vector<PenaltyNote> ApplyPenalties(Session& session, const std::vector<PenaltyOrder>& orders) {
  if (orders.empty()) return {};
  // Taken before any order is applied, so two orders on one driver both note his original
  // position.
  const std::map<int, int> before = PositionsBySlot(session);
  std::vector<PenaltyNote> notes;
  for (const PenaltyOrder& order : orders) {
    const auto driver = FindSlot(session, order.slot);
    if (driver == session.results.end()) continue;
    ApplyToRaceData(*driver, order.penalty);
    notes.push_back({driver->name, order.penalty, before.at(order.slot), 0});
  }
  Reclassify(session);
  for (const PenaltyOrder& order : orders) {
    if (order.penalty.positions > 0) DropPlaces(session, order.slot, order.penalty.positions);
  }
  // The rotations only reorder the results, so positions have to be numbered again before they are
  // read.
  RenumberClassification(session);
  const std::map<int, int> after = PositionsBySlot(session);
  std::size_t next = 0;
  for (const PenaltyOrder& order : orders) {
    // Skips the same orders as the first loop, since the slots are unchanged; otherwise `next`
    // would give a position to the wrong note.
    if (after.count(order.slot)) notes[next++].positionAfter = after.at(order.slot);
  }
  return notes;
}

}  // namespace pitboard
