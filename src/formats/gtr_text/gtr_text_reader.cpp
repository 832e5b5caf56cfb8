#include "formats/gtr_text/gtr_text_reader.h"

#include <algorithm>
#include <unordered_map>

#include "formats/gtr_text/log_kind.h"
#include "formats/kit/iso_date.h"
#include "model/line_reader.h"
#include "model/log_format.h"
#include "session/log_values.h"

namespace pitboard {
namespace {

constexpr std::string_view NO_DRIVER = "Not a result log: it has no driver section ([SlotNNN]).";
constexpr std::string_view UTF8_BOM = "\xEF\xBB\xBF";
constexpr std::string_view SIGNATURE_START = "//";  // "//[[gMa1.000f (c)2004]] ..."
constexpr std::string_view HEADER_SECTION = "[Header]";
constexpr std::string_view SLOT_SECTION = "[Slot";

// The keys the session reader reads beyond the classic ones.
enum SessionKey : KeySet {
  KEY_STEAM_USER = KeySet{1} << (FIRST_FREE_KEY_BIT + 0),
  KEY_LOBBY_USERNAME = KeySet{1} << (FIRST_FREE_KEY_BIT + 1),
  KEY_VEHICLE_NUMBER = KeySet{1} << (FIRST_FREE_KEY_BIT + 2),
  KEY_TEAM = KeySet{1} << (FIRST_FREE_KEY_BIT + 3),
  KEY_LAP_DISTANCE = KeySet{1} << (FIRST_FREE_KEY_BIT + 4),
  KEY_PENALTY = KeySet{1} << (FIRST_FREE_KEY_BIT + 5),
  KEY_TOTAL_FINES = KeySet{1} << (FIRST_FREE_KEY_BIT + 6),
  KEY_TRACK_LENGTH = KeySet{1} << (FIRST_FREE_KEY_BIT + 7),
  KEY_RACE_MODE = KeySet{1} << (FIRST_FREE_KEY_BIT + 8),
};

// What RACE 07 writes as the team of a car that has none.
constexpr std::string_view NO_TEAM = "TEMPLATE_TEAM";
// Bytes of the log each lap it holds takes at the least: a real "Lap=" line is
// over 20 bytes, and a lap without a line of its own (below the highest one)
// still costs a row in every output.
constexpr std::size_t BYTES_A_LAP = 8;

constexpr KeyText SESSION_KEYS_ENDING_IN_EQUALS[] = {
    {KEY_GAME, "Game="},
    {KEY_VERSION, "Version="},
    {KEY_TIME_STRING, "TimeString="},
    {KEY_SCENE, "Scene="},
    {KEY_TRACK_LENGTH, "Track Length="},
    {KEY_RACE_MODE, "RaceMode="},
    {KEY_DRIVER, "Driver="},
    {KEY_STEAM_USER, "SteamUser="},
    {KEY_LOBBY_USERNAME, "Lobby Username="},
    {KEY_VEHICLE, "Vehicle="},
    {KEY_VEHICLE_NUMBER, "VehicleNumber="},
    {KEY_TEAM, "Team="},
    {KEY_QUAL_TIME, "QualTime="},
    {KEY_LAPS, "Laps="},
    {KEY_BEST_LAP, "BestLap="},
    {KEY_LAP, "Lap="},
    {KEY_LAP_DISTANCE, "LapDistanceTravelled="},
    {KEY_RACE_TIME, "RaceTime="},
    {KEY_REASON, "Reason="},
    {KEY_PENALTY, "Penalty="},
    {KEY_TOTAL_FINES, "Total Fines="},
};
constexpr KeyText SESSION_KEYS_STARTING_WITH_BRACKET[] = {
    {KEY_HEADER, "[Header]"}, {KEY_SLOT, "[Slot"}, {KEY_END, "[END]"}};
constexpr KeyTable SESSION_KEYS = {SESSION_KEYS_ENDING_IN_EQUALS,
                                   SESSION_KEYS_STARTING_WITH_BRACKET};

// A log's header, as far as read; every session of the file shares it.
struct FileHeader {
  std::optional<std::string> game;
  std::optional<std::string> version;
  std::optional<std::string> dateText;
  std::optional<std::string> isoDate;
  std::optional<std::string> track;
  std::optional<double> trackLength;
  std::optional<int> raceMode;
};

// One line of the log: a section's name in brackets at its start ("[Slot003]",
// the rest of the line ignored), or a key found only in the part before its
// first "=" (so a name that holds "Lap=" is no lap line) and its value behind.
struct KeyLine {
  KeySet keys = 0;
  std::string_view value;
  bool section = false;  // the line starts a section, known or not
};

KeyLine SplitKeyLine(std::string_view line) {
  const std::string_view trimmed = TrimBlanks(line);
  if (!trimmed.empty() && trimmed.front() == '[') {
    return {FindKeys(trimmed.substr(0, trimmed.find(']') + 1), SESSION_KEYS), {}, true};
  }
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) return {};
  return {FindKeys(line.substr(0, equals + 1), SESSION_KEYS), line.substr(equals + 1), false};
}

class SessionLogReader {
 public:
  SessionLogReader(std::string_view file, const CodePage& fallback)
      : m_file(file), m_fallback(fallback) {}

