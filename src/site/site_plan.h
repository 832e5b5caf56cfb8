#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "season/season.h"
#include "session/session.h"

namespace pitboard {

// What the site holds and where: computed from the events before anything is
// written, so names and order are the same on every run over the same logs.

struct PlannedSession {
  const Session* session = nullptr;
  std::string name;      // "Race 1", "Qualifying"; the number only when the kind repeats
  std::string fileName;  // "2006-11-04_monza_race1.html"
};

struct PlannedEvent {
  const Event* event = nullptr;
  std::string title;  // the title given, else the name of the event's folder
  std::vector<PlannedSession> sessions;
};

// The events newest first (by their first session's date and time; those
// without a readable date last; equal ones in the order given), each with its
// sessions in the order they were run and a page name for each:
// DATE_TRACK_KINDNUMBER.html, DATE as yyyy-mm-dd (else "undated"), TRACK in
// small ASCII letters, digits and "-" (else "track"), KIND "race", "qualifying",
// "practice" or "warmup" with its number; when two events would share a name,
// the later given gets "-2", "-3", ... after its track.
std::vector<PlannedEvent> PlanSite(const std::vector<Event>& events,
                                   const std::optional<std::string>& title);

// A round of a league's site: its sessions' pages.
struct PlannedRound {
  const Round* round = nullptr;
  std::string anchor;  // the id of its part of the standings page: "round-1"
  std::vector<PlannedSession> sessions;
};

// The pages of a league's rounds, in the league's order, each session's named
// roundNN-ROUND_KINDNUMBER.html (ROUND as TrackSlug gives it, "round01-spa_race1.html")
// and called "Race 1", "Qualifying", the number only when the kind repeats in the round.
// With `prefix` (a site of many seasons), every page name starts with it.
std::vector<PlannedRound> PlanLeagueSite(const Season& season, std::string_view prefix = {});

// The pages of `sessions`, in their order: STEM_KINDNUMBER.html, called by
// their kind, with the number only when the kind repeats among them.
std::vector<PlannedSession> PlanSessionPages(const std::vector<Session>& sessions,
                                             const std::string& stem);

// The name of the folder a log's path names ("league/round1/race.txt" gives
// "round1"); "Results" when the path names none.
std::string FolderTitle(std::string_view file);

// The page name part for a track: "Spa_1966" gives "spa-1966".
std::string TrackSlug(std::string_view track);

}  // namespace pitboard
