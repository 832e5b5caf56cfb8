#include "session/lap_crossings.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "session/log_values.h"

namespace pitboard {
namespace {

// The column is written with two or three decimals; chained laps agree to that.
constexpr int64_t CHAIN_TOLERANCE_MS = 5;

using Ms = std::optional<int64_t>;

Ms Plus(Ms a, Ms b) { return a && b ? Ms(*a + *b) : std::nullopt; }

bool Chains(Ms start, Ms time, Ms nextStart) {
  return start && time && nextStart &&
         std::llabs(*start + *time - *nextStart) <= CHAIN_TOLERANCE_MS;
}

const LapResult* LapAt(const DriverResult& driver, std::size_t index) {
  return index < driver.lapTimes.size() ? &driver.lapTimes[index] : nullptr;
}

Ms ElapsedAt(const DriverResult& driver, std::size_t index) {
  const LapResult* lap = LapAt(driver, index);
  return lap ? lap->loggedElapsedMs : std::nullopt;
}

Ms TimeAt(const DriverResult& driver, std::size_t index) {
  const LapResult* lap = LapAt(driver, index);
  return lap ? lap->ms : std::nullopt;
}

// When lap `index` began, by the column's reading.
Ms LapStart(const DriverResult& driver, std::size_t index, ElapsedColumn column) {
  switch (column) {
    case ElapsedColumn::LapStart:
      return ElapsedAt(driver, index);
    case ElapsedColumn::PreviousLapStart:
      return ElapsedAt(driver, index + 1);
    case ElapsedColumn::Untrusted:
      break;
  }
  return std::nullopt;
}

// The earliest start of a first lap the column gives; nullopt when it gives none.
Ms RaceStart(const std::vector<DriverResult>& drivers, ElapsedColumn column) {
  Ms start;
  for (const DriverResult& driver : drivers) {
    const Ms first = LapStart(driver, 0, column);
    if (first && (!start || *first < *start)) start = first;
  }
  return start;
}

// Crossing times on the column's clock; a driver's lap 1 began at `raceStart`
// unless the column says otherwise.
void SetCrossings(DriverResult& driver, ElapsedColumn column, int64_t raceStart) {
  Ms previousEnd = raceStart;
  for (std::size_t i = 0; i < driver.lapTimes.size(); ++i) {
    LapResult& lap = driver.lapTimes[i];
    Ms end = Plus(LapStart(driver, i, column), lap.ms);
    if (!end) end = LapStart(driver, i + 1, column);
    if (!end) end = Plus(previousEnd, lap.ms);
    lap.crossingMs = end ? LapMs(*end - raceStart) : std::nullopt;
    previousEnd = end;
  }
}

// A finisher's race time is when he crossed the line at the end of his last
// lap, and each lap before ended one lap time earlier: this gives the laps
// after the last one the sums from the start lost (a lap without a time, or
// laps removed from the log) the crossing times they couldn't.
void SetCrossingsFromRaceTime(DriverResult& driver) {
  if (!driver.raceTimeMs || driver.laps < 1 ||
      static_cast<std::size_t>(driver.laps) > driver.lapTimes.size()) {
    return;
  }
  Ms end = driver.raceTimeMs;
  for (std::size_t i = static_cast<std::size_t>(driver.laps); i-- > 0;) {
    LapResult& lap = driver.lapTimes[i];
    if (lap.crossingMs) {
      end = lap.crossingMs;
    } else if (end) {
      lap.crossingMs = LapMs(*end);
    }
    end = end && lap.ms ? Ms(*end - *lap.ms) : std::nullopt;
  }
}

}  // namespace

ElapsedColumn DetectElapsedColumn(const std::vector<DriverResult>& drivers) {
  int lapStart = 0;
  int previousLapStart = 0;
  for (const DriverResult& driver : drivers) {
    // Only where both readings can be tested: the laps before and of `i` timed.
    for (std::size_t i = 1; i + 1 < driver.lapTimes.size(); ++i) {
      const Ms start = ElapsedAt(driver, i);
      const Ms next = ElapsedAt(driver, i + 1);
      const Ms before = TimeAt(driver, i - 1);
      const Ms time = TimeAt(driver, i);
      if (!before || !time) continue;
      if (Chains(start, time, next)) ++lapStart;
      if (Chains(start, before, next)) ++previousLapStart;
    }
  }
  if (lapStart > previousLapStart) return ElapsedColumn::LapStart;
  if (previousLapStart > lapStart) return ElapsedColumn::PreviousLapStart;
  return ElapsedColumn::Untrusted;
}

void SetLapCrossings(std::vector<DriverResult>& drivers, ElapsedColumn column) {
  Ms raceStart = RaceStart(drivers, column);
  // Without a start on the column's clock, its times can't be set beside the sums.
  if (!raceStart) column = ElapsedColumn::Untrusted;
  for (DriverResult& driver : drivers) {
    SetCrossings(driver, column, raceStart.value_or(0));
    SetCrossingsFromRaceTime(driver);
  }
}

void SetLapPositions(std::vector<DriverResult>& drivers) {
  std::size_t lapCount = 0;
  for (const DriverResult& driver : drivers) lapCount = std::max(lapCount, driver.lapTimes.size());

  struct Crossing {
    int64_t ms;
    std::size_t driver;
  };
  std::vector<Crossing> crossings;
  std::vector<int> led(drivers.size(), 0);
  bool anyCrossing = false;
  for (std::size_t lap = 0; lap < lapCount; ++lap) {
    crossings.clear();
    for (std::size_t d = 0; d < drivers.size(); ++d) {
      const LapResult* result = LapAt(drivers[d], lap);
      if (result && result->crossingMs) crossings.push_back({*result->crossingMs, d});
    }
    std::stable_sort(crossings.begin(), crossings.end(),
                     [](const Crossing& a, const Crossing& b) { return a.ms < b.ms; });
    for (std::size_t place = 0; place < crossings.size(); ++place) {
      drivers[crossings[place].driver].lapTimes[lap].position = static_cast<int>(place + 1);
    }
    if (!crossings.empty()) {
      ++led[crossings.front().driver];
      anyCrossing = true;
    }
  }
  for (std::size_t d = 0; d < drivers.size(); ++d) {
    drivers[d].lapsLed = anyCrossing ? std::optional<int>(led[d]) : std::nullopt;
  }
}

}  // namespace pitboard
