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
  explicit Table(std::size_t roundCount) : roundCount_(roundCount) {}

  Tally& For(const std::string& key) {
    const auto [found, added] = indexes_.emplace(key, tallies_.size());
    if (added) {
      tallies_.emplace_back();
      tallies_.back().standing.rounds.resize(roundCount_);
    }
    return tallies_[found->second];
  }
  Tally* Find(const std::string& key) {
    const auto found = indexes_.find(key);
    return found == indexes_.end() ? nullptr : &tallies_[found->second];
  }
  std::vector<Tally>& tallies() { return tallies_; }

 private:
  std::size_t roundCount_;
  std::unordered_map<std::string, std::size_t> indexes_;
  std::vector<Tally> tallies_;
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
  std::vector<Table> classes;  // one per league class
  std::map<std::string, TeamTally> teams;
};

std::optional<std::size_t> ClassOf(const DriverResult& driver,
                                   const std::vector<ClassRule>& classes) {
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
    if (const std::optional<std::size_t> index = ClassOf(driver, scoring.league.classes)) {
      standing.className = scoring.league.classes[*index].name;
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
    if (const std::optional<std::size_t> index = ClassOf(driver, scoring.league.classes)) {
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
  Scoring scoring{league, DriverIdentity(league.aliases), Table(rounds.size()), {}, {}};
  scoring.classes.assign(league.classes.size(), Table(rounds.size()));
  for (std::size_t i = 0; i < rounds.size(); ++i) ScoreRound(scoring, rounds[i], i);

  Standings standings;
  for (const Round& round : rounds) standings.rounds.push_back(round.name);
  standings.drivers = RankDrivers(scoring.overall, league.dropWorst);
  standings.teams = RankTeams(scoring.teams);
  for (std::size_t i = 0; i < league.classes.size(); ++i) {
    std::vector<DriverStanding> drivers = RankDrivers(scoring.classes[i], league.dropWorst);
    if (!drivers.empty()) standings.classes.push_back({league.classes[i].name, std::move(drivers)});
  }
  return standings;
}

}  // namespace pitboard
