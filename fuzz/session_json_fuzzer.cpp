// The session reader and the JSON document over any bytes: every session's
// drivers each once, in classification order, and a document that is valid
// JSON in UTF-8 and holds each of them once per session.
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "formats/readers.h"
#include "formats/results_file.h"
#include "formats/rfactor_xml/rfactor_xml_reader.h"
#include "formats/server_json/server_json_reader.h"
#include "fuzz/fuzz_support.h"
#include "json/events_json.h"
#include "session/events.h"
#include "text/code_page.h"

namespace pitboard::fuzz {
namespace {

constexpr std::size_t FILE_NAME_BYTES = 12;

// `distinctSlots`: the file gives each result a slot of its own (the text logs).
void CheckSession(const Session& session, bool distinctSlots) {
  FUZZ_CHECK(!session.results.empty());
  const int drivers = static_cast<int>(session.results.size());
  std::set<int> slots;
  for (int i = 0; i < drivers; ++i) {
    const DriverResult& driver = session.results[i];
    FUZZ_CHECK(slots.insert(driver.slot).second || !distinctSlots);
    FUZZ_CHECK(driver.position == i + 1);
    if (driver.grid) FUZZ_CHECK(*driver.grid >= 1 && *driver.grid <= drivers);
    if (driver.lapsLed) FUZZ_CHECK(*driver.lapsLed >= 0);
    for (const LapResult& lap : driver.lapTimes) {
      if (lap.position) FUZZ_CHECK(*lap.position >= 1 && *lap.position <= drivers);
      FUZZ_CHECK(lap.position.has_value() == lap.crossingMs.has_value());
    }
  }
}

// The document's sessions, in the events' order, must be the model's: each
// driver once, by slot, in the model's order.
void CheckDocument(const std::string& text, const std::vector<Event>& events) {
  FUZZ_CHECK(nlohmann::json::accept(text));  // valid JSON, its strings valid UTF-8
  const nlohmann::json document = nlohmann::json::parse(text);
  const nlohmann::json& eventList = document.at("events");
  FUZZ_CHECK(eventList.size() == events.size());
  for (std::size_t e = 0; e < events.size(); ++e) {
    const nlohmann::json& sessions = eventList[e].at("sessions");
    FUZZ_CHECK(sessions.size() == events[e].sessions.size());
    for (std::size_t s = 0; s < sessions.size(); ++s) {
      const nlohmann::json& results = sessions[s].at("results");
      const std::vector<DriverResult>& drivers = events[e].sessions[s].results;
      FUZZ_CHECK(results.size() == drivers.size());
      for (std::size_t r = 0; r < results.size(); ++r) {
        FUZZ_CHECK(results[r].at("slot") == drivers[r].slot);
        FUZZ_CHECK(results[r].at("lapTimes").size() == drivers[r].lapTimes.size());
      }
    }
  }
}

}  // namespace
}  // namespace pitboard::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace pitboard;
  using namespace pitboard::fuzz;
  const std::string_view bytes = AsBytes(data, size);

  // The first bytes name the file too: any bytes, and maybe a kind's suffix.
  const std::string file = std::string(bytes.substr(0, FILE_NAME_BYTES)) + ".txt";
  ResultsFile log = ReadResultsBytes(bytes, file, Windows1252());
  // Only the text logs give each result a slot of its own; the XML and server
  // results may give none (0) or repeat a reconnecting driver's.
  const std::string_view head = bytes.substr(0, HEAD_SIZE);
  const bool distinctSlots = !IsRfactorXml(head) && !IsServerJson(head);
  FUZZ_CHECK(log.status != ResultsStatus::NotOpened);
  FUZZ_CHECK((log.status == ResultsStatus::Read) == !log.sessions.empty());
  std::size_t laps = 0;
  std::size_t drivers = 0;
  for (const Session& session : log.sessions) {
    CheckSession(session, distinctSlots);
    drivers += session.results.size();
    for (const DriverResult& driver : session.results) laps += driver.lapTimes.size();
  }
  // Memory stays linear in the log: no more laps than a byte and a line end each.
  FUZZ_CHECK(laps <= 2 * size);

  const std::vector<Event> events = GroupEvents(std::move(log.sessions));
  std::size_t grouped = 0;
  for (const Event& event : events) {
    for (const Session& session : event.sessions) {
      CheckSession(session, distinctSlots);
      grouped += session.results.size();
    }
  }
  FUZZ_CHECK(grouped == drivers);
  CheckDocument(EventsJson(events), events);
  return 0;
}
