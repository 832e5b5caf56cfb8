#include "season/standings.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "season/driver_identity.h"
#include "season/session_names.h"
#include "season/session_points.h"
#include "season/standings_order.h"
#include "season/wildcard.h"

namespace pitboard {
namespace {

// One driver in one table, while the rounds are scored.
struct Tally {
  DriverStanding standing;
  std::vector<int> places;  // every place of his, for the countback
};

class Table {
 public:
  explicit Table(std::size_t roundCount) : m_roundCount(roundCount) {}

  Tally& For(const std::string& key) {
    const auto [found, added] = m_indexes.emplace(key, m_tallies.size());
    if (added) {
      m_tallies.emplace_back();
      m_tallies.back().standing.rounds.resize(m_roundCount);
    }
    return m_tallies[found->second];
  }
  Tally* Find(const std::string& key) {
    const auto found = m_indexes.find(key);
    return found == m_indexes.end() ? nullptr : &m_tallies[found->second];
  }
  std::vector<Tally>& tallies() { return m_tallies; }

 private:
  std::size_t m_roundCount;
  std::unordered_map<std::string, std::size_t> m_indexes;
  std::vector<Tally> m_tallies;
};

struct TeamTally {
  int points = 0;
  std::vector<int> places;
};

// What scoring a round needs of the league.
struct Scoring {
  const League& league;
  DriverIdentity identity;
  Table overall;
  std::vector<Table> classes;  // one per class, beside classNames
  std::map<std::string, TeamTally> teams;
  std::vector<std::string> classNames;
  bool classesAsRead = false;  // the files' classes, where the league names none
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

// The team of the league's team table that names him, else his Team= when not empty.
std::optional<std::string> TeamOf(const DriverResult& driver, const Scoring& scoring) {
  for (const TeamRule& team : scoring.league.teams) {
    for (const std::string& who : team.drivers) {
      if (scoring.identity.Names(who, driver)) return team.name;
    }
  }
  if (driver.team && !driver.team->empty()) return driver.team;
  return std::nullopt;
}

// Adds one session's scores to a table; the latest session gives his name, team and class.
void Record(Table& table, const std::vector<SessionScore>& scores, std::size_t round,
            const Scoring& scoring) {
  for (const SessionScore& score : scores) {
    Tally& tally = table.For(score.key);
    DriverStanding& standing = tally.standing;
    RoundScore& result = standing.rounds[round];
    result.raced = true;
    result.points += score.points;
    result.disqualified = result.disqualified || score.disqualified;
    if (score.place) {
      result.places.push_back(*score.place);
      result.place = std::min(result.place.value_or(*score.place), *score.place);
      tally.places.push_back(*score.place);
    }
    const DriverResult& driver = *score.driver;
    standing.name = scoring.identity.AliasNameOf(driver).value_or(driver.name);
    if (std::optional<std::string> team = TeamOf(driver, scoring)) standing.team = std::move(team);
    if (const std::optional<std::size_t> index = ClassOf(driver, scoring)) {
      standing.className = scoring.classNames[*index];
    }
  }
}

void RecordTeams(Scoring& scoring, const std::vector<SessionScore>& scores) {
  for (const SessionScore& score : scores) {
    const std::optional<std::string> team = TeamOf(*score.driver, scoring);
    if (!team) continue;
    TeamTally& tally = scoring.teams[*team];
    tally.points += score.points;
    if (score.place) tally.places.push_back(*score.place);
  }
}

std::vector<SessionScore> ScoreSession(const Session& session, const ScoringGroup& group,
                                       const Scoring& scoring, bool poleFromGrid) {
  if (session.kind == SessionKind::Race) {
    return ScoreRace(group, scoring.league.points, scoring.identity, poleFromGrid);
  }
  return ScoreQualifying(group, scoring.league.points, scoring.identity);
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
  const std::vector<SessionScore> scores = ScoreSession(session, all, scoring, poleFromGrid);
  Record(scoring.overall, scores, round, scoring);
  RecordTeams(scoring, scores);
  for (std::size_t i = 0; i < classes.size(); ++i) {
    Record(scoring.classes[i], ScoreSession(session, classes[i], scoring, poleFromGrid), round,
           scoring);
  }
}

// Points deducted by the stewards in `round`, in every table that has the driver.
void Deduct(Scoring& scoring, const Round& round, std::size_t index) {
  for (const Penalty& penalty : scoring.league.penalties) {
    if (penalty.points == 0 || penalty.round != round.name) continue;
    for (const Session& session : round.sessions) {
      if (!NamesSession(penalty.session, session)) continue;
      for (const DriverResult& driver : session.results) {
        if (!scoring.identity.Names(penalty.driver, driver)) continue;
        const std::string key = scoring.identity.KeyOf(driver);
        if (Tally* tally = scoring.overall.Find(key))
          tally->standing.rounds[index].deducted += penalty.points;
        for (Table& table : scoring.classes) {
          if (Tally* tally = table.Find(key))
            tally->standing.rounds[index].deducted += penalty.points;
        }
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

std::vector<DriverStanding> RankDrivers(Table& table, int dropWorst) {
  std::vector<RankEntry> entries;
  for (Tally& tally : table.tallies()) {
    MarkDroppedRounds(tally.standing.rounds, dropWorst);
    tally.standing.points = CountedPoints(tally.standing.rounds);
    entries.push_back({tally.standing.points, tally.places, tally.standing.name});
  }
  const Ranking ranking = RankEntries(entries);
  std::vector<DriverStanding> drivers;
  for (const std::size_t index : ranking.order) {
    drivers.push_back(std::move(table.tallies()[index].standing));
    drivers.back().position = ranking.positions[index];
  }
  return drivers;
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
  Scoring scoring{league, DriverIdentity(league.aliases), Table(rounds.size()), {}, {}, {}};
  for (const ClassRule& rule : league.classes) scoring.classNames.push_back(rule.name);
  if (league.classes.empty()) {
    scoring.classNames = ClassesAsRead(rounds);
    scoring.classesAsRead = true;
  }
  scoring.classes.assign(scoring.classNames.size(), Table(rounds.size()));
  for (std::size_t i = 0; i < rounds.size(); ++i) ScoreRound(scoring, rounds[i], i);

  Standings standings;
  for (const Round& round : rounds) standings.rounds.push_back(round.name);
  standings.drivers = RankDrivers(scoring.overall, league.dropWorst);
  standings.teams = RankTeams(scoring.teams);
  for (std::size_t i = 0; i < scoring.classNames.size(); ++i) {
    std::vector<DriverStanding> drivers = RankDrivers(scoring.classes[i], league.dropWorst);
    if (!drivers.empty()) standings.classes.push_back({scoring.classNames[i], std::move(drivers)});
  }
  return standings;
}

}  // namespace pitboard
