#include "json/events_json.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>

#include "json/json_values.h"
#include "report/page_in_memory.h"
#include "session/fastest_lap.h"
#include "session/session_kind.h"

namespace pitboard {
namespace {

// Every field name of docs/json.md is written in this file once.

const char* StatusName(DriverStatus status) {
  switch (status) {
    case DriverStatus::Finished:
      return "finished";
    case DriverStatus::Dnf:
      return "dnf";
    case DriverStatus::Dq:
      return "dq";
  }
  return "dnf";
}

// The ISO date where it reads, else the date as written.
json DateOf(const std::optional<std::string>& isoDate, const std::optional<std::string>& text) {
  return isoDate ? json(*isoDate) : OrNull(text);
}

// A lap holds numbers only, and a driver of a long race thousands of laps:
// they are written straight, without a tree of the library's values each, in
// the text the library gives integers and null. The names are spelled here.
class LapWriter {
  static constexpr char FIRST_PRINTABLE = ' ';
  static constexpr char LAST_PRINTABLE = '~';

 public:
  LapWriter(PageWriter& out, const std::vector<CarDriver>& drivers)
      : m_out(out), m_drivers(drivers) {}

  void Put(const LapResult& lap, std::size_t index) {
    m_out.PutBytes(index == 0 ? "{\"lap\":" : ",{\"lap\":");
    PutNumber(static_cast<int64_t>(index + 1));
    m_out.PutBytes(",\"ms\":");
    PutNumber(lap.ms);
    m_out.PutBytes(",\"position\":");
    PutNumber(lap.position);
    m_out.PutBytes(",\"crossingMs\":");
    PutNumber(lap.crossingMs);
    m_out.PutBytes(",\"sectorsMs\":");
    PutSectors(lap.sectorsMs);
    m_out.PutBytes(lap.pit ? ",\"pit\":true" : ",\"pit\":false");
    m_out.PutBytes(lap.valid ? ",\"valid\":true" : ",\"valid\":false");
    m_out.PutBytes(",\"compound\":");
    PutText(lap.compound ? &*lap.compound : nullptr);
    m_out.PutBytes(",\"driver\":");
    PutText(DriverName(lap.driver));
    m_out.PutBytes("}");
  }

 private:
  template <typename T>
  void PutNumber(const std::optional<T>& value) {
    if (value) {
      PutNumber(static_cast<int64_t>(*value));
    } else {
      m_out.PutBytes("null");
    }
  }
  // null where the file gives no sectors.
  void PutSectors(const std::vector<std::optional<int32_t>>& sectors) {
    if (sectors.empty()) return m_out.PutBytes("null");
    for (std::size_t i = 0; i < sectors.size(); ++i) {
      m_out.PutBytes(i == 0 ? "[" : ",");
      PutNumber(sectors[i]);
    }
    m_out.PutBytes("]");
  }
  // A text as the library writes it; one of printable ASCII needing no escape
  // (a compound, most names) straight, without a value of the library's.
  void PutText(const std::string* text) {
    if (!text) return m_out.PutBytes("null");
    if (std::all_of(text->begin(), text->end(), [](char c) {
          return c >= FIRST_PRINTABLE && c <= LAST_PRINTABLE && c != '"' && c != '\\';
        })) {
      m_out.PutBytes("\"");
      m_out.PutBytes(*text);
      m_out.PutBytes("\"");
      return;
    }
    m_out.PutBytes(json(*text).dump(-1, ' ', false, json::error_handler_t::replace));
  }
  const std::string* DriverName(const std::optional<int>& index) const {
    if (!index || *index < 0 || static_cast<std::size_t>(*index) >= m_drivers.size()) {
      return nullptr;
    }
    return &m_drivers[static_cast<std::size_t>(*index)].name;
  }
  void PutNumber(int64_t value) {
    char digits[std::numeric_limits<int64_t>::digits10 + 2];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    m_out.PutBytes(std::string_view(digits, static_cast<std::size_t>(end - digits)));
  }

