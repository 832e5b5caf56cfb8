#include "formats/second_monitor/second_monitor_export.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "formats/kit/iso_date.h"
#include "formats/kit/words.h"
#include "formats/second_monitor/time_span.h"
#include "session/log_values.h"

namespace pitboard {
namespace {

constexpr std::string_view SESSION_TYPE[] = {"SessionType"};
constexpr std::string_view SIMULATOR[] = {"Simulator"};
constexpr std::string_view RUN_TIME[] = {"SessionRunTime"};
constexpr std::string_view TRACK[] = {"TrackInfo"};
constexpr std::string_view MULTI_CLASS[] = {"IsMultiClass"};
constexpr std::string_view DRIVER[] = {"Drivers", ANY_ELEMENT};
enum Path : std::size_t {
  SESSION_TYPE_PATH,
  SIMULATOR_PATH,
  RUN_TIME_PATH,
  TRACK_PATH,
  MULTI_CLASS_PATH,
  DRIVER_PATH
};
constexpr RecordPath PATHS[] = {SESSION_TYPE, SIMULATOR, RUN_TIME, TRACK, MULTI_CLASS, DRIVER};

constexpr std::string_view SECTOR_KEYS[] = {"Sector1", "Sector2", "Sector3"};
// "2023-06-12T18:49:59": the local time of day, without its fraction and offset.
constexpr std::size_t ISO_DATE_TIME_SIZE = 19;

// The kind `SessionType` names: "Race", "Qualification", "Practice", "WarmUp".
std::optional<SessionKind> KindOf(const std::optional<std::string>& type) {
  if (!type) return std::nullopt;
  if (const std::optional<SessionKind> kind = KindFromWord(*type)) return kind;
  std::string word(*type);
  std::transform(word.begin(), word.end(), word.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  if (word.starts_with("QUAL")) return SessionKind::Qualifying;
  if (word.starts_with("RACE")) return SessionKind::Race;
  return std::nullopt;
}

// A lap time or a sector time: above 0, else none.
std::optional<int32_t> LapTimeOf(const Json* value) {
  const std::optional<std::string> text = TextOf(value);
  const std::optional<int64_t> ms = text ? TimeSpanMs(*text) : std::nullopt;
  return ms && *ms > 0 ? LapMs(ms) : std::nullopt;
}

LapResult LapOf(const Json& lap) {
  LapResult result;
  result.ms = LapTimeOf(Member(lap, "LapTime"));
  for (const std::string_view key : SECTOR_KEYS) {
    result.sectorsMs.push_back(LapTimeOf(Member(lap, key)));
  }
  while (!result.sectorsMs.empty() && !result.sectorsMs.back()) result.sectorsMs.pop_back();
  result.valid = FlagOf(Member(lap, "IsValid")).value_or(true);
  result.pit = FlagOf(Member(lap, "IsPitLap")).value_or(false);
  return result;
}

// Each lap at its `LapNumber` (from 1), those without one after the last. A
// number beyond twice the laps given isn't believed: the laps a file makes stay
// in step with the laps it holds.
std::vector<LapResult> LapsOf(const Json& driver) {
  const std::vector<Json>& given = ElementsOf(Member(driver, "Laps"));
  const auto most = static_cast<int64_t>(2 * given.size());
  std::vector<LapResult> laps;
  for (const Json& lap : given) {
    const std::optional<int64_t> number = IntegerOf(Member(lap, "LapNumber"));
    std::size_t at = laps.size();
    if (number && *number >= 1 && *number <= most) at = static_cast<std::size_t>(*number - 1);
    if (at >= laps.size()) laps.resize(at + 1, LapResult{});
    laps[at] = LapOf(lap);
  }
  return laps;
}

// The sum of the lap times, when every lap up to `laps` has one.
std::optional<int64_t> LapSum(const std::vector<LapResult>& times, int laps) {
  if (laps < 1 || times.size() < static_cast<std::size_t>(laps)) return std::nullopt;
  int64_t sum = 0;
  for (int i = 0; i < laps; ++i) {
    if (!times[i].ms) return std::nullopt;
    sum += *times[i].ms;
  }
  return sum;
}

// `FinishStatus`: "Dq" and "Dnf" as written; else `Finished` false or true.
std::optional<DriverStatus> StatusOf(const Json& driver) {
  std::string status = TextOf(Member(driver, "FinishStatus")).value_or("");
  std::transform(status.begin(), status.end(), status.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (status == "dq") return DriverStatus::Dq;
  const std::optional<bool> finished = FlagOf(Member(driver, "Finished"));
  if (status == "dnf" || finished == false) return DriverStatus::Dnf;
  if (finished == true) return DriverStatus::Finished;
  return std::nullopt;
}

// A race's lap times don't sum to when a car crossed the line where a pit lap's
// time holds its stop twice; the gaps to the player the tool took from the game
// do. Where drivers have one, they rank by it at equal laps, from the leader
// (the most laps, then the least gap), and have no race time.
void SetGapsToLeader(std::vector<DriverResult>& drivers,
                     const std::vector<std::optional<int64_t>>& gaps) {
  std::optional<std::size_t> leader;
  for (std::size_t i = 0; i < drivers.size(); ++i) {
    if (!gaps[i]) continue;
    if (!leader || drivers[i].laps > drivers[*leader].laps ||
        (drivers[i].laps == drivers[*leader].laps && *gaps[i] < *gaps[*leader])) {
      leader = i;
    }
  }
  if (!leader) return;
  for (std::size_t i = 0; i < drivers.size(); ++i) {
    drivers[i].raceTimeMs.reset();
    if (gaps[i]) drivers[i].gapAsReadMs = *gaps[i] - *gaps[*leader];
  }
}

}  // namespace

std::span<const RecordPath> SecondMonitorExport::Paths() const { return PATHS; }

void SecondMonitorExport::RootKey(std::string_view key) {
  if (key == "Drivers") m_drivers = true;
  if (key == "Simulator") m_simulator = true;
}

void SecondMonitorExport::Take(std::size_t path, std::span<const std::size_t>, Json value) {
  switch (path) {
    case SESSION_TYPE_PATH:
      m_sessionType = TextOf(&value);
      break;
    case SIMULATOR_PATH:
      m_session.game = TextOf(&value);
      break;
    case RUN_TIME_PATH:
      m_session.dateText = TextOf(&value);
      break;
    case TRACK_PATH:
      m_session.track = TrackWithLayout(TextOf(Member(value, "TrackName")),
                                        TextOf(Member(value, "TrackLayoutName")));
      if (const Json* length = Member(value, "LayoutLength", "InMeters");
          length && length->is_number() && length->get<double>() > 0) {
        m_session.trackLength = length->get<double>();
      }
      break;
    case MULTI_CLASS_PATH:
      m_multiClass = FlagOf(&value).value_or(false);
      break;
    case DRIVER_PATH:
      TakeDriver(value);
      break;
  }
}

void SecondMonitorExport::TakeDriver(const Json& driver) {
  DriverResult result;
  result.slot = static_cast<int>(m_session.results.size() + 1);
  result.name = TextOf(Member(driver, "DriverLongName"))
                    .value_or(TextOf(Member(driver, "DriverId")).value_or(""));
  result.vehicle = TextOf(Member(driver, "CarName"));
  result.carClass = TextOf(Member(driver, "ClassName"));
  result.lapTimes = LapsOf(driver);
  const std::optional<int64_t> laps = IntegerOf(Member(driver, "TotalLaps"));
  result.laps = laps && *laps >= 0 && *laps <= MAX_SESSION_LAPS
                    ? static_cast<int>(*laps)
                    : static_cast<int>(result.lapTimes.size());
  result.raceTimeMs = LapSum(result.lapTimes, result.laps);
  const std::optional<int64_t> grid = IntegerOf(Member(driver, "InitialPosition"));
  if (grid && *grid >= 1 && *grid <= MAX_SESSION_LAPS) result.gridAsRead = static_cast<int>(*grid);
  result.statusAsRead = StatusOf(driver);
  m_session.results.push_back(std::move(result));
  const bool player = FlagOf(Member(driver, "IsPlayer")).value_or(false);
  const std::optional<std::string> gap = TextOf(Member(driver, "GapToPlayerRelative"));
  m_gapsToPlayer.push_back(player ? std::optional<int64_t>(0)
                           : gap  ? TimeSpanMs(*gap)
                                  : std::nullopt);
}

std::vector<Session> SecondMonitorExport::TakeSessions(std::string_view file) {
  if (m_session.results.empty()) return {};
  Session session = std::move(m_session);
  m_session = {};
  session.kind = KindOf(m_sessionType).value_or(SessionKind::Practice);
  if (session.kind == SessionKind::Race) SetGapsToLeader(session.results, m_gapsToPlayer);
  m_gapsToPlayer.clear();
  session.file = std::string(file);
  if (session.dateText && session.dateText->size() >= ISO_DATE_TIME_SIZE) {
    std::string date = session.dateText->substr(0, ISO_DATE_TIME_SIZE);
    std::replace(date.begin(), date.end(), 'T', ' ');
    std::replace(date.begin(), date.end(), '-', '/');
    session.isoDate = IsoDateTime(date);
  }
  // A class of its own for every car only where the export says it is a multiclass session.
  if (!m_multiClass) {
    for (DriverResult& driver : session.results) driver.carClass.reset();
  }
  std::vector<Session> sessions;
  sessions.push_back(std::move(session));
  return sessions;
}

}  // namespace pitboard
