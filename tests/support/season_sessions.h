/*
 * Builds drivers, sessions and rounds in code, with nothing sorted or checked on the way. Car
 * makes a plain driver; the functions after it take a driver by value, change him and hand him
 * back, so calls nest, as in Best(Dnf(Car("A", 4)), 90000). Classified then numbers the drivers as
 * listed, and MakeRound puts finished sessions under one name.
 */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "season/league.h"
#include "session/session.h"

namespace pitboard::testing {

// Hand-made sessions for the season's tests: drivers given in classification order.

inline DriverResult Car(std::string name, int laps = 10) {
  DriverResult driver;
  driver.name = std::move(name);
  driver.laps = laps;
  return driver;
}

inline DriverResult Dnf(DriverResult driver) {
  // The lap count stays as given, so Dnf(Car("A", 4)) is a driver who retired with 4 laps.
  driver.status = DriverStatus::Dnf;
  return driver;
}

inline DriverResult Dq(DriverResult driver) {
  driver.status = DriverStatus::Dq;
  return driver;
}

inline DriverResult Best(DriverResult driver, int64_t ms) {
  driver.bestLapMs = ms;
  return driver;
}

inline DriverResult Vehicle(DriverResult driver, std::string vehicle) {
  driver.vehicle = std::move(vehicle);
  return driver;
}

inline DriverResult Team(DriverResult driver, std::string team) {
  driver.team = std::move(team);
  return driver;
}

inline DriverResult Player(DriverResult driver, std::string account) {
  driver.player = std::move(account);
  return driver;
}

inline DriverResult Grid(DriverResult driver, int grid) {
  driver.grid = grid;
  return driver;
}

// His place in the race at the end of each lap, from lap 1.
inline DriverResult LapPlaces(DriverResult driver, std::initializer_list<int> places) {
  // Places {3, 1} append two laps, third and then first. `laps` isn't adjusted to match.
  for (const int place : places) {
    LapResult lap;
    lap.position = place;
    driver.lapTimes.push_back(lap);
  }
  return driver;
}

// A classified session of `kind` with `drivers` in classification order.
inline Session Classified(SessionKind kind, std::vector<DriverResult> drivers, int number = 1) {
  Session session;
  session.kind = kind;
  session.number = number;
  for (std::size_t i = 0; i < drivers.size(); ++i) {
    // Slots count from 0 and positions from 1, overwriting what the drivers carried. The status
    // plays no part: a retired driver listed first still gets slot 0 and position 1.
    drivers[i].slot = static_cast<int>(i);
    drivers[i].position = static_cast<int>(i + 1);
  }
  session.results = std::move(drivers);
  return session;
}

inline Session Race(std::vector<DriverResult> drivers, int number = 1) {
  return Classified(SessionKind::Race, std::move(drivers), number);
}

inline Session Qualifying(std::vector<DriverResult> drivers) {
  return Classified(SessionKind::Qualifying, std::move(drivers));
}

inline Round MakeRound(std::string name, std::vector<Session> sessions) {
  return Round{std::move(name), std::move(sessions)};
}

}  // namespace pitboard::testing