  PageWriter& m_out;
  const std::vector<CarDriver>& m_drivers;
};

json DriversOf(const DriverResult& driver) {
  json drivers = json::array();
  for (const CarDriver& one : driver.drivers) {
    drivers.push_back({{"name", one.name}, {"laps", one.laps}});
  }
  return drivers;
}

json IncidentsOf(const Session& session) {
  json incidents = json::array();
  for (const Incident& incident : session.incidents) {
    incidents.push_back({
        {"timeMs", OrNull(incident.timeMs)},
        {"lap", OrNull(incident.lap)},
        {"driver", incident.driver},
        {"other", OrNull(incident.other)},
        {"strength", OrNull(incident.strength)},
        {"reports", incident.reports},
    });
  }
  return incidents;
}

json PenaltiesOf(const Session& session) {
  json penalties = json::array();
  for (const SessionPenalty& penalty : session.penalties) {
    penalties.push_back({
        {"timeMs", OrNull(penalty.timeMs)},
        {"driver", penalty.driver},
        {"text", penalty.text},
    });
  }
  return penalties;
}

// The fields of a driver but his lap times, which come last.
json ResultHead(const DriverResult& driver) {
  return {
      {"position", driver.position},
      {"slot", driver.slot},
      {"name", driver.name},
      {"player", OrNull(driver.player)},
      {"vehicle", OrNull(driver.vehicle)},
      {"vehicleNumber", OrNull(driver.vehicleNumber)},
      {"team", OrNull(driver.team)},
      {"status", StatusName(driver.status)},
      {"reason", OrNull(driver.reason)},
      {"reasonText", driver.reasonText},
      {"laps", driver.laps},
      {"raceTimeMs", OrNull(driver.raceTimeMs)},
      {"gapMs", OrNull(driver.gapMs)},
      {"gapLaps", driver.gapLaps},
      {"intervalMs", OrNull(driver.intervalMs)},
      {"intervalLaps", driver.intervalLaps},
      {"bestLapMs", OrNull(driver.bestLapMs)},
      {"bestLapNumber", OrNull(driver.bestLapNumber)},
      {"qualTimeMs", OrNull(driver.qualTimeMs)},
      {"grid", OrNull(driver.grid)},
      {"positionsGained", OrNull(driver.positionsGained)},
      {"lapsLed", OrNull(driver.lapsLed)},
      {"lapDistance", OrNull(driver.lapDistance)},
      {"penalty", OrNull(driver.penalty)},
      {"fines", OrNull(driver.fines)},
      {"class", OrNull(driver.carClass)},
      {"category", OrNull(driver.category)},
      {"classPosition", OrNull(driver.classPosition)},
      {"pitStops", OrNull(driver.pitStops)},
      {"drivers", DriversOf(driver)},
  };
}

json FastestLapJson(const Session& session) {
  const std::optional<FastestLap> fastest = FastestLapOf(session);
  if (!fastest) return json(nullptr);
  return {
      {"position", fastest->driver->position},
      {"name", fastest->driver->name},
      {"ms", fastest->ms},
      {"lap", OrNull(fastest->lapNumber)},
  };
}

// The fields of a session but its results.
json SessionHead(const Session& session) {
  return {
      {"kind", std::string(KindWord(session.kind))},
      {"number", session.number},
      {"file", session.file},
      {"sessionInFile", session.indexInFile},
      {"game", OrNull(session.game)},
      {"version", OrNull(session.version)},
      {"date", DateOf(session.isoDate, session.dateText)},
      {"track", OrNull(session.track)},
      {"trackLength", OrNull(session.trackLength)},
      {"raceMode", OrNull(session.raceMode)},
      {"fastestLap", FastestLapJson(session)},
  };
}

// The fields of an event but its sessions.
json EventHead(const Event& event) {
  return {
      {"game", OrNull(event.game)},
      {"track", OrNull(event.track)},
      {"date", DateOf(event.isoDate, event.dateText)},
  };
}

// Writes the document a piece at a time, each piece serialised by the library:
// one driver's result at most is held as a tree, so memory stays small however
// long the logs. Each result goes on a line of its own.
class JsonStream {
 public:
  explicit JsonStream(PageWriter& out) : m_out(out) {}

  void Write(const std::vector<Event>& events) {
    m_out.PutBytes("{");
    OpenList("events");
    for (std::size_t e = 0; e < events.size(); ++e) {
      PutSeparator(e);
      PutHead(EventHead(events[e]));
      OpenList("sessions");
      const std::vector<Session>& sessions = events[e].sessions;
      for (std::size_t s = 0; s < sessions.size(); ++s) {
        PutSeparator(s);
        PutHead(SessionHead(sessions[s]));
        OpenList("results");
        const std::vector<DriverResult>& results = sessions[s].results;
        for (std::size_t r = 0; r < results.size(); ++r) {
          PutSeparator(r);
          PutResult(results[r]);
        }
        CloseList();
        PutIncidentsAndPenalties(sessions[s]);
        m_out.PutBytes("}");
      }
      CloseList();
      m_out.PutBytes("}");
    }
    CloseList();
    m_out.PutBytes("}\n");
  }

 private:
  void PutResult(const DriverResult& driver) {
    PutHead(ResultHead(driver));
    Put(json("lapTimes"));
    m_out.PutBytes(":[");
    LapWriter laps(m_out, driver.drivers);
    for (std::size_t i = 0; i < driver.lapTimes.size(); ++i) laps.Put(driver.lapTimes[i], i);
    m_out.PutBytes("]}");
  }
  // The session's lists that follow its results, one line each.
  void PutIncidentsAndPenalties(const Session& session) {
    m_out.PutBytes(",\n");
    Put(json("incidents"));
    m_out.PutBytes(":");
    Put(IncidentsOf(session));
    m_out.PutBytes(",\n");
    Put(json("penalties"));
    m_out.PutBytes(":");
    Put(PenaltiesOf(session));
  }
  void Put(const json& value) {
    m_out.PutBytes(value.dump(-1, ' ', false, json::error_handler_t::replace));
  }
  // An object left open for the list that follows its fields.
  void PutHead(const json& fields) {
    std::string text = fields.dump(-1, ' ', false, json::error_handler_t::replace);
    text.back() = ',';
    m_out.PutBytes(text);
  }
  void OpenList(const char* name) {
    Put(json(name));
    m_out.PutBytes(":[\n");
  }
  void CloseList() { m_out.PutBytes("\n]"); }
  void PutSeparator(std::size_t index) {
    if (index > 0) m_out.PutBytes(",\n");
  }

  PageWriter& m_out;
};

}  // namespace

std::string EventsJson(const std::vector<Event>& events) {
  return WrittenPage([&](PageWriter& page) { JsonStream(page).Write(events); });
}

bool WriteEventsJson(const std::vector<Event>& events, PageSink& sink) {
  PageWriter page(sink);
  JsonStream(page).Write(events);
  return page.Flush();
}

}  // namespace pitboard
