/*
 * Gives each car of a session the key that follows it through a season. One pass counts the cars
 * that share a number and team, and a second picks the key: number and team when unique, the crew
 * added when shared, the crew alone when both are empty.
 */
#include "season/car_entries.h"

#include <map>

namespace pitboard {
namespace {

// Between the parts of a key; no name or number holds it.
constexpr char KEY_SEPARATOR = '\x1f';

std::string CrewKey(const DriverResult& car, const DriverIdentity& identity) {
  if (car.drivers.size() < 2) return "crew:" + identity.KeyOf(car);
  std::string key = "crew:";
  for (const CarDriver& member : car.drivers) key.append(identity.KeyOf(member)) += KEY_SEPARATOR;
  return key;
}

std::optional<std::string> CarKey(const DriverResult& car) {
  const std::string number = car.vehicleNumber.value_or("");
  const std::string team = car.team.value_or("");
  if (number.empty() && team.empty()) return std::nullopt;
  // The separator stays even beside an empty part, so number 12 without a team differs from team
  // "12" without a number.
  return "car:" + number + KEY_SEPARATOR + team;
}

}  // namespace

// The map is keyed by the address of each result, so `session.results` must stay in place while it
// is used.
EntryKeyMap EntryKeys(const Session& session, const DriverIdentity& identity) {
  std::map<std::string, int> cars;
  for (const DriverResult& car : session.results) {
    if (std::optional<std::string> key = CarKey(car)) ++cars[*key];
  }
  EntryKeyMap keys;
  for (const DriverResult& car : session.results) {
    const std::optional<std::string> key = CarKey(car);
    if (!key) {
      keys.emplace(&car, CrewKey(car, identity));
    } else if (cars[*key] > 1) {
      keys.emplace(&car, *key + KEY_SEPARATOR + CrewKey(car, identity));
    } else {
      keys.emplace(&car, *key);
    }
  }
  return keys;
}

bool HasCrews(const std::vector<Round>& rounds) {
  for (const Round& round : rounds) {
    for (const Session& session : round.sessions) {
      // Shared cars in other kinds of session, such as practice, don't count.
      if (session.kind != SessionKind::Race && session.kind != SessionKind::Qualifying) continue;
      for (const DriverResult& car : session.results) {
        if (car.drivers.size() >= 2) return true;
      }
    }
  }
  return false;
}

}  // namespace pitboard