  // Bytes of the log read so far; each BYTES_A_LAP of them may add a lap.
  void CountBytes(std::size_t bytes) { m_lapBudget += bytes + 1; }

  void HandleLine(std::string_view line) {
    const KeyLine keyLine = SplitKeyLine(line);
    const KeySet keys = keyLine.keys;
    if (keys & KEY_SLOT) {
      StartSlot(line);
    } else if (keys & KEY_END) {
      EndSession();
    } else if (keys & KEY_HEADER) {
      EndSession();
      m_header = FileHeader{};
    } else if (keyLine.section) {
      // Another section ("[Race]", a chat...): its lines belong to no driver.
      m_driver = nullptr;
    } else if (m_driver) {
      HandleDriverLine(keys, keyLine.value);
    } else {
      HandleHeaderLine(keys, keyLine.value, line);
    }
  }

  ResultsFile Finish() {
    EndSession();
    ResultsFile log;
    log.status = m_sessions.empty() ? ResultsStatus::NoDriver : ResultsStatus::Read;
    if (m_sessions.empty()) log.problem = std::string(NO_DRIVER);
    log.sessions = std::move(m_sessions);
    return log;
  }

 private:
  std::string Text(std::string_view value) const {
    return LogTextToUtf8(TrimBlanks(value), m_fallback);
  }

  void HandleHeaderLine(KeySet keys, std::string_view value, std::string_view line) {
    if (keys & KEY_GAME) {
      m_header.game = Text(value);
    } else if (keys & KEY_VERSION) {
      m_header.version = Text(value);
    } else if (keys & KEY_TIME_STRING) {
      m_header.dateText = Text(value);
      m_header.isoDate = IsoDateTime(value);
    } else if (keys & KEY_SCENE) {
      m_header.track = Text(SceneTrackName(line));
    } else if (keys & KEY_TRACK_LENGTH) {
      m_header.trackLength = ReadDecimal(value);
    } else if (keys & KEY_RACE_MODE) {
      m_header.raceMode = ReadCount(value);
    }
  }

  void HandleDriverLine(KeySet keys, std::string_view value) {
    DriverResult& driver = *m_driver;
    if (keys & KEY_DRIVER) {
      driver.name = Text(value);
    } else if (keys & (KEY_STEAM_USER | KEY_LOBBY_USERNAME)) {
      if (!TrimBlanks(value).empty()) driver.player = Text(value);
    } else if (keys & KEY_VEHICLE) {
      driver.vehicle = Text(value);
    } else if (keys & KEY_VEHICLE_NUMBER) {
      driver.vehicleNumber = Text(value);
    } else if (keys & KEY_TEAM) {
      const std::string_view team = TrimBlanks(value);
      if (team.empty() || team == NO_TEAM) {
        driver.team.reset();
      } else {
        driver.team = Text(team);
      }
    } else if (keys & KEY_QUAL_TIME) {
      driver.qualTimeMs = ReadTimeMs(value);
    } else if (keys & KEY_LAPS) {
      driver.laps = ReadCount(value).value_or(0);
      // Room for a line a lap, as far as the log could hold them.
      driver.lapTimes.reserve(
          std::min(static_cast<std::size_t>(driver.laps), m_lapBudget / BYTES_A_LAP));
    } else if (keys & KEY_BEST_LAP) {
      driver.loggedBestLapMs = ReadTimeMs(value);
    } else if (keys & KEY_LAP) {
      HandleLap(value, driver);
    } else if (keys & KEY_LAP_DISTANCE) {
      driver.lapDistance = ReadDecimal(value);
    } else if (keys & KEY_RACE_TIME) {
      driver.raceTimeText = Text(value);
      driver.raceTimeMs = ReadTimeMs(value);
    } else if (keys & KEY_REASON) {
      driver.reason = ReadCount(value);
    } else if (keys & KEY_PENALTY) {
      driver.penalty = ReadCount(value);
    } else if (keys & KEY_TOTAL_FINES) {
      driver.fines = Text(value);
    }
  }

