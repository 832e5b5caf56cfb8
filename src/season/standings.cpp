#include "season/standings.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "season/car_entries.h"
#include "season/driver_identity.h"
#include "season/session_names.h"
#include "season/session_points.h"
#include "season/standings_order.h"
#include "season/wildcard.h"

namespace pitboard {
namespace {

// One row of one table (a driver or a car), while the rounds are scored.
template <typename Row>
struct Tally {
  Row standing;
  std::vector<int> places;  // every place of its, for the countback
};

template <typename Row>
class Table {
 public:
  explicit Table(std::size_t roundCount) : m_roundCount(roundCount) {}

  Tally<Row>& For(const std::string& key) {
    const auto [found, added] = m_indexes.emplace(key, m_tallies.size());
    if (added) {
      m_tallies.emplace_back();
      m_tallies.back().standing.rounds.resize(m_roundCount);
    }
    return m_tallies[found->second];
  }
  Tally<Row>* Find(const std::string& key) {
    const auto found = m_indexes.find(key);
    return found == m_indexes.end() ? nullptr : &m_tallies[found->second];
  }
  std::vector<Tally<Row>>& tallies() { return m_tallies; }

 private:
  std::size_t m_roundCount;
  std::unordered_map<std::string, std::size_t> m_indexes;
  std::vector<Tally<Row>> m_tallies;
};

using DriverTable = Table<DriverStanding>;
using EntryTable = Table<EntryStanding>;

struct TeamTally {
  int points = 0;
  std::vector<int> places;
};

// The tables of the whole field, or of one class.
struct Tables {
  DriverTable drivers;
  EntryTable entries;
};

// What scoring a round needs of the league.
struct Scoring {
  const League& league;
  DriverIdentity identity;
  Tables overall;
  std::vector<Tables> classes;  // one per class, beside classNames
  std::map<std::string, TeamTally> teams;
  std::vector<std::string> classNames;
  bool classesAsRead = false;  // the files' classes, where the league names none
  bool withEntries = false;    // a car of the season was shared
};

// The classes the files give the cars, in the order they first appear, when
// there are two or more.
std::vector<std::string> ClassesAsRead(const std::vector<Round>& rounds) {
  std::vector<std::string> names;
  for (const Round& round : rounds) {
    for (const Session& session : round.sessions) {
      for (const DriverResult& driver : session.results) {
        if (driver.carClass &&
            std::find(names.begin(), names.end(), *driver.carClass) == names.end()) {
          names.push_back(*driver.carClass);
        }
      }
    }
  }
  if (names.size() < 2) names.clear();
  return names;
}

std::optional<std::size_t> ClassOf(const DriverResult& driver, const Scoring& scoring) {
  if (scoring.classesAsRead) {
    if (!driver.carClass) return std::nullopt;
    const auto found =
        std::find(scoring.classNames.begin(), scoring.classNames.end(), *driver.carClass);
    if (found == scoring.classNames.end()) return std::nullopt;
    return static_cast<std::size_t>(found - scoring.classNames.begin());
  }
  const std::vector<ClassRule>& classes = scoring.league.classes;
  if (!driver.vehicle) return std::nullopt;
  for (std::size_t i = 0; i < classes.size(); ++i) {
    for (const std::string& pattern : classes[i].vehiclePatterns) {
      if (WildcardMatch(pattern, *driver.vehicle)) return i;
    }
  }
  return std::nullopt;
}

std::optional<std::string> FileTeam(const DriverResult& car) {
  if (car.team && !car.team->empty()) return car.team;
  return std::nullopt;
}

// The first team of the league's team table with a driver `named`.
template <typename Named>
std::optional<std::string> LeagueTeam(const Scoring& scoring, Named named) {
  for (const TeamRule& team : scoring.league.teams) {
    for (const std::string& who : team.drivers) {
      if (named(who)) return team.name;
    }
  }
  return std::nullopt;
}

// The team of the league's team table that names him (`member` of the car,
// or its driver when nullptr), else the car's Team= when not empty.
std::optional<std::string> TeamOf(const DriverResult& car, const CarDriver* member,
                                  const Scoring& scoring) {
  const DriverIdentity& identity = scoring.identity;
  std::optional<std::string> team = LeagueTeam(scoring, [&](const std::string& who) {
    return member ? identity.Names(who, *member) : identity.Names(who, car);
  });
  return team ? team : FileTeam(car);
}

// The team of a car: the first of the league's team table that names it or a
// driver of its crew, else its Team=.
std::optional<std::string> CarTeamOf(const DriverResult& car, const Scoring& scoring) {
  const DriverIdentity& identity = scoring.identity;
  std::optional<std::string> team =
      LeagueTeam(scoring, [&](const std::string& who) { return identity.NamesAnyoneOf(who, car); });
  return team ? team : FileTeam(car);
}

// The name the league knows a driver of the car by.
std::string NameOf(const DriverResult& car, const CarDriver* member, const Scoring& scoring) {
  if (member) return scoring.identity.AliasNameOf(*member).value_or(member->name);
  return scoring.identity.AliasNameOf(car).value_or(car.name);
}

void AddResult(RoundScore& result, std::vector<int>& places, std::optional<int> place,
               bool disqualified, int points) {
  result.raced = true;
  result.points += points;
  result.disqualified = result.disqualified || disqualified;
  if (place) {
    result.places.push_back(*place);
    result.place = std::min(result.place.value_or(*place), *place);
    places.push_back(*place);
  }
}

// Adds one session's scores to a table; the latest session gives his name, team and class.
void Record(DriverTable& table, const std::vector<SessionScore>& scores, std::size_t round,
            const Scoring& scoring) {
  for (const SessionScore& score : scores) {
    Tally<DriverStanding>& tally = table.For(score.key);
    DriverStanding& standing = tally.standing;
    AddResult(standing.rounds[round], tally.places, score.place, score.disqualified, score.points);
    const DriverResult& car = *score.driver;
    standing.name = NameOf(car, score.member, scoring);
    if (std::optional<std::string> team = TeamOf(car, score.member, scoring))
      standing.team = std::move(team);
    if (const std::optional<std::size_t> index = ClassOf(car, scoring)) {
      standing.className = scoring.classNames[*index];
    }
  }
}

// The names the league knows the drivers of the car by, in its order.
std::vector<std::string> CrewOf(const DriverResult& car, const Scoring& scoring) {
  if (car.drivers.size() < 2) return {NameOf(car, nullptr, scoring)};
  std::vector<std::string> crew;
  for (const CarDriver& member : car.drivers) crew.push_back(NameOf(car, &member, scoring));
  return crew;
}

// Adds one session's cars to the entries' table; the latest session gives its
// number, team, class and name, and adds its drivers to its crew.
void Record(EntryTable& table, const std::vector<CarScore>& cars, const EntryKeyMap& keys,
            std::size_t round, const Scoring& scoring) {
  for (const CarScore& score : cars) {
    const DriverResult& car = *score.car;
    Tally<EntryStanding>& tally = table.For(keys.at(&car));
    EntryStanding& entry = tally.standing;
    AddResult(entry.rounds[round], tally.places, score.place, score.disqualified, score.points);
    if (car.vehicleNumber && !car.vehicleNumber->empty()) entry.number = car.vehicleNumber;
    if (std::optional<std::string> team = CarTeamOf(car, scoring)) entry.team = std::move(team);
    if (const std::optional<std::size_t> index = ClassOf(car, scoring)) {
      entry.className = scoring.classNames[*index];
    }
    std::string crewNames;
    for (std::string& name : CrewOf(car, scoring)) {
      crewNames.append(crewNames.empty() ? "" : CREW_SEPARATOR).append(name);
      if (std::find(entry.crew.begin(), entry.crew.end(), name) == entry.crew.end())
        entry.crew.push_back(std::move(name));
    }
    entry.name = entry.team.value_or(crewNames);
  }
}

// A team scores each car once: a shared car's points and place, and the
// scores of the drivers who drove alone.
void RecordTeams(Scoring& scoring, const SessionScores& scores) {
  const auto add = [&scoring](std::optional<std::string> team, std::optional<int> place,
                              int points) {
    if (!team) return;
    TeamTally& tally = scoring.teams[*team];
    tally.points += points;
    if (place) tally.places.push_back(*place);
  };
  for (const SessionScore& score : scores.drivers) {
    if (!score.member) add(TeamOf(*score.driver, nullptr, scoring), score.place, score.points);
  }
  for (const CarScore& car : scores.cars) {
    if (car.car->drivers.size() >= 2) add(CarTeamOf(*car.car, scoring), car.place, car.points);
  }
}

SessionScores ScoreSession(const Session& session, const ScoringGroup& group,
                           const Scoring& scoring, bool poleFromGrid) {
  if (session.kind == SessionKind::Race) {
    return ScoreRace(group, scoring.league.points, scoring.identity, poleFromGrid);
  }
  return ScoreQualifying(group, scoring.league.points, scoring.identity);
}

void RecordScores(Tables& tables, const SessionScores& scores, const EntryKeyMap& entryKeys,
                  std::size_t round, const Scoring& scoring) {
  Record(tables.drivers, scores.drivers, round, scoring);
  if (scoring.withEntries) Record(tables.entries, scores.cars, entryKeys, round, scoring);
}

void ScoreSessionInTables(Scoring& scoring, const Session& session, std::size_t round,
                          bool poleFromGrid) {
  ScoringGroup all;
  std::vector<ScoringGroup> classes(scoring.classes.size());
  for (const DriverResult& driver : session.results) {
    all.push_back(&driver);
    if (const std::optional<std::size_t> index = ClassOf(driver, scoring)) {
      classes[*index].push_back(&driver);
    }
  }
  const EntryKeyMap entryKeys =
      scoring.withEntries ? EntryKeys(session, scoring.identity) : EntryKeyMap();
  const SessionScores scores = ScoreSession(session, all, scoring, poleFromGrid);
  RecordScores(scoring.overall, scores, entryKeys, round, scoring);
  RecordTeams(scoring, scores);
  for (std::size_t i = 0; i < classes.size(); ++i) {
    RecordScores(scoring.classes[i], ScoreSession(session, classes[i], scoring, poleFromGrid),
                 entryKeys, round, scoring);
  }
}

// The drivers a decision on `who` takes points from, when it falls on `car`:
// every driver of the car when it names the car, else the members it names.
std::vector<std::string> DeductedKeys(std::string_view who, const DriverResult& car,
                                      const DriverIdentity& identity) {
  std::vector<std::string> keys;
  const bool wholeCar = identity.Names(who, car);
  if (car.drivers.size() < 2) {
    if (wholeCar) keys.push_back(identity.KeyOf(car));
    return keys;
  }
  for (const CarDriver& member : car.drivers) {
    if (wholeCar || identity.Names(who, member)) keys.push_back(identity.KeyOf(member));
  }
  return keys;
}

template <typename Row>
void DeductIn(Table<Row>& table, const std::string& key, std::size_t round, int points) {
  if (Tally<Row>* tally = table.Find(key)) tally->standing.rounds[round].deducted += points;
}

void DeductFromCar(Scoring& scoring, const Penalty& penalty, const Session& session,
                   const DriverResult& car, const std::vector<std::string>& keys,
                   std::size_t round) {
  const std::string entry =
      scoring.withEntries ? EntryKeys(session, scoring.identity).at(&car) : std::string();
  const auto deduct = [&](Tables& tables) {
    for (const std::string& key : keys) DeductIn(tables.drivers, key, round, penalty.points);
    if (scoring.withEntries) DeductIn(tables.entries, entry, round, penalty.points);
  };
  deduct(scoring.overall);
  for (Tables& tables : scoring.classes) deduct(tables);
}

// Points deducted by the stewards in `round`, in every table that has the
// driver, and his car's entry: a decision on a shared car takes them from each
// of its drivers, one on a member of its crew from him.
void Deduct(Scoring& scoring, const Round& round, std::size_t index) {
  for (const Penalty& penalty : scoring.league.penalties) {
    if (penalty.points == 0 || penalty.round != round.name) continue;
    for (const Session& session : round.sessions) {
      if (!NamesSession(penalty.session, session)) continue;
      for (const DriverResult& car : session.results) {
        const std::vector<std::string> keys = DeductedKeys(penalty.driver, car, scoring.identity);
        if (keys.empty()) continue;
        DeductFromCar(scoring, penalty, session, car, keys, index);
        break;
      }
    }
  }
}

void ScoreRound(Scoring& scoring, const Round& round, std::size_t index) {
  const bool hasQualifying =
      std::any_of(round.sessions.begin(), round.sessions.end(),
                  [](const Session& session) { return session.kind == SessionKind::Qualifying; });
  for (const Session& session : round.sessions) {
    if (session.kind == SessionKind::Race || session.kind == SessionKind::Qualifying) {
      ScoreSessionInTables(scoring, session, index, !hasQualifying);
    }
  }
  Deduct(scoring, round, index);
}

template <typename Row>
std::vector<Row> Rank(Table<Row>& table, int dropWorst) {
  std::vector<RankEntry> entries;
  for (Tally<Row>& tally : table.tallies()) {
    MarkDroppedRounds(tally.standing.rounds, dropWorst);
    tally.standing.points = CountedPoints(tally.standing.rounds);
    entries.push_back({tally.standing.points, tally.places, tally.standing.name});
  }
  const Ranking ranking = RankEntries(entries);
  std::vector<Row> rows;
  for (const std::size_t index : ranking.order) {
    rows.push_back(std::move(table.tallies()[index].standing));
    rows.back().position = ranking.positions[index];
  }
  return rows;
}

std::vector<TeamStanding> RankTeams(const std::map<std::string, TeamTally>& teams) {
  std::vector<RankEntry> entries;
  for (const auto& [name, tally] : teams) entries.push_back({tally.points, tally.places, name});
  const Ranking ranking = RankEntries(entries);
  std::vector<TeamStanding> standings;
  for (const std::size_t index : ranking.order) {
    standings.push_back({ranking.positions[index], entries[index].name, entries[index].points});
  }
  return standings;
}

}  // namespace

Standings ComputeStandings(const League& league, const std::vector<Round>& rounds) {
  const std::size_t roundCount = rounds.size();
  Scoring scoring{league,
                  DriverIdentity(league.aliases),
                  {DriverTable(roundCount), EntryTable(roundCount)},
                  {},
                  {},
                  {}};
  scoring.identity.LearnAccounts(rounds);
  scoring.withEntries = HasCrews(rounds);
  for (const ClassRule& rule : league.classes) scoring.classNames.push_back(rule.name);
  if (league.classes.empty()) {
    scoring.classNames = ClassesAsRead(rounds);
    scoring.classesAsRead = true;
  }
  scoring.classes.assign(scoring.classNames.size(),
                         {DriverTable(roundCount), EntryTable(roundCount)});
  for (std::size_t i = 0; i < rounds.size(); ++i) ScoreRound(scoring, rounds[i], i);

  Standings standings;
  for (const Round& round : rounds) standings.rounds.push_back(round.name);
  standings.drivers = Rank(scoring.overall.drivers, league.dropWorst);
  standings.entries = Rank(scoring.overall.entries, league.dropWorst);
  standings.teams = RankTeams(scoring.teams);
  for (std::size_t i = 0; i < scoring.classNames.size(); ++i) {
    std::vector<DriverStanding> drivers = Rank(scoring.classes[i].drivers, league.dropWorst);
    if (drivers.empty()) continue;
    standings.classes.push_back({scoring.classNames[i], std::move(drivers),
                                 Rank(scoring.classes[i].entries, league.dropWorst)});
  }
  return standings;
}

}  // namespace pitboard
