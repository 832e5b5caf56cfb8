/*
 * Collects the sessions of a RaceRoom results document while its values arrive, then turns them
 * into Session objects. Take receives a value with the index of its path in PATHS, and for values
 * inside `Sessions` the element's number chooses the SessionBuild they go to. TakePlayer makes one
 * result of a player and passes the laps to TakeLap, which adds their incidents to the session's
 * shared list. TakeSessions must come after the last Take, as it moves the results out, sorts and
 * merges the incidents and clears the builds.
 */
#include "formats/server_json/raceroom_results.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <utility>

#include "formats/kit/iso_date.h"
#include "formats/kit/words.h"
#include "session/incidents.h"

namespace pitboard {
namespace {

constexpr std::string_view GAME = "RaceRoom Racing Experience";
// Its sentinels for no time are -1 and -1000; none is this high.
constexpr int64_t NO_TIME_FROM = std::numeric_limits<int32_t>::max();

constexpr std::string_view TIME[] = {"Time"};
constexpr std::string_view TRACK[] = {"Track"};
constexpr std::string_view TRACK_LAYOUT[] = {"TrackLayout"};
constexpr std::string_view SESSION_TYPE[] = {"Sessions", ANY_ELEMENT, "Type"};
constexpr std::string_view PLAYER[] = {"Sessions", ANY_ELEMENT, "Players", ANY_ELEMENT};
// These number the entries of PATHS below and must stay in the same order.
enum Path : std::size_t {
  TIME_PATH,
  TRACK_PATH,
  TRACK_LAYOUT_PATH,
  SESSION_TYPE_PATH,
  PLAYER_PATH
};
constexpr RecordPath PATHS[] = {TIME, TRACK, TRACK_LAYOUT, SESSION_TYPE, PLAYER};

constexpr int64_t MS_PER_DAY = 86400000;
constexpr int64_t MS_PER_SECOND = 1000;

// An empty optional equals neither word, so a missing status ends up as Dnf too.
DriverStatus StatusOf(const std::optional<std::string>& finishStatus) {
  if (finishStatus == "Finished") return DriverStatus::Finished;
  if (finishStatus == "Disqualified") return DriverStatus::Dq;
  return DriverStatus::Dnf;  // "DidNotFinish", "None", or none written
}

// A player's class: its name where the file gives one, else its number.
std::optional<std::string> ClassOf(const Json& player) {
  // Names are tried before numbers, and within both lists the first key that has a usable value
  // wins.
  for (const std::string_view key : {"CarClass", "Class"}) {
    if (std::optional<std::string> name = TextOf(Member(player, key))) return name;
  }
  for (const std::string_view key : {"ClassId", "CarClassId"}) {
    if (const std::optional<int64_t> id = IntegerOf(Member(player, key))) {
      return "Class " + std::to_string(*id);
    }
  }
  return std::nullopt;
}

// Sector times as the server writes them run from the start of the lap (the
// last is the lap's time): each sector's own time is the difference.
void SetSectors(const Json& lap, LapResult& result) {
  for (const Json& sector : ElementsOf(Member(lap, "SectorTimes"))) {
    // An unusable time is kept as an empty entry, so the sectors after it don't move up.
    result.sectorsMs.push_back(TimeOf(&sector, NO_TIME_FROM));
  }
  std::vector<std::optional<int32_t>>& sectors = result.sectorsMs;
  // Times count as running from the lap's start only if they are complete, never fall and end on
  // the lap's own time. Sectors of 30000, 61000 and 90000 in a lap of 90000 pass; 30000, 31000 and
  // 29000 don't and are left as read.
  const bool fromLapStart =
      !sectors.empty() && sectors.back() && sectors.back() == result.ms &&
      std::all_of(sectors.begin(), sectors.end(), [](const auto& s) { return s.has_value(); }) &&
      std::is_sorted(sectors.begin(), sectors.end());
  if (!fromLapStart) return;
  // Goes from the last sector to the first, so that the one before is still a running time when it
  // is subtracted: 90000 - 61000 = 29000, then 61000 - 30000 = 31000. Going forwards would take
  // 31000 from 90000.
  for (std::size_t i = sectors.size() - 1; i > 0; --i) *sectors[i] -= *sectors[i - 1];
}

// A lap of `player`, and its incidents.
void TakeLap(const Json& lap, DriverResult& player, std::vector<Incident>& incidents) {
  LapResult& taken = player.lapTimes.emplace_back();
  taken.ms = TimeOf(Member(lap, "Time"), NO_TIME_FROM);
  SetSectors(lap, taken);
  taken.valid = FlagOf(Member(lap, "Valid")).value_or(true);
  taken.pit = FlagOf(Member(lap, "PitStopOccured")).value_or(false);
  if (taken.ms) ++player.laps;  // the laps with a time are the laps completed
  for (const Json& incident : ElementsOf(Member(lap, "Incidents"))) {
    Incident& report = incidents.emplace_back();
    // Counts the laps listed so far, untimed ones included, so it can be higher than player.laps.
    report.lap = static_cast<int>(player.lapTimes.size());
    report.driver = player.name;
    // Points that are missing or not a number leave the strength at its default.
    if (const Json* points = Member(incident, "Points"); points && points->is_number()) {
      report.strength = points->get<double>();
    }
  }
}

// "/Date(1459003463775)/": milliseconds since 1970 began, in UTC.
std::optional<std::string> IsoDateOf(const std::string& time) {
  const std::size_t open = time.find('(');
  if (open == std::string::npos) return std::nullopt;
  int64_t ms = 0;
  const char* first = time.data() + open + 1;
  // from_chars stops at the first character that isn't a digit, so the closing bracket needs no
  // handling. A number that overflows or is negative gives no date.
  if (std::from_chars(first, time.data() + time.size(), ms).ec != std::errc() || ms < 0) {
    return std::nullopt;
  }
  // Days to a civil date (H. Hinnant's algorithm), 1970-01-01 being day 0.
  const int64_t days = ms / MS_PER_DAY + 719468;
  // Days are now counted from 1 March of year 0, which puts the leap day at the end of a year. An
  // era is 400 years, or 146097 days. The example above is day 16886 of 1970's count, so 736354
  // here: era 5, day 5869 of it.
  const int64_t era = days / 146097;
  const int64_t dayOfEra = days - era * 146097;
  // The leap days are taken out before dividing by 365: (5869 - 4) / 365 gives year 16 of the era.
  const int64_t yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  // Months count from March as 0, and five of them in a row from there have 153 days. Day 25 of
  // the year falls in month 0, which makes it 26 March.
  const int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
  const int64_t day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
  const int64_t month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
  // January and February close the shifted year, so they belong to the next calendar year. The
  // example comes out as 16 + 5 * 400 = 2016.
  const int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
  if (year > std::numeric_limits<int>::max()) return std::nullopt;
  // The milliseconds are cut off, not rounded: 53063775 left over from the day make second 53063,
  // which is 14:44:23.
  const int64_t second = ms % MS_PER_DAY / MS_PER_SECOND;
  return IsoDateTimeOf(static_cast<int>(year), static_cast<int>(month), static_cast<int>(day),
                       static_cast<int>(second / 3600), static_cast<int>(second / 60 % 60),
                       static_cast<int>(second % 60));
}

}  // namespace

std::span<const RecordPath> RaceRoomResults::Paths() const { return PATHS; }

void RaceRoomResults::RootKey(std::string_view key) {
  if (key == "Sessions") m_found = true;
}

RaceRoomResults::SessionBuild& RaceRoomResults::SessionAt(std::size_t index) {
  // Each session of `Sessions` comes in turn: at most one more than so far.
  if (index >= m_sessions.size()) m_sessions.resize(index + 1);
  return m_sessions[index];
}

void RaceRoomResults::Take(std::size_t path, std::span<const std::size_t> elements, Json value) {
  switch (path) {
    case TIME_PATH:
      m_time = TextOf(&value);
      break;
    case TRACK_PATH:
      m_track = TextOf(&value);
      break;
    case TRACK_LAYOUT_PATH:
      m_trackLayout = TextOf(&value);
      break;
    case SESSION_TYPE_PATH:
      // A type may come before or after the session's players, as whichever is first creates the
      // entry.
      SessionAt(elements[0]).type = TextOf(&value);
      break;
    case PLAYER_PATH:
      TakePlayer(value, SessionAt(elements[0]));
      break;
  }
}

void RaceRoomResults::TakePlayer(const Json& player, SessionBuild& session) {
  DriverResult result;
  result.player = TextOf(Member(player, "Username"));
  // A player without a full name goes by the username; with neither, the name is empty.
  result.name = TextOf(Member(player, "FullName")).value_or(result.player.value_or(""));
  result.vehicle = TextOf(Member(player, "Car"));
  result.carClass = ClassOf(player);
  const std::optional<int64_t> grid = IntegerOf(Member(player, "StartPosition"));
  // Positions count from 1, so 0 or less is no grid place, and the upper bound keeps the cast to
  // int exact.
  if (grid && *grid >= 1 && *grid <= std::numeric_limits<int>::max()) {
    result.gridAsRead = static_cast<int>(*grid);
  }
  result.loggedBestLapMs = TimeOf(Member(player, "BestLapTime"), NO_TIME_FROM);
  result.raceTimeMs = TimeOf(Member(player, "TotalTime"), NO_TIME_FROM);
  result.statusAsRead = StatusOf(TextOf(Member(player, "FinishStatus")));
  // The name has to be set by now, since TakeLap copies it into the incident reports.
  for (const Json& lap : ElementsOf(Member(player, "RaceSessionLaps"))) {
    TakeLap(lap, result, session.incidents);
  }
  session.results.push_back(std::move(result));
}

std::vector<Session> RaceRoomResults::TakeSessions(std::string_view file) {
  std::vector<Session> sessions;
  for (SessionBuild& build : m_sessions) {
    // A session without players is left out before it gets a number, so indexInFile counts the
    // sessions kept, from 1. If the first of three is empty, the second one gets index 1.
    if (build.results.empty()) continue;
    Session& session = sessions.emplace_back();
    // A missing or unknown type counts as practice.
    session.kind = KindFromWord(build.type.value_or("")).value_or(SessionKind::Practice);
    session.file = std::string(file);
    session.indexInFile = static_cast<int>(sessions.size());
    session.game = std::string(GAME);
    session.dateText = m_time;
    // The raw text stays in dateText even when no ISO date can be made of it.
    if (m_time) session.isoDate = IsoDateOf(*m_time);
    session.track = TrackWithLayout(m_track, m_trackLayout);
    session.results = std::move(build.results);
    // The incidents were gathered player by player and are put in lap order before merging. The
    // sort is stable, so within a lap they keep the order of the players in the file.
    std::stable_sort(build.incidents.begin(), build.incidents.end(),
                     [](const Incident& a, const Incident& b) { return a.lap < b.lap; });
    session.incidents = MergeIncidents(build.incidents);
  }
  m_sessions.clear();
  return sessions;
}

}  // namespace pitboard