  // "(index, elapsed, time)". The laps of a file, those without a line before
  // the highest one included, are at most one for each BYTES_A_LAP read so far:
  // a lap index past that would only cost memory, and is no lap of this log.
  void HandleLap(std::string_view value, DriverResult& driver) {
    value = TrimBlanks(value);
    if (!value.empty() && value.front() == '(') value.remove_prefix(1);
    if (!value.empty() && value.back() == ')') value.remove_suffix(1);
    const std::size_t first = value.find(',');
    const std::size_t second = value.find(',', first == std::string_view::npos ? first : first + 1);
    if (second == std::string_view::npos) return;
    const std::optional<int> index = ReadCount(value.substr(0, first));
    if (!index) return;
    const std::size_t needed = static_cast<std::size_t>(*index) + 1;
    if (driver.lapTimes.size() < needed) {
      const std::size_t added = needed - driver.lapTimes.size();
      if (added > m_lapBudget / BYTES_A_LAP) return;
      m_lapBudget -= added * BYTES_A_LAP;
      driver.lapTimes.resize(needed);
    }
    LapResult& lap = driver.lapTimes[*index];
    lap.loggedElapsedMs = LapMs(ReadSecondsMs(value.substr(first + 1, second - first - 1)));
    lap.ms = LapMs(ReadTimeMs(value.substr(second + 1)));
  }

  // "[SlotNNN]": a new driver of the current session, or the later section of
  // one already in it, which takes the earlier one's place.
  void StartSlot(std::string_view line) {
    if (!m_open) {
      m_open = true;
      m_current = Session{};
      m_slots.clear();
    }
    const int slot = SlotNumber(line);
    const auto [found, added] = m_slots.emplace(slot, m_current.results.size());
    if (added) m_current.results.emplace_back();
    m_driver = &m_current.results[found->second];
    *m_driver = DriverResult{};
    m_driver->slot = slot;
  }

  void EndSession() {
    m_driver = nullptr;
    if (!m_open) return;
    m_open = false;
    if (m_current.results.empty()) return;
    FinishSession(m_current);
    m_sessions.push_back(std::move(m_current));
  }

  void FinishSession(Session& session) const {
    session.file = std::string(m_file);
    session.indexInFile = static_cast<int>(m_sessions.size()) + 1;
    session.game = m_header.game;
    session.version = m_header.version;
    session.dateText = m_header.dateText;
    session.isoDate = m_header.isoDate;
    session.track = m_header.track;
    session.trackLength = m_header.trackLength;
    session.raceMode = m_header.raceMode;
    const std::optional<SessionKind> named = KindFromFileName(m_file);
    session.kindFromFileName = named.has_value();
    session.kind = named ? *named : KindFromContent(session);
  }

  std::string_view m_file;
  std::size_t m_lapBudget = 0;  // bytes read that no lap has taken yet
  const CodePage& m_fallback;
  FileHeader m_header;
  std::vector<Session> m_sessions;
  Session m_current;
  bool m_open = false;
  // Where each slot of the current session stands in its results.
  std::unordered_map<int, std::size_t> m_slots;
  DriverResult* m_driver = nullptr;
};

// Hands every line of the log to `reader`, without its line end; a NUL byte
// ends its line's text, as in the classic reading.
ResultsFile ReadLines(LineReader& lines, SessionLogReader& reader) {
  std::string_view line;
  while (lines.NextLine(line)) {
    reader.CountBytes(line.size());
    const std::size_t nul = line.find('\0');
    if (nul != std::string_view::npos) line = line.substr(0, nul);
    if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
    reader.HandleLine(line);
  }
  return reader.Finish();
}

}  // namespace

bool IsGtrText(std::string_view head) {
  if (head.substr(0, UTF8_BOM.size()) == UTF8_BOM) head.remove_prefix(UTF8_BOM.size());
  while (!head.empty()) {
    const std::size_t end = head.find('\n');
    const std::string_view line = TrimBlanks(head.substr(0, end));
    if (!line.empty() && line.substr(0, SIGNATURE_START.size()) != SIGNATURE_START) {
      return line.substr(0, HEADER_SECTION.size()) == HEADER_SECTION ||
             line.substr(0, SLOT_SECTION.size()) == SLOT_SECTION;
    }
    if (end == std::string_view::npos) break;
    head.remove_prefix(end + 1);
  }
  return false;
}

ResultsFile ReadGtrText(std::string_view bytes, std::string_view file, const CodePage& fallback) {
  LineReader lines(bytes);
  SessionLogReader reader(file, fallback);
  return ReadLines(lines, reader);
}

bool EndsAsWholeLog(std::string_view bytes) {
  constexpr std::string_view END_MARK = "[END]";
  constexpr std::string_view TRAILING_BLANKS = " \t\r\n";
  const std::size_t last = bytes.find_last_not_of(TRAILING_BLANKS);
  if (last == std::string_view::npos) return false;
  bytes = bytes.substr(0, last + 1);
  return bytes.size() >= END_MARK.size() &&
         bytes.substr(bytes.size() - END_MARK.size()) == END_MARK;
}

}  // namespace pitboard
