/*
 * Builds the standings of a season as one JSON tree and hands its text to the sink in a single
 * write. The helpers turn a list of standings into an array in the order given. The same helpers
 * serve the whole season and its classes, so a field added to one of them shows up in both places.
 * The document is held whole in memory until it is written.
 */
#include "json/standings_json.h"

#include <utility>

#include "json/json_values.h"

namespace pitboard {
namespace {

// Every field name of standings.json in docs/json.md is written in this file once.

json ResultJson(const RoundScore& round) {
  json result = json::object();
  // Null when the round has no place, while the points and the flags are written all the same.
  result["place"] = OrNull(round.place);
  result["points"] = round.points;
  result["dropped"] = round.dropped;
  result["raced"] = round.raced;
  result["disqualified"] = round.disqualified;
  result["deducted"] = round.deducted;
  return result;
}

json ResultsJson(const std::vector<RoundScore>& rounds) {
  json results = json::array();
  for (const RoundScore& round : rounds) results.push_back(ResultJson(round));
  return results;
}

json DriversJson(const std::vector<DriverStanding>& drivers) {
  json list = json::array();
  for (const DriverStanding& driver : drivers) {
    json entry = json::object();
    entry["position"] = driver.position;
    entry["name"] = driver.name;
    entry["team"] = OrNull(driver.team);
    entry["class"] = OrNull(driver.className);
    entry["points"] = driver.points;
    entry["results"] = ResultsJson(driver.rounds);
    list.push_back(std::move(entry));
  }
  return list;
}

json EntriesJson(const std::vector<EntryStanding>& entries) {
  json list = json::array();
  for (const EntryStanding& car : entries) {
    json entry = json::object();
    entry["position"] = car.position;
    entry["number"] = OrNull(car.number);
    entry["name"] = car.name;
    entry["team"] = OrNull(car.team);
    entry["class"] = OrNull(car.className);
    entry["crew"] = car.crew;
    entry["points"] = car.points;
    entry["results"] = ResultsJson(car.rounds);
    list.push_back(std::move(entry));
  }
  return list;
}

json TeamsJson(const std::vector<TeamStanding>& teams) {
  json list = json::array();
  for (const TeamStanding& team : teams) {
    json entry = json::object();
    entry["position"] = team.position;
    entry["name"] = team.name;
    entry["points"] = team.points;
    list.push_back(std::move(entry));
  }
  return list;
}

}  // namespace

bool WriteStandingsJson(const League& league, const Standings& standings, PageSink& sink) {
  json document = json::object();
  document["league"] = league.name;
  json rounds = json::array();
  // The doubled braces make an object with one field, name, rather than an array of two strings.
  for (const std::string& name : standings.rounds) rounds.push_back(json{{"name", name}});
  document["rounds"] = std::move(rounds);
  document["drivers"] = DriversJson(standings.drivers);
  // Only a season with shared cars has entries: one without has the document it always had.
  const bool withEntries = !standings.entries.empty();
  if (withEntries) document["entries"] = EntriesJson(standings.entries);
  document["teams"] = TeamsJson(standings.teams);
  json classes = json::array();
  for (const ClassStandings& group : standings.classes) {
    json entry = json::object();
    entry["name"] = group.name;
    entry["drivers"] = DriversJson(group.drivers);
    // Depends on the whole season, not on this group: a class without entries of its own still
    // gets an empty array when the season has some.
    if (withEntries) entry["entries"] = EntriesJson(group.entries);
    classes.push_back(std::move(entry));
  }
  document["classes"] = std::move(classes);
  constexpr int INDENT = 2;
  // The tree is moved into JsonText, not copied, so document must not be read after this. A failed
  // write is passed on as false.
  return sink.Write(JsonText(std::move(document), INDENT) + "\n");
}

}  // namespace pitboard
