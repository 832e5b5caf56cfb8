/*
 * Collects the values a JSON stream hands over into rows per session, then turns these into the
 * program's sessions. Take files each value by the path that matched; track, start time and class
 * names are kept apart from the rows because they may arrive before or after them. TakeSessions
 * comes last: it sorts the sessions, passes over those Held rejects, and has MakeSession settle
 * what depends on the whole document, such as the session's kind and class names looked up by id.
 * Found tells whether the document was of this format at all.
 */
#include "formats/iracing/iracing_results.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <utility>

#include "formats/kit/crew.h"
#include "formats/kit/iso_date.h"

namespace pitboard {
namespace {

constexpr std::string_view GAME = "iRacing";
constexpr std::string_view EVENT_RESULT = "event_result";
// Times are in 1/10000 s.
constexpr int64_t UNITS_PER_MS = 10;
// Widened to 64 bits before the product, which is 21474836470. A time at this bound still rounds
// to 2147483647 ms, so the cast in TimeMs can't overflow.
constexpr int64_t MAX_TIME_UNITS = int64_t{std::numeric_limits<int32_t>::max()} * UNITS_PER_MS;
// simsession_type
constexpr int64_t PRACTICE_TYPE = 3;
constexpr int64_t LONE_QUALIFYING_TYPE = 4;
constexpr int64_t OPEN_QUALIFYING_TYPE = 5;
constexpr int64_t RACE_TYPE = 6;
// reason_out_id
constexpr int64_t RUNNING = 0;
constexpr int64_t DISQUALIFIED = 29;
constexpr int64_t SCORING_INVALIDATED = 34;

// Each path twice: in the bare data object, and within the download's `data`.
enum Field : std::size_t {
  START_TIME,
  TRACK,
  CAR_CLASS,
  SESSION_NUMBER,
  SESSION_TYPE,
  SESSION_NAME,
  SESSION_TYPE_NAME,
  ROW,
  // Not a field but their number, 8, and so the distance in PATHS from a bare path to its twin
  // under `data`.
  FIELDS
};
constexpr std::string_view START_TIME_PATH[] = {"start_time"};
constexpr std::string_view TRACK_PATH[] = {"track"};
constexpr std::string_view CAR_CLASS_PATH[] = {"car_classes", ANY_ELEMENT};
constexpr std::string_view SESSION_NUMBER_PATH[] = {"session_results", ANY_ELEMENT,
                                                    "simsession_number"};
constexpr std::string_view SESSION_TYPE_PATH[] = {"session_results", ANY_ELEMENT,
                                                  "simsession_type"};
constexpr std::string_view SESSION_NAME_PATH[] = {"session_results", ANY_ELEMENT,
                                                  "simsession_name"};
constexpr std::string_view SESSION_TYPE_NAME_PATH[] = {"session_results", ANY_ELEMENT,
                                                       "simsession_type_name"};
// Two array indexes match here, the session's and then the row's; SessionAt uses the first.
constexpr std::string_view ROW_PATH[] = {"session_results", ANY_ELEMENT, "results", ANY_ELEMENT};
constexpr std::string_view DATA_START_TIME_PATH[] = {"data", "start_time"};
constexpr std::string_view DATA_TRACK_PATH[] = {"data", "track"};
constexpr std::string_view DATA_CAR_CLASS_PATH[] = {"data", "car_classes", ANY_ELEMENT};
constexpr std::string_view DATA_SESSION_NUMBER_PATH[] = {"data", "session_results", ANY_ELEMENT,
                                                         "simsession_number"};
constexpr std::string_view DATA_SESSION_TYPE_PATH[] = {"data", "session_results", ANY_ELEMENT,
                                                       "simsession_type"};
constexpr std::string_view DATA_SESSION_NAME_PATH[] = {"data", "session_results", ANY_ELEMENT,
                                                       "simsession_name"};
constexpr std::string_view DATA_SESSION_TYPE_NAME_PATH[] = {"data", "session_results", ANY_ELEMENT,
                                                            "simsession_type_name"};
constexpr std::string_view DATA_ROW_PATH[] = {"data", "session_results", ANY_ELEMENT, "results",
                                              ANY_ELEMENT};
constexpr std::string_view TYPE_PATH[] = {"type"};
// An entry's position is its meaning. Entries 0 to 7 follow Field and 8 to 15 repeat that order
// for the wrapped form, so index 11 gives 11 % 8 = 3, SESSION_NUMBER, just as index 3 does. A new
// field has to go into Field and both halves at the same place.
constexpr RecordPath PATHS[] = {START_TIME_PATH,
                                TRACK_PATH,
                                CAR_CLASS_PATH,
                                SESSION_NUMBER_PATH,
                                SESSION_TYPE_PATH,
                                SESSION_NAME_PATH,
                                SESSION_TYPE_NAME_PATH,
                                ROW_PATH,
                                DATA_START_TIME_PATH,
                                DATA_TRACK_PATH,
                                DATA_CAR_CLASS_PATH,
                                DATA_SESSION_NUMBER_PATH,
                                DATA_SESSION_TYPE_PATH,
                                DATA_SESSION_NAME_PATH,
                                DATA_SESSION_TYPE_NAME_PATH,
                                DATA_ROW_PATH,
                                TYPE_PATH};
// `type` stands after both halves and has no Field. Take must test for it before the modulo, since
// 16 % 8 = 0 would read it as START_TIME.
constexpr std::size_t TYPE_INDEX = 2 * FIELDS;

// A time in 1/10000 s as whole milliseconds, rounded; nullopt for -1 (no time)
// and anything else not above 0.
std::optional<int32_t> TimeMs(const Json* value) {
  const std::optional<int64_t> units = IntegerOf(value);
  if (!units || *units <= 0 || *units > MAX_TIME_UNITS) return std::nullopt;
  // Adding half a millisecond before the division rounds to the nearest: 1234567 units become
  // 1234572 / 10 = 123457 ms.
  return static_cast<int32_t>((*units + UNITS_PER_MS / 2) / UNITS_PER_MS);
}

// A gap in 1/10000 s as milliseconds: 0 for the winner, nullopt for -1 (lapped).
std::optional<int64_t> GapMs(const Json* value) {
  const std::optional<int64_t> units = IntegerOf(value);
  // The limit is the one for lap times although the result is 64 bits wide, so a gap longer than
  // an int32_t of milliseconds is dropped.
  if (!units || *units < 0 || *units > MAX_TIME_UNITS) return std::nullopt;
  return (*units + UNITS_PER_MS / 2) / UNITS_PER_MS;
}

// A count that is not negative and fits an int.
std::optional<int> CountOf(const Json* value) {
  const std::optional<int64_t> count = IntegerOf(value);
  // The range is checked on the 64-bit value, as the cast alone would turn a larger one into a
  // different number.
  if (!count || *count < 0 || *count > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(*count);
}

// A text the file may also write as a number (a car number, a customer id).
std::optional<std::string> TextOrNumber(const Json* value) {
  if (std::optional<std::string> text = TextOf(value)) return text;
  // The JSON value itself must be an integer, whatever IntegerOf accepts: 7 gives "7", while 7.0
  // gives nothing.
  if (const std::optional<int64_t> number = IntegerOf(value);
      number && value->is_number_integer()) {
    return std::to_string(*number);
  }
  return std::nullopt;
}

// The numeric type decides when it is one of the known ones, whatever the words say; an empty type
// equals none of them. Otherwise `name` is tried before `typeName`, and a session neither explains
// counts as practice, so it needs a driven lap to pass Held.
SessionKind KindOf(const std::optional<int64_t>& type, const std::optional<std::string>& name,
                   const std::optional<std::string>& typeName) {
  if (type == RACE_TYPE) return SessionKind::Race;
  if (type == LONE_QUALIFYING_TYPE || type == OPEN_QUALIFYING_TYPE) return SessionKind::Qualifying;
  if (type == PRACTICE_TYPE) return SessionKind::Practice;
  for (const std::optional<std::string>& word : {name, typeName}) {
    if (!word) continue;
    if (const std::optional<SessionKind> kind = KindFromWord(*word)) return *kind;
  }
  return SessionKind::Practice;
}

// "2022-04-04T01:30:00" from "2022-04-04T01:30:00Z", when it is a real date.
std::optional<std::string> StartDateOf(std::string_view text) {
  constexpr std::size_t NUMBERS = 6;
  // The character that must follow each number. The '\0' ends the loop after the seconds, so a "Z"
  // or anything else behind them is neither checked nor converted.
  constexpr char SEPARATORS[NUMBERS] = {'-', '-', 'T', ':', ':', '\0'};
  int numbers[NUMBERS] = {};
  const char* at = text.data();
  const char* const end = text.data() + text.size();
  for (std::size_t i = 0; i < NUMBERS; ++i) {
    const auto [next, error] = std::from_chars(at, end, numbers[i]);
    // from_chars takes a minus sign, so "2022--4" would otherwise read as month -4.
    if (error != std::errc() || numbers[i] < 0) return std::nullopt;
    at = next;
    if (SEPARATORS[i] == '\0') break;
    // The test for the end comes first, as `at` may not be read there. "2022-04-04" stops here,
    // with no "T" after its day.
    if (at == end || *at != SEPARATORS[i]) return std::nullopt;
    ++at;
  }
  // Nothing above limits the ranges, so a month of 13 gets as far as this call.
  return IsoDateTimeOf(numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], numbers[5]);
}

// A team's drivers: those who drove a lap, else all it lists.
std::vector<CarDriver> CrewOf(const Json& row, std::vector<std::optional<std::string>>& ids) {
  // `ids` must come in empty and leaves in step with the returned list: ids[i] belongs to driver
  // i, with an empty entry where the file gives no id. Hence each list of drivers has its own list
  // of ids.
  std::vector<CarDriver> listed;
  std::vector<std::optional<std::string>> listedIds;
  std::vector<CarDriver> drove;
  for (const Json& driver : ElementsOf(Member(row, "driver_results"))) {
    std::optional<std::string> name = TextOf(Member(driver, "display_name"));
    if (!name) continue;
    const int laps = CountOf(Member(driver, "laps_complete")).value_or(0);
    const std::optional<std::string> id = TextOrNumber(Member(driver, "cust_id"));
    // The name is copied here because it may be moved from a few lines below.
    listed.push_back({*name, laps});
    listedIds.push_back(id);
    if (laps > 0) {
      drove.push_back({std::move(*name), laps});
      ids.push_back(id);
    }
  }
  if (!drove.empty()) return drove;
  // Nobody drove, so `ids` got no entries in the loop; it takes those that match `listed`.
  ids = std::move(listedIds);
  return listed;
}

// The file's status of a row: reason_out_id 0 is running (finished), 29 and 34
// disqualified, anything else out of the race.
void SetStatus(DriverResult& result, const std::optional<int64_t>& reason,
               const std::optional<std::string>& reasonText, bool race) {
  // Tested before the kind of session, so a disqualification is also set in practice and
  // qualifying. Any other reason leaves the status there untouched.
  if (reason == DISQUALIFIED || reason == SCORING_INVALIDATED) {
    result.statusAsRead = DriverStatus::Dq;
  } else if (race) {
    // A race row without a reason counts as running, and so as finished.
    const bool running = !reason || *reason == RUNNING;
    result.statusAsRead = running ? DriverStatus::Finished : DriverStatus::Dnf;
    if (!running) result.reasonAsRead = reasonText;
  }
}

}  // namespace

bool IracingResults::Held(const SessionRows& rows) {
  // Every entrant is listed in every session: a practice or qualifying nobody
  // drove a lap in wasn't held.
  const bool race = KindOf(rows.type, rows.name, rows.typeName) == SessionKind::Race;
  return std::any_of(rows.rows.begin(), rows.rows.end(), [&](const Row& row) {
    // `race` is tested for each row rather than up front, so a race without rows isn't held
    // either. A best time is enough on its own where the lap count is missing or 0.
    return race || row.result.laps > 0 || row.result.loggedBestLapMs;
  });
}

std::span<const RecordPath> IracingResults::Paths() const { return PATHS; }

void IracingResults::RootKey(std::string_view key) {
  // Only the bare form shows by its root key; the wrapped one is recognised in Take, by the value
  // of `type`.
  if (key == "session_results") m_bare = true;
}

// The flags are set while the document streams in and never cleared, so a false answer is final
// only after the reading.
bool IracingResults::Found() const { return m_bare || m_wrapped; }

IracingResults::SessionRows& IracingResults::SessionAt(std::span<const std::size_t> elements) {
  const std::size_t index = elements.empty() ? 0 : elements.front();
  // Any field or row may be the first to mention a session. Index 2 on an empty list makes three
  // entries, and one that never gets a row is dropped by Held. Growing can move the entries, so
  // the returned reference is good only until the next call.
  if (index >= m_sessions.size()) m_sessions.resize(index + 1);
  return m_sessions[index];
}

void IracingResults::Take(std::size_t path, std::span<const std::size_t> elements, Json value) {
  if (path == TYPE_INDEX) {
    // A `type` that isn't text compares unequal, and a match once made is kept.
    m_wrapped = m_wrapped || TextOf(&value) == EVENT_RESULT;
    return;
  }
  switch (static_cast<Field>(path % FIELDS)) {
    case START_TIME:
      m_startTime = TextOf(&value);
      break;
    case TRACK:
      m_track = TextOf(Member(value, "track_name"));
      // The layout is added only to a track that has a name: "A" and "B" become "A (B)".
      if (const std::optional<std::string> config = TextOf(Member(value, "config_name"));
          m_track && config) {
        m_track->append(" (" + *config + ")");
      }
      break;
    case CAR_CLASS:
      // Rows find a class by its id, so one without an id is of no use here, and one without a
      // name gets no entry.
      if (const std::optional<int64_t> id = IntegerOf(Member(value, "car_class_id"))) {
        std::optional<std::string> name = TextOf(Member(value, "short_name"));
        if (!name) name = TextOf(Member(value, "name"));
        if (name) m_classNames[*id] = std::move(*name);
      }
      break;
    case SESSION_NUMBER:
      SessionAt(elements).number = IntegerOf(&value);
      break;
    case SESSION_TYPE:
      SessionAt(elements).type = IntegerOf(&value);
      break;
    case SESSION_NAME:
      SessionAt(elements).name = TextOf(&value);
      break;
    case SESSION_TYPE_NAME:
      SessionAt(elements).typeName = TextOf(&value);
      break;
    case ROW:
      TakeRow(SessionAt(elements), value);
      break;
    // A remainder of FIELDS is always below it, so this case is never taken; it completes the
    // enumerators for the switch.
    case FIELDS:
      break;
  }
}

void IracingResults::TakeRow(SessionRows& session, const Json& row) {
  Row& taken = session.rows.emplace_back();
  DriverResult& result = taken.result;
  // Taken after the row was added, so slots count from 1 in the file's order.
  result.slot = static_cast<int>(session.rows.size());
  const std::optional<std::string> name = TextOf(Member(row, "display_name"));
  // Having `driver_results` is what makes a row a team's, however few drivers CrewOf gets out of
  // it.
  if (Member(row, "driver_results")) {
    std::vector<std::optional<std::string>> ids;
    std::vector<CarDriver> crew = CrewOf(row, ids);
    result.team = name;
    std::vector<std::string> names;
    for (const CarDriver& driver : crew) names.push_back(driver.name);
    // A team without a single named driver is entered under its own name.
    if (names.empty() && name) names.push_back(*name);
    SetCrew(result, std::move(names));
    // One id can only stand for a crew of one; a larger crew leaves `player` unset.
    if (crew.size() == 1) result.player = ids.front();
    // The file gives each driver's laps, not the laps each drove.
    if (crew.size() > 1) result.drivers = std::move(crew);
  } else {
    result.name = name.value_or("");
    result.player = TextOrNumber(Member(row, "cust_id"));
  }
  result.vehicle = TextOf(Member(row, "car_name"));
  if (!result.vehicle) result.vehicle = TextOrNumber(Member(row, "car_id"));
  result.vehicleNumber = TextOrNumber(Member(row, "livery", "car_number"));
  result.carClass = TextOf(Member(row, "car_class_short_name"));
  // The id is only noted, since `car_classes` may come after the rows; MakeSession looks it up.
  if (!result.carClass) taken.classId = IntegerOf(Member(row, "car_class_id"));
  result.laps = CountOf(Member(row, "laps_complete")).value_or(0);
  result.loggedBestLapMs = TimeMs(Member(row, "best_lap_time"));
  // Used where the first time is missing, -1 or out of range. Held then takes it as a sign that
  // the car drove.
  if (!result.loggedBestLapMs) result.loggedBestLapMs = TimeMs(Member(row, "best_qual_lap_time"));
  result.incidentPoints = CountOf(Member(row, "incidents"));
  result.gapAsReadMs = GapMs(Member(row, "interval"));
  // The reason and the grid are set aside because the session's type may follow its rows, and only
  // MakeSession knows the kind.
  taken.reasonOut = IntegerOf(Member(row, "reason_out_id"));
  taken.reasonText = TextOf(Member(row, "reason_out"));
  if (const std::optional<int> start = CountOf(Member(row, "starting_position"))) {
    // The file counts from 0, so 0 becomes grid 1.
    taken.grid = *start + 1;
  }
}

// Moves the results out of `rows`, so it can run only once for each session.
Session IracingResults::MakeSession(SessionRows& rows) const {
  Session session;
  session.kind = KindOf(rows.type, rows.name, rows.typeName);
  const bool race = session.kind == SessionKind::Race;
  for (Row& row : rows.rows) {
    DriverResult& result = row.result;
    if (row.classId) {
      const auto found = m_classNames.find(*row.classId);
      // An id the file doesn't list leaves the class unset.
      if (found != m_classNames.end()) result.carClass = found->second;
    }
    SetStatus(result, row.reasonOut, row.reasonText, race);
    if (race) {
      result.gridAsRead = row.grid;
    } else {
      // TakeRow read the gap without knowing the kind; only a race keeps it.
      result.gapAsReadMs.reset();
    }
    session.results.push_back(std::move(result));
  }
  session.game = std::string(GAME);
  session.track = m_track;
  session.dateText = m_startTime;
  // A text StartDateOf can't read still stays in dateText as written.
  if (m_startTime) session.isoDate = StartDateOf(*m_startTime);
  return session;
}

std::vector<Session> IracingResults::TakeSessions(std::string_view file) {
  // A missing number counts as 0, and equal ones keep the file's order: 0, none, -1 becomes -1, 0,
  // none. The positions no longer match the file's indexes afterwards, so no Take may follow.
  std::stable_sort(m_sessions.begin(), m_sessions.end(),
                   [](const SessionRows& a, const SessionRows& b) {
                     return a.number.value_or(0) < b.number.value_or(0);
                   });
  std::vector<Session> sessions;
  for (SessionRows& rows : m_sessions) {
    if (!Held(rows)) continue;
    Session& session = sessions.emplace_back(MakeSession(rows));
    session.file = std::string(file);
    // Counts only the sessions kept: when the first of three is dropped, the others get 1 and 2.
    session.indexInFile = static_cast<int>(sessions.size());
  }
  // The results were moved out, so the emptied rows must not be handed out by a second call.
  m_sessions.clear();
  return sessions;
}

}  // namespace pitboard
