#include "season/session_points.h"

#include <algorithm>
#include <cmath>
#include <numeric>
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
  SessionScore& For(const DriverResult& car, const CarDriver* member, bool* first = nullptr) {
    std::string key = member ? m_identity.KeyOf(*member) : m_identity.KeyOf(car);
    const auto [found, added] = m_indexes.emplace(key, m_scores.size());
    if (added) m_scores.push_back({std::move(key), &car, member, std::nullopt, false, 0});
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

int SharedLaps(int laps, double share) {
  return static_cast<int>(std::floor(share * laps + SHARE_ROUNDING));
}

int LapsNeeded(const ScoringGroup& group, const PointsRules& rules) {
  if (!rules.minLapsShare) return 0;
  const auto winner = std::find_if_not(group.begin(), group.end(), Dq);
  if (winner == group.end()) return 0;
  return SharedLaps((*winner)->laps, *rules.minLapsShare);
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
std::set<const DriverResult*> LapLeaders(const ScoringGroup& group) {
  std::size_t laps = 0;
  for (const DriverResult* driver : group) laps = std::max(laps, driver->lapTimes.size());
  std::set<const DriverResult*> leaders;
  for (std::size_t lap = 0; lap < laps; ++lap) {
    const DriverResult* leader = Lowest(group, [lap](const DriverResult& driver) {
      return lap < driver.lapTimes.size() ? driver.lapTimes[lap].position : std::nullopt;
    });
    if (leader) leaders.insert(leader);
  }
  return leaders;
}

int BonusPoints(const CarScore& car, const PointsRules& rules) {
  return (car.fastestLap ? rules.fastestLap : 0) + (car.pole ? rules.pole : 0);
}

void TotalPoints(CarScore& car, const PointsRules& rules) {
  car.points = car.placePoints + BonusPoints(car, rules) + (car.ledLap ? rules.lapLed : 0);
}

// `points` shared between `members`: each the same whole points, and what is
// left over a point each to those who drove the most laps (the first listed
// among equals).
std::vector<int> SplitPoints(int points, const std::vector<const CarDriver*>& members) {
  std::vector<std::size_t> order(members.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return members[a]->laps > members[b]->laps;
  });
  const int count = static_cast<int>(members.size());
  std::vector<int> shares(members.size(), points / count);
  for (int i = 0; i < points % count; ++i) ++shares[order[i]];
  return shares;
}

// The members of a shared car who score its points: all of them, or, with
// crewMinLapsShare and a file that tells who drove which lap, those who drove
// at least that share of the car's laps.
std::vector<const CarDriver*> ScoringMembers(const DriverResult& car, const PointsRules& rules) {
  std::vector<const CarDriver*> members;
  int laps = 0;
  for (const CarDriver& member : car.drivers) laps += member.laps;
  const int needed =
      rules.crewMinLapsShare && laps > 0 ? SharedLaps(laps, *rules.crewMinLapsShare) : 0;
  for (const CarDriver& member : car.drivers) {
    if (member.laps >= needed) members.push_back(&member);
  }
  return members;
}

// Each member of a car (nullptr for the car's own driver) who scores its points.
std::vector<const CarDriver*> Scorers(const DriverResult& car, const PointsRules& rules) {
  if (car.drivers.size() < 2) return {nullptr};
  return ScoringMembers(car, rules);
}

// Every driver of the car gets a score, so a member who doesn't score is seen
// to have raced.
void CountDriversIn(Scores& scores, const DriverResult& car) {
  if (car.drivers.size() < 2) {
    scores.For(car, nullptr);
    return;
  }
  for (const CarDriver& member : car.drivers) scores.For(car, &member);
}

// Each scoring member takes the car's points whole; a driver in two cars his
// better place only, and a lap led once.
void CreditEach(Scores& scores, const std::vector<CarScore>& cars, const PointsRules& rules) {
  std::set<std::string> led;
  for (const CarScore& car : cars) {
    for (const CarDriver* member : Scorers(*car.car, rules)) {
      bool first = false;
      SessionScore& score = scores.For(*car.car, member, &first);
      if (first) {
        score.disqualified = car.disqualified;
        score.place = car.place;
        score.points += car.placePoints;
      }
      score.points += BonusPoints(car, rules);
      if (car.ledLap && led.insert(score.key).second) score.points += rules.lapLed;
    }
  }
}

// Each scoring member takes his share of the car's points.
void CreditSplit(Scores& scores, const std::vector<CarScore>& cars, const PointsRules& rules) {
  for (const CarScore& car : cars) {
    const std::vector<const CarDriver*> members = Scorers(*car.car, rules);
    if (members.empty()) continue;
    const std::vector<int> shares =
        members.front() ? SplitPoints(car.points, members) : std::vector<int>{car.points};
    for (std::size_t i = 0; i < members.size(); ++i) {
      bool first = false;
      SessionScore& score = scores.For(*car.car, members[i], &first);
      if (first) {
        score.disqualified = car.disqualified;
        score.place = car.place;
      }
      score.points += shares[i];
    }
  }
}

SessionScores CreditDrivers(const ScoringGroup& group, std::vector<CarScore> cars,
                            const PointsRules& rules, const DriverIdentity& identity) {
  for (CarScore& car : cars) TotalPoints(car, rules);
  Scores scores(identity);
  if (rules.crewPoints == CrewPoints::Split) {
    CreditSplit(scores, cars, rules);
  } else {
    CreditEach(scores, cars, rules);
  }
  for (const DriverResult* car : group) CountDriversIn(scores, *car);
  return {scores.Take(), std::move(cars)};
}

// A score for each car of the group; in a race, a disqualified car has no place.
std::vector<CarScore> CarsOf(const ScoringGroup& group, bool race) {
  std::vector<CarScore> cars;
  for (const DriverResult* car : group) cars.push_back({car, std::nullopt, race && Dq(car)});
  return cars;
}

void Mark(std::vector<CarScore>& cars, const DriverResult* car, bool CarScore::*bonus) {
  for (CarScore& score : cars) {
    if (score.car == car) score.*bonus = true;
  }
}

}  // namespace

SessionScores ScoreRace(const ScoringGroup& group, const PointsRules& rules,
                        const DriverIdentity& identity, bool poleFromGrid) {
  std::vector<CarScore> cars = CarsOf(group, true);
  const int lapsNeeded = LapsNeeded(group, rules);
  for (std::size_t i = 0; i < cars.size(); ++i) {
    if (cars[i].disqualified) continue;
    cars[i].place = static_cast<int>(i + 1);
    if (Classified(*group[i], rules, lapsNeeded)) {
      cars[i].placePoints = PlacePoints(rules, *cars[i].place);
    }
  }
  Mark(cars, Lowest(group, [](const DriverResult& d) { return d.bestLapMs; }),
       &CarScore::fastestLap);
  for (const DriverResult* leader : LapLeaders(group)) Mark(cars, leader, &CarScore::ledLap);
  if (poleFromGrid) {
    Mark(cars, Lowest(group, [](const DriverResult& d) { return d.grid; }), &CarScore::pole);
  }
  return CreditDrivers(group, std::move(cars), rules, identity);
}

SessionScores ScoreQualifying(const ScoringGroup& group, const PointsRules& rules,
                              const DriverIdentity& identity) {
  std::vector<CarScore> cars = CarsOf(group, false);
  Mark(cars, Lowest(group, [](const DriverResult& d) { return d.bestLapMs; }), &CarScore::pole);
  return CreditDrivers(group, std::move(cars), rules, identity);
}

}  // namespace pitboard
