#pragma once

#include <optional>
#include <string>
#include <vector>

#include "season/league.h"

namespace pitboard {

// The championship as plain data, for the standings page and standings.json.

// One driver's result in one round.
struct RoundScore {
  bool raced = false;         // he took part in a race or qualifying session of the round
  std::optional<int> place;   // his best finishing place in the round's races
  bool disqualified = false;  // in a race of the round, where he has no place
  std::vector<int> places;    // his place in each race of the round he was in, in order
  int points = 0;             // for his places and bonuses
  int deducted = 0;           // points the stewards took away (never dropped)
  bool dropped = false;       // one of his drop_worst results
};

struct DriverStanding {
  int position = 0;  // equal for drivers level on points and on every count of places
  std::string name;
  std::optional<std::string> team;
  std::optional<std::string> className;
  int points = 0;                  // his results not dropped, less the points deducted
  std::vector<RoundScore> rounds;  // one per round of the league
};

// A car across the season, for the entries' table: one score per race, whoever drove it.
struct EntryStanding {
  int position = 0;
  std::string name;  // its team, else the names of its latest crew
  std::optional<std::string> number;
  std::optional<std::string> team;
  std::optional<std::string> className;
  // Everyone who drove it in the season, as the league knows them, in the
  // order they first did.
  std::vector<std::string> crew;
  int points = 0;  // its results not dropped, less the points deducted
  std::vector<RoundScore> rounds;
};

struct TeamStanding {
  int position = 0;
  std::string name;
  int points = 0;
};

struct ClassStandings {
  std::string name;
  std::vector<DriverStanding> drivers;
  std::vector<EntryStanding> entries;  // as Standings::entries
};

struct Standings {
  std::vector<std::string> rounds;      // the rounds' names, in order
  std::vector<DriverStanding> drivers;  // the whole field, in standings order
  // Every car, when a car of the season was shared; else empty. A car is
  // known by its number and team where the files give them, else by its crew.
  std::vector<EntryStanding> entries;
  std::vector<TeamStanding> teams;  // empty when no driver has a team
  // The league's classes that have drivers, in its order; where it names none,
  // the classes the files give (CarClass), in the order they first appear,
  // when there are two or more.
  std::vector<ClassStandings> classes;
};

// The standings of `league` after `rounds` (one per league round, in order,
// penalties applied). Races score places and bonuses, qualifying the pole (a
// round without qualifying gives it to the first on a race's grid); practice
// and warm-up score nothing. Each member of a shared car scores its points as
// the rules say (PointsRules::crewPoints); a team scores each car once. Each
// class (the league's, else the files') is scored on its own, by places among
// its cars. Ranked by points, then by the number of best places (wins, then
// seconds, ...), then by name.
Standings ComputeStandings(const League& league, const std::vector<Round>& rounds);

}  // namespace pitboard
