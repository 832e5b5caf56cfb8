#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "session/session.h"

namespace pitboard {

// A league as its league file describes it: the rules of its championship, its
// rounds and the stewards' decisions. Plain data; docs/league.md gives the file.

enum class CrewPoints { Each, Split };

// How a session's results become points.
struct PointsRules {
  // Points for 1st, 2nd, ... place; places beyond the list score nothing.
  std::vector<int> places;
  int pole = 0;        // to the fastest qualifier
  int fastestLap = 0;  // to the driver of the race's fastest lap, wherever he finished
  int lapLed = 0;      // once per race, to every driver who led at least one lap
  // Points only for classified drivers: those who took the flag, or, with
  // minLapsShare, those who ran at least that share of the winner's laps
  // (rounded down). A disqualified driver never scores.
  bool classifiedOnly = true;
  std::optional<double> minLapsShare;
  // How the members of a shared car score its points: each the whole, or
  // split between them.
  CrewPoints crewPoints = CrewPoints::Each;
  // A member scores only when he drove at least this share of his car's laps
  // (rounded down), where the file tells who drove which lap.
  std::optional<double> crewMinLapsShare;
};

// A class: the cars whose vehicle name matches one of its patterns ("*", "?").
struct ClassRule {
  std::string name;
  std::vector<std::string> vehiclePatterns;
};

// One driver, known by `name`, and the other names and accounts he races under.
struct AliasRule {
  std::string name;
  std::vector<std::string> aliases;
};

// A team and its drivers (names, aliases or accounts); it overrides the logs' Team=.
struct TeamRule {
  std::string name;
  std::vector<std::string> drivers;
};

// A stewards' decision on one driver in one session of one round. A decision
// that answers an incident the game reported may take no penalty: the
// stewards looked at it and took no further action.
struct Penalty {
  std::string round;    // the round's name
  std::string session;  // "race 1", "race", "qualifying 2" (case ignored)
  std::string driver;   // his name, an alias or his account
  int64_t timeMs = 0;   // added to his race time
  int positions = 0;    // places he drops after the time penalties
  bool dq = false;      // disqualified
  int points = 0;       // deducted from his championship total
  // The incident it answers: its number in the session, from 1, as the
  // session's page numbers them.
  std::optional<int> incident;
  std::string reason;
  int line = 0;  // where the league file writes it
};

// A round as the league file names it: its name and its logs (paths or
// patterns, relative to the league file).
struct RoundSpec {
  std::string name;
  std::vector<std::string> logs;
  int line = 0;      // of its [[round]]
  int logsLine = 0;  // of its logs
};

struct League {
  std::string name;
  std::optional<std::string> title;  // the site's title; the name when not given
  PointsRules points;
  int dropWorst = 0;  // results each driver drops
  std::vector<ClassRule> classes;
  std::vector<AliasRule> aliases;
  std::vector<TeamRule> teams;
  std::vector<RoundSpec> rounds;
  std::vector<Penalty> penalties;
};

// A round as raced: its sessions in the order they were run, numbered within
// their kind in the round, classified with the stewards' decisions applied.
struct Round {
  std::string name;
  std::vector<Session> sessions;
};

// The title of the league's pages: its title, else its name.
inline std::string LeagueTitle(const League& league) { return league.title.value_or(league.name); }

}  // namespace pitboard
