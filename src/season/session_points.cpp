#include "season/session_points.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <unordered_map>

namespace pitboard {
namespace {

// Shares are read from a text; one lap in a million is no lap.
constexpr double SHARE_ROUNDING = 1e-6;

// One score per driver: the first car of his found in the group holds it.
class Scores {
 public:
  explicit Scores(const DriverIdentity& identity) : m_identity(identity) {}

  // His score, made at his first car; true in `first` when this is that car.
  SessionScore& For(const DriverResult& driver, bool* first = nullptr) {
    std::string key = m_identity.KeyOf(driver);
    const auto [found, added] = m_indexes.emplace(key, m_scores.size());
    if (added) m_scores.push_back({std::move(key), &driver, std::nullopt, false, 0});
    if (first) *first = added;
    return m_scores[found->second];
  }
  std::vector<SessionScore> Take() { return std::move(m_scores); }

 private:
  const DriverIdentity& m_identity;
  std::unordered_map<std::string, std::size_t> m_indexes;
  std::vector<SessionScore> m_scores;
};

bool Dq(const DriverResult* driver) { return driver->status == DriverStatus::Dq; }

int LapsNeeded(const ScoringGroup& group, const PointsRules& rules) {
  if (!rules.minLapsShare) return 0;
  const auto winner = std::find_if_not(group.begin(), group.end(), Dq);
  if (winner == group.end()) return 0;
  return static_cast<int>(std::floor(*rules.minLapsShare * (*winner)->laps + SHARE_ROUNDING));
}

bool Classified(const DriverResult& driver, const PointsRules& rules, int lapsNeeded) {
  if (driver.status == DriverStatus::Dq) return false;
  if (!rules.classifiedOnly) return true;
  if (rules.minLapsShare) return driver.laps >= lapsNeeded;
  return driver.status == DriverStatus::Finished;
}

int PlacePoints(const PointsRules& rules, int place) {
  return place <= static_cast<int>(rules.places.size()) ? rules.places[place - 1] : 0;
}

// The first of the group, not disqualified, with the lowest value of `value`.
template <typename Value>
const DriverResult* Lowest(const ScoringGroup& group, Value value) {
  const DriverResult* lowest = nullptr;
  for (const DriverResult* driver : group) {
    const auto mine = value(*driver);
    if (Dq(driver) || !mine) continue;
    if (!lowest || *mine < *value(*lowest)) lowest = driver;
  }
  return lowest;
}

// Those of the group who were ahead of the others of the group at the end of
// at least one lap.
std::vector<const DriverResult*> LapLeaders(const ScoringGroup& group) {
  std::size_t laps = 0;
  for (const DriverResult* driver : group) laps = std::max(laps, driver->lapTimes.size());
  std::set<const DriverResult*> leaders;
  for (std::size_t lap = 0; lap < laps; ++lap) {
    const DriverResult* leader = Lowest(group, [lap](const DriverResult& driver) {
      return lap < driver.lapTimes.size() ? driver.lapTimes[lap].position : std::nullopt;
    });
    if (leader) leaders.insert(leader);
  }
  return {leaders.begin(), leaders.end()};
}

void AddBonus(Scores& scores, const DriverResult* driver, int points) {
  if (driver && points != 0) scores.For(*driver).points += points;
}

}  // namespace

std::vector<SessionScore> ScoreRace(const ScoringGroup& group, const PointsRules& rules,
                                    const DriverIdentity& identity, bool poleFromGrid) {
  Scores scores(identity);
  const int lapsNeeded = LapsNeeded(group, rules);
  for (std::size_t i = 0; i < group.size(); ++i) {
    bool first = false;
    SessionScore& score = scores.For(*group[i], &first);
    if (!first) continue;
    score.disqualified = Dq(group[i]);
    if (score.disqualified) continue;
    score.place = static_cast<int>(i + 1);
    if (Classified(*group[i], rules, lapsNeeded)) score.points = PlacePoints(rules, *score.place);
  }
  AddBonus(scores, Lowest(group, [](const DriverResult& d) { return d.bestLapMs; }),
           rules.fastestLap);
  std::set<std::string> led;
  for (const DriverResult* leader : LapLeaders(group)) {
    if (led.insert(identity.KeyOf(*leader)).second) AddBonus(scores, leader, rules.lapLed);
  }
  if (poleFromGrid) {
    AddBonus(scores, Lowest(group, [](const DriverResult& d) { return d.grid; }), rules.pole);
  }
  return scores.Take();
}

std::vector<SessionScore> ScoreQualifying(const ScoringGroup& group, const PointsRules& rules,
                                          const DriverIdentity& identity) {
  Scores scores(identity);
  for (const DriverResult* driver : group) scores.For(*driver);
  AddBonus(scores, Lowest(group, [](const DriverResult& d) { return d.bestLapMs; }), rules.pole);
  return scores.Take();
}

}  // namespace pitboard
