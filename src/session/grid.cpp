#include "session/grid.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace pitboard {
namespace {

// Grid places 1, 2, ... for the drivers with a key, in the order of their keys
// (equal keys in the order of `race.results`); none for the others.
void SetGridByKey(Session& race, const std::vector<std::optional<int64_t>>& keys) {
  std::vector<std::size_t> starters;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (keys[i]) starters.push_back(i);
  }
  std::stable_sort(starters.begin(), starters.end(),
                   [&](std::size_t a, std::size_t b) { return *keys[a] < *keys[b]; });
  for (DriverResult& driver : race.results) {
    driver.grid.reset();
    driver.positionsGained.reset();
  }
  for (std::size_t place = 0; place < starters.size(); ++place) {
    DriverResult& driver = race.results[starters[place]];
    driver.grid = static_cast<int>(place + 1);
    driver.positionsGained = *driver.grid - driver.position;
  }
}

// The qualifying places of a session's drivers, to find race drivers by.
class QualifyingPlaces {
 public:
  explicit QualifyingPlaces(const Session& qualifying) {
    for (const DriverResult& driver : qualifying.results) {
      if (driver.player) m_byPlayer.emplace(*driver.player, driver.position);
      m_byName.emplace(driver.name, Entry{driver.position, driver.player.has_value()});
    }
  }

  // By account when both have one, else by name; the first of equal keys holds.
  std::optional<int64_t> Find(const DriverResult& driver) const {
    if (driver.player) {
      const auto found = m_byPlayer.find(*driver.player);
      if (found != m_byPlayer.end()) return found->second;
    }
    const auto found = m_byName.find(driver.name);
    if (found == m_byName.end() || (driver.player && found->second.hasPlayer)) return std::nullopt;
    return found->second.position;
  }

 private:
  struct Entry {
    int position;
    bool hasPlayer;
  };
  std::unordered_map<std::string, int> m_byPlayer;
  std::unordered_map<std::string, Entry> m_byName;
};

}  // namespace

bool SetGridFromQualTimes(Session& race) {
  std::vector<std::optional<int64_t>> keys;
  for (const DriverResult& driver : race.results) keys.push_back(driver.qualTimeMs);
  if (std::none_of(keys.begin(), keys.end(), [](const auto& key) { return key.has_value(); })) {
    return false;
  }
  SetGridByKey(race, keys);
  return true;
}

bool SetGridAsRead(Session& race) {
  const auto& results = race.results;
  if (std::none_of(results.begin(), results.end(),
                   [](const DriverResult& driver) { return driver.gridAsRead.has_value(); })) {
    return false;
  }
  // A place behind the last car no grid can have: it isn't believed.
  const int cars = static_cast<int>(std::min<std::size_t>(results.size(), INT32_MAX));
  for (DriverResult& driver : race.results) {
    driver.grid = driver.gridAsRead;
    if (driver.grid && (*driver.grid < 1 || *driver.grid > cars)) driver.grid.reset();
    driver.positionsGained.reset();
    if (driver.grid) driver.positionsGained = *driver.grid - driver.position;
  }
  return true;
}

bool HasOwnGrid(const Session& race) {
  return std::any_of(race.results.begin(), race.results.end(), [](const DriverResult& driver) {
    return driver.qualTimeMs.has_value() || driver.gridAsRead.has_value();
  });
}

void SetGridFromQualifying(Session& race, const Session& qualifying) {
  const QualifyingPlaces places(qualifying);
  std::vector<std::optional<int64_t>> keys;
  for (const DriverResult& driver : race.results) keys.push_back(places.Find(driver));
  SetGridByKey(race, keys);
}

}  // namespace pitboard
