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
      if (driver.player) byPlayer_.emplace(*driver.player, driver.position);
      byName_.emplace(driver.name, Entry{driver.position, driver.player.has_value()});
    }
  }

  // By account when both have one, else by name; the first of equal keys holds.
  std::optional<int64_t> Find(const DriverResult& driver) const {
    if (driver.player) {
      const auto found = byPlayer_.find(*driver.player);
      if (found != byPlayer_.end()) return found->second;
    }
    const auto found = byName_.find(driver.name);
    if (found == byName_.end() || (driver.player && found->second.hasPlayer)) return std::nullopt;
    return found->second.position;
  }

 private:
  struct Entry {
    int position;
    bool hasPlayer;
  };
  std::unordered_map<std::string, int> byPlayer_;
  std::unordered_map<std::string, Entry> byName_;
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

void SetGridFromQualifying(Session& race, const Session& qualifying) {
  const QualifyingPlaces places(qualifying);
  std::vector<std::optional<int64_t>> keys;
  for (const DriverResult& driver : race.results) keys.push_back(places.Find(driver));
  SetGridByKey(race, keys);
}

}  // namespace pitboard
