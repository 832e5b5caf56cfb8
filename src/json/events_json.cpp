#include "json/events_json.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>

#include "json/json_values.h"
#include "report/page_in_memory.h"
#include "session/fastest_lap.h"
#include "session/incidents.h"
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

// Writes values straight as JSON text, in the text the library gives the same
// values, without a tree of the library's values each: a driver of a long race
// has thousands of laps, a long race thousands of results. Texts of printable
// ASCII needing no escape (most names) go straight, others through the library.
class JsonOut {
  static constexpr char FIRST_PRINTABLE = ' ';
  static constexpr char LAST_PRINTABLE = '~';

 public:
  explicit JsonOut(PageWriter& out) : m_out(out) {}

  void Bytes(std::string_view bytes) { m_out.PutBytes(bytes); }
  void Value(int64_t value) {
    char digits[std::numeric_limits<int64_t>::digits10 + 2];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    m_out.PutBytes(std::string_view(digits, static_cast<std::size_t>(end - digits)));
  }
  void Value(int value) { Value(static_cast<int64_t>(value)); }
  void Value(const std::string& text) {
    if (std::all_of(text.begin(), text.end(), [](char c) {
          return c >= FIRST_PRINTABLE && c <= LAST_PRINTABLE && c != '"' && c != '\\';
        })) {
      m_out.PutBytes("\"");
      m_out.PutBytes(text);
      m_out.PutBytes("\"");
      return;
    }
    m_out.PutBytes(JsonText(json(text)));
  }
  void Value(const std::string* text) {
    if (!text) return m_out.PutBytes("null");
    Value(*text);
  }
  void Value(double value) { m_out.PutBytes(JsonText(json(value))); }
  template <typename T>
  void Value(const std::optional<T>& value) {
    if (!value) return m_out.PutBytes("null");
    if constexpr (std::is_integral_v<T>) {
      Value(static_cast<int64_t>(*value));
    } else {
      Value(*value);
    }
  }
  // "name":value, then a comma: the fields of an object left open.
  template <typename T>
  void Field(std::string_view name, const T& value) {
    m_out.PutBytes("\"");
    m_out.PutBytes(name);
    m_out.PutBytes("\":");
    Value(value);
    m_out.PutBytes(",");
  }

 private:
  PageWriter& m_out;
};

// A lap holds numbers only, and a driver of a long race thousands of laps. The
// names are spelled here.
class LapWriter {
 public:
  LapWriter(JsonOut& out, const std::vector<CarDriver>& drivers) : m_out(out), m_drivers(drivers) {}

  void Put(const LapResult& lap, std::size_t index) {
    m_out.Bytes(index == 0 ? "{\"lap\":" : ",{\"lap\":");
    m_out.Value(static_cast<int64_t>(index + 1));
    m_out.Bytes(",\"ms\":");
    m_out.Value(lap.ms);
    m_out.Bytes(",\"position\":");
    m_out.Value(lap.position);
    m_out.Bytes(",\"crossingMs\":");
    m_out.Value(lap.crossingMs);
    m_out.Bytes(",\"sectorsMs\":");
    PutSectors(lap.sectorsMs);
    m_out.Bytes(lap.pit ? ",\"pit\":true" : ",\"pit\":false");
    m_out.Bytes(lap.valid ? ",\"valid\":true" : ",\"valid\":false");
    m_out.Bytes(",\"compound\":");
    m_out.Value(lap.compound ? &*lap.compound : nullptr);
    m_out.Bytes(",\"driver\":");
    m_out.Value(DriverName(lap.driver));
    m_out.Bytes("}");
  }

 private:
  // null where the file gives no sectors.
  void PutSectors(const std::vector<std::optional<int32_t>>& sectors) {
    if (sectors.empty()) return m_out.Bytes("null");
    for (std::size_t i = 0; i < sectors.size(); ++i) {
      m_out.Bytes(i == 0 ? "[" : ",");
      m_out.Value(sectors[i]);
    }
    m_out.Bytes("]");
  }
  const std::string* DriverName(const std::optional<int>& index) const {
    if (!index || *index < 0 || static_cast<std::size_t>(*index) >= m_drivers.size()) {
      return nullptr;
    }
    return &m_drivers[static_cast<std::size_t>(*index)].name;
  }

  JsonOut& m_out;
  const std::vector<CarDriver>& m_drivers;
};

json IncidentsOf(const Session& session) {
  json incidents = json::array();
  for (const Incident& incident : session.incidents) {
    incidents.push_back({
        {"timeMs", OrNull(incident.timeMs)},
        {"lap", OrNull(incident.lap)},
        {"driver", incident.driver},
        {"other", OrNull(incident.other)},
        {"kind", IncidentKindWord(incident.kind)},
        {"kindCode", OrNull(incident.kindCode)},
        {"object", OrNull(incident.object)},
        {"strength", OrNull(incident.strength)},
        {"points", OrNull(incident.points)},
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

// The fields of a driver but his lap times, which come last: the object is
// left open for them.
void PutResultHead(JsonOut& out, const DriverResult& driver) {
  out.Bytes("{");
  out.Field("position", driver.position);
  out.Field("slot", driver.slot);
  out.Field("name", driver.name);
  out.Field("player", driver.player);
  out.Field("vehicle", driver.vehicle);
  out.Field("vehicleNumber", driver.vehicleNumber);
  out.Field("team", driver.team);
  out.Field("status", std::string(StatusName(driver.status)));
  out.Field("reason", driver.reason);
  out.Field("reasonText", driver.reasonText);
  out.Field("laps", driver.laps);
  out.Field("raceTimeMs", driver.raceTimeMs);
  out.Field("gapMs", driver.gapMs);
  out.Field("gapLaps", driver.gapLaps);
  out.Field("intervalMs", driver.intervalMs);
  out.Field("intervalLaps", driver.intervalLaps);
  out.Field("bestLapMs", driver.bestLapMs);
  out.Field("bestLapNumber", driver.bestLapNumber);
  out.Field("qualTimeMs", driver.qualTimeMs);
  out.Field("grid", driver.grid);
  out.Field("positionsGained", driver.positionsGained);
  out.Field("lapsLed", driver.lapsLed);
  out.Field("lapDistance", driver.lapDistance);
  out.Field("penalty", driver.penalty);
  out.Field("fines", driver.fines);
  out.Field("class", driver.carClass);
  out.Field("category", driver.category);
  out.Field("classPosition", driver.classPosition);
  out.Field("pitStops", driver.pitStops);
  out.Field("cuts", driver.cuts);
  out.Field("incidentPoints", driver.incidentPoints);
  out.Bytes("\"drivers\":[");
  for (std::size_t i = 0; i < driver.drivers.size(); ++i) {
    out.Bytes(i == 0 ? "{\"name\":" : ",{\"name\":");
    out.Value(driver.drivers[i].name);
    out.Bytes(",\"laps\":");
    out.Value(driver.drivers[i].laps);
    out.Bytes("}");
  }
  out.Bytes("],");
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
  explicit JsonStream(PageWriter& out) : m_out(out), m_json(out) {}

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
    PutResultHead(m_json, driver);
    m_out.PutBytes("\"lapTimes\":[");
    LapWriter laps(m_json, driver.drivers);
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
  void Put(const json& value) { m_out.PutBytes(JsonText(value)); }
  // An object left open for the list that follows its fields.
  void PutHead(const json& fields) {
    std::string text = JsonText(fields);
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
  JsonOut m_json;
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
