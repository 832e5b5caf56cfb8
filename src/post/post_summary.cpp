/*
 * Condenses a session into the plain data of a post: top places, fastest lap, class results and,
 * for a race, those who didn't finish. Places are taken in the order the session's results stand,
 * so that order must already be the classification. The texts are copied into the summary, which
 * keeps no reference to the session. AddStandings is a separate step on a finished summary.
 */
#include "post/post_summary.h"

#include "display/time_text.h"
#include "session/fastest_lap.h"
#include "session/iso_date.h"
#include "site/class_groups.h"

namespace pitboard {
namespace {

constexpr std::size_t TOP_PLACES = 3;
constexpr std::string_view DISQUALIFIED = "Disqualified";

// The leader's time, else the gap to him, else what kept him from one.
std::string PlaceTime(const DriverResult& driver, bool isRace) {
  // A race is timed by its total, other sessions by the best lap.
  const std::optional<int64_t> leaderTime = isRace ? driver.raceTimeMs : driver.bestLapMs;
  if (driver.position == 1 && leaderTime && driver.status == DriverStatus::Finished) {
    return isRace ? FormatRaceTime(*leaderTime) : FormatLapTime(*leaderTime);
  }
  // In a race this comes before the gaps, so a retired driver shows his reason even where a gap is
  // known.
  if (isRace && driver.status != DriverStatus::Finished) return driver.reasonText;
  // Whole laps win over milliseconds: a driver with both shows "+1 lap".
  if (driver.gapLaps > 0) return FormatLapsBehind(driver.gapLaps);
  if (driver.gapMs) return FormatGap(*driver.gapMs);
  return isRace ? driver.reasonText : "no time";
}

std::optional<PostFastestLap> FastestLapPost(const Session& session) {
  const std::optional<FastestLap> fastest = FastestLapOf(session);
  if (!fastest) return std::nullopt;
  return PostFastestLap{fastest->driver->name, FormatLapTime(fastest->ms), fastest->lapNumber};
}

std::optional<std::string> DateOf(const Session& session) {
  // A shorter ISO date is not used; the date as the log wrote it stands in.
  if (session.isoDate && session.isoDate->size() >= ISO_DATE_SIZE) {
    return std::string(IsoDatePart(*session.isoDate));
  }
  return session.dateText;
}

std::vector<PostPlace> TopOf(const Session& session, bool isRace) {
  std::vector<PostPlace> top;
  for (const DriverResult& driver : session.results) {
    // A session with fewer results gives a shorter list, and one without results an empty one.
    if (top.size() == TOP_PLACES) break;
    top.push_back({driver.position, driver.name, PlaceTime(driver, isRace)});
  }
  return top;
}

}  // namespace

PostSummary SummarizeSession(const Session& session, const std::string& eventTitle,
                             const std::string& sessionName) {
  PostSummary summary;
  summary.eventTitle = eventTitle;
  summary.sessionName = sessionName;
  // Set before the lists below, which read it to choose race times or best laps.
  summary.isRace = session.kind == SessionKind::Race;
  summary.track = session.track;
  summary.date = DateOf(session);
  summary.game = session.game;
  summary.top = TopOf(session, summary.isRace);
  summary.fastestLap = FastestLapPost(session);
  // Each group is a session of its own, so the same functions give places and gaps within the
  // class.
  for (const NamedGroupSession& group : GroupSessionsOf(session)) {
    // Outside a race, the first of the class set its fastest lap.
    summary.classes.push_back({group.name, TopOf(group.session, summary.isRace),
                               summary.isRace ? FastestLapPost(group.session) : std::nullopt});
  }
  // Outside a race the retirements stay empty, even for drivers with another status than Finished.
  if (!summary.isRace) return summary;
  for (const DriverResult& driver : session.results) {
    if (driver.status == DriverStatus::Finished) continue;
    const std::string reason =
        driver.status == DriverStatus::Dq ? std::string(DISQUALIFIED) : driver.reasonText;
    summary.retirements.push_back({driver.name, reason, driver.laps});
  }
  return summary;
}

// "#7 Red (Ann, Bea)": its number, its name, and its crew where the name is its team's.
std::string CarName(const EntryStanding& entry) {
  std::string name = entry.number ? "#" + *entry.number + " " : std::string();
  name.append(entry.name);
  if (!entry.team) return name;
  std::string crew;
  // The separator goes before each name but the first: "Ann", then "Ann, Bea".
  for (const std::string& driver : entry.crew) crew.append(crew.empty() ? "" : ", ").append(driver);
  return name.append(" (").append(crew).append(")");
}

void AddStandings(PostSummary& summary, const Standings& standings, const std::string& roundName) {
  summary.standingsAfter = roundName;
  for (const DriverStanding& driver : standings.drivers) {
    // The limit counts what the list already holds, so a second call would replace the round's
    // name but never take the list past five. The cars below have a limit of their own.
    if (summary.standings.size() == POST_STANDINGS) break;
    summary.standings.push_back({driver.position, driver.name, driver.points});
  }
  for (const EntryStanding& entry : standings.entries) {
    if (summary.cars.size() == POST_STANDINGS) break;
    summary.cars.push_back({entry.position, CarName(entry), entry.points});
  }
}

}  // namespace pitboard
