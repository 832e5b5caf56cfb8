/*
 * Turns the drivers of a session, as read, into a ranking with places, gaps and intervals. Each
 * driver is first reset, which derives the status and best lap that the sorting needs; then the
 * results are sorted in place, and the order of that vector is what the later steps read. Places
 * come from the index, gaps from the first entry and intervals from the entry before. Races go by
 * laps, status and times and also get lap crossings and a grid, while other sessions go by best
 * lap. Renumbering keeps the order it is given and redoes only what depends on it.
 */
#include "session/classification.h"

#include <algorithm>
#include <optional>
#include <string>
#include <unordered_map>

#include "session/grid.h"
#include "session/lap_crossings.h"
#include "session/log_values.h"
#include "session/reason_text.h"

namespace pitboard {
namespace {

constexpr std::string_view DQ_TEXT = "DQ";

// A status given by the file wins over one worked out here. Outside a race a missing race time is
// no retirement, so a qualifying driver logged as "DNF" still counts as Finished.
DriverStatus StatusOf(const DriverResult& driver, SessionKind kind) {
  if (driver.statusAsRead) return *driver.statusAsRead;
  if (driver.raceTimeText && TrimBlanks(*driver.raceTimeText) == DQ_TEXT) return DriverStatus::Dq;
  if (kind != SessionKind::Race || driver.raceTimeMs) return DriverStatus::Finished;
  return DriverStatus::Dnf;
}

// The file's own wording is used for a retirement only, so a driver who is Dq or Finished gets the
// standard text even when the file gave a reason.
std::string ReasonText(const DriverResult& driver) {
  if (driver.status == DriverStatus::Dnf && driver.reasonAsRead) return *driver.reasonAsRead;
  return std::string(StatusText(driver.status, driver.reason));
}

// The fastest valid lap time, the first of equal ones; else the log's own best lap.
void SetBestLap(DriverResult& driver) {
  driver.bestLapMs.reset();
  driver.bestLapNumber.reset();
  for (std::size_t i = 0; i < driver.lapTimes.size(); ++i) {
    const std::optional<int32_t>& ms = driver.lapTimes[i].ms;
    // The strict comparison keeps the earlier of two equal laps.
    if (ms && driver.lapTimes[i].valid && (!driver.bestLapMs || *ms < *driver.bestLapMs)) {
      driver.bestLapMs = *ms;
      driver.bestLapNumber = static_cast<int>(i + 1);
    }
  }
  // The lap number stays empty here, since the logged best can't be tied to one of the laps.
  if (!driver.bestLapMs) driver.bestLapMs = driver.loggedBestLapMs;
}

// When the driver crossed the line at the end of his last lap, if known.
std::optional<int64_t> LastCrossing(const DriverResult& driver) {
  // A log may count laps it has no entries for, and laps may be 0; either would index outside
  // lapTimes below.
  if (driver.laps < 1 || static_cast<std::size_t>(driver.laps) > driver.lapTimes.size()) {
    return std::nullopt;
  }
  const std::optional<int32_t>& crossing = driver.lapTimes[driver.laps - 1].crossingMs;
  return crossing ? std::optional<int64_t>(*crossing) : std::nullopt;
}

// -1 when `a` ranks ahead, 1 when behind, 0 when the values can't tell. A known
// value ranks ahead of an unknown one.
template <typename T>
int Compare(const std::optional<T>& a, const std::optional<T>& b, bool lowerAhead) {
  if (a && b) {
    if (*a == *b) return 0;
    // With lowerAhead, 5 against 7 gives -1; without it the same pair gives 1.
    return (*a < *b) == lowerAhead ? -1 : 1;
  }
  if (a || b) return a ? -1 : 1;
  return 0;
}

// The earlier crossing ranks ahead, then the longer distance. Distance decides only when the
// crossings are equal or both unknown.
int CompareStopped(const DriverResult& a, const DriverResult& b) {
  const int byCrossing = Compare(LastCrossing(a), LastCrossing(b), true);
  if (byCrossing != 0) return byCrossing;
  return Compare(a.lapDistance, b.lapDistance, false);
}

// Used as a sort predicate, so it must return false for equal drivers; stable_sort then keeps
// their order.
bool RaceAhead(const DriverResult& a, const DriverResult& b) {
  const bool dqA = a.status == DriverStatus::Dq;
  if (dqA != (b.status == DriverStatus::Dq)) return !dqA;
  // Laps come before status: a driver who retired after 10 laps ranks ahead of a finisher with 9.
  if (a.laps != b.laps) return a.laps > b.laps;
  if (dqA) return false;
  const bool finishedA = a.status == DriverStatus::Finished;
  if (finishedA != (b.status == DriverStatus::Finished)) return finishedA;
  if (finishedA) {
    const int byRaceTime = Compare(a.raceTimeMs, b.raceTimeMs, true);
    // The gap from the file decides only when the race times are equal or both missing.
    return byRaceTime != 0 ? byRaceTime < 0 : Compare(a.gapAsReadMs, b.gapAsReadMs, true) < 0;
  }
  return CompareStopped(a, b) < 0;
}

// Drivers with a best lap come ahead of those without one; laps run break ties, including between
// two drivers who have no time.
bool BestLapAhead(const DriverResult& a, const DriverResult& b) {
  const bool dqA = a.status == DriverStatus::Dq;
  if (dqA != (b.status == DriverStatus::Dq)) return !dqA;
  const int byBestLap = Compare(a.bestLapMs, b.bestLapMs, true);
  if (byBestLap != 0) return byBestLap < 0;
  return a.laps > b.laps;
}

std::optional<int64_t> Difference(const std::optional<int64_t>& behind,
                                  const std::optional<int64_t>& ahead) {
  if (!behind || !ahead) return std::nullopt;
  return *behind - *ahead;
}

// The race time behind `ahead`, for two finishers on the same lap.
std::optional<int64_t> RaceTimeBehind(const DriverResult& driver, const DriverResult& ahead) {
  if (driver.status != DriverStatus::Finished || ahead.status != DriverStatus::Finished ||
      driver.laps != ahead.laps) {
    return std::nullopt;
  }
  // Race times are preferred. Otherwise the two gaps are subtracted, as both count from the same
  // winner: 2500 and 1000 give 1500.
  if (driver.raceTimeMs && ahead.raceTimeMs) return *driver.raceTimeMs - *ahead.raceTimeMs;
  return Difference(driver.gapAsReadMs, ahead.gapAsReadMs);
}

// Expects the results in final order and the gap fields already cleared, because the first entry
// and the DQ drivers are skipped and keep what they hold.
void SetRaceGaps(std::vector<DriverResult>& results) {
  for (std::size_t i = 1; i < results.size(); ++i) {
    DriverResult& driver = results[i];
    if (driver.status == DriverStatus::Dq) continue;
    const DriverResult& leader = results.front();
    const DriverResult& ahead = results[i - 1];
    // After a reordering by hand the leader may have fewer laps than a driver behind him; the gap
    // then stays at 0 rather than going negative.
    driver.gapLaps = std::max(0, leader.laps - driver.laps);
    driver.gapMs = RaceTimeBehind(driver, leader);
    driver.intervalLaps = std::max(0, ahead.laps - driver.laps);
    driver.intervalMs = RaceTimeBehind(driver, ahead);
  }
}

void SetBestLapGaps(std::vector<DriverResult>& results) {
  for (std::size_t i = 1; i < results.size(); ++i) {
    results[i].gapMs = Difference(results[i].bestLapMs, results.front().bestLapMs);
    results[i].intervalMs = Difference(results[i].bestLapMs, results[i - 1].bestLapMs);
  }
}

void ResetClassification(DriverResult& driver, SessionKind kind) {
  driver.status = StatusOf(driver, kind);
  // Reads the status set on the line above.
  driver.reasonText = ReasonText(driver);
  driver.gapMs.reset();
  driver.gapLaps = 0;
  driver.intervalMs.reset();
  driver.intervalLaps = 0;
  driver.grid.reset();
  driver.positionsGained.reset();
  driver.lapsLed.reset();
  for (LapResult& lap : driver.lapTimes) {
    lap.crossingMs.reset();
    lap.position.reset();
  }
  SetBestLap(driver);
}

// Needed before gaps are set again: a driver moved up to first place, which the gap functions
// skip, would otherwise keep his old gap.
void ResetGaps(std::vector<DriverResult>& results) {
  for (DriverResult& driver : results) {
    driver.gapMs.reset();
    driver.gapLaps = 0;
    driver.intervalMs.reset();
    driver.intervalLaps = 0;
  }
}

// Places in the classification, overall and among the cars of each class.
void Renumber(std::vector<DriverResult>& results) {
  std::unordered_map<std::string, int> classCounts;
  for (std::size_t i = 0; i < results.size(); ++i) {
    DriverResult& driver = results[i];
    driver.position = static_cast<int>(i + 1);
    driver.classPosition.reset();
    // A class seen for the first time starts at 0 in the map, so its first car gets place 1. Cars
    // without a class get no class place.
    if (driver.carClass) driver.classPosition = ++classCounts[*driver.carClass];
  }
}

void ClassifyRace(Session& race) {
  std::vector<DriverResult>& results = race.results;
  const ElapsedColumn column =
      race.lapElapsedIsLapStart ? ElapsedColumn::LapStart : DetectElapsedColumn(results);
  // Must run before the sort, because RaceAhead compares retired drivers by their last crossing.
  SetLapCrossings(results, column);
  std::stable_sort(results.begin(), results.end(), RaceAhead);
  Renumber(results);
  SetRaceGaps(results);
  SetLapPositions(results);
  // Qualifying times are used only when no grid could be set from the file itself.
  if (!SetGridAsRead(race)) SetGridFromQualTimes(race);
}

void ClassifyByBestLap(Session& session) {
  std::vector<DriverResult>& results = session.results;
  std::stable_sort(results.begin(), results.end(), BestLapAhead);
  Renumber(results);
  SetBestLapGaps(results);
}

}  // namespace

void ClassifySession(Session& session) {
  for (DriverResult& driver : session.results) ResetClassification(driver, session.kind);
  if (session.kind == SessionKind::Race) {
    ClassifyRace(session);
  } else {
    ClassifyByBestLap(session);
  }
}

void RenumberClassification(Session& session) {
  std::vector<DriverResult>& results = session.results;
  Renumber(results);
  ResetGaps(results);
  if (session.kind != SessionKind::Race) return SetBestLapGaps(results);
  SetRaceGaps(results);
  for (DriverResult& driver : results) {
    // The grid is kept but the place has changed: from grid 3 to place 1 gives 2, and a negative
    // number means places lost.
    if (driver.grid) driver.positionsGained = *driver.grid - driver.position;
  }
}

}  // namespace pitboard
