#pragma once

#include <optional>
#include <string>
#include <vector>

#include "season/standings.h"
#include "session/session.h"

namespace pitboard {

// What a forum post says of one session, as plain data: texts as the logs
// give them (UTF-8, unescaped), times already written as results write them.

struct PostPlace {
  int position = 0;
  std::string name;
  std::string time;  // the leader's time, else the gap: "25:31.123", "+1.234", "+1 lap"
};

struct PostFastestLap {
  std::string name;
  std::string time;              // "1:45.123"
  std::optional<int> lapNumber;  // 1-based; nullopt when the log gives no lap times
};

struct PostRetirement {
  std::string name;
  std::string reason;  // "Engine failure", "DNF" (no reason given), "Disqualified"
  int laps = 0;        // laps completed
};

struct PostStanding {
  int position = 0;
  std::string name;
  int points = 0;
};

// A class's own podium (or top three) and fastest lap, among its cars.
struct PostClass {
  std::string name;
  std::vector<PostPlace> top;                // places and gaps in the class
  std::optional<PostFastestLap> fastestLap;  // races only: elsewhere the first of the class set it
};

struct PostSummary {
  std::string eventTitle;            // what the post is of: the track, or the league (and round)
  std::string sessionName;           // "Race 1", "Qualifying"
  bool isRace = false;               // a podium and retirements; else the top three by best lap
  std::optional<std::string> track;  // beside the date; none when the title holds it
  std::optional<std::string> date;   // yyyy-mm-dd where readable, else as written
  std::optional<std::string> game;
  std::vector<PostPlace> top;  // the first three of the classification
  std::optional<PostFastestLap> fastestLap;
  std::vector<PostClass> classes;           // each class's, where the cars race in classes
  std::vector<PostRetirement> retirements;  // races: who retired or was disqualified, in order
  std::string standingsAfter;               // the round the standings are after
  std::vector<PostStanding> standings;      // the top of the standings; empty without a league
  // The top of the cars' standings: "#7 Red (Ann, Bea)"; empty unless a car of
  // the season was shared.
  std::vector<PostStanding> cars;
};

// How many drivers of the standings a post shows.
inline constexpr std::size_t POST_STANDINGS = 5;

// The post's summary of `session`, a session of an event named `eventTitle`,
// called `sessionName` there.
PostSummary SummarizeSession(const Session& session, const std::string& eventTitle,
                             const std::string& sessionName);

// Adds the first POST_STANDINGS drivers and cars of `standings`, the
// standings after the round `roundName`, to `summary`.
void AddStandings(PostSummary& summary, const Standings& standings, const std::string& roundName);

}  // namespace pitboard
