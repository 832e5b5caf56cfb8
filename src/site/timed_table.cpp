#include "site/timed_table.h"

#include <optional>
#include <string>
#include <vector>

#include "session/fastest_lap.h"
#include "session/session_kind.h"
#include "site/section_parts.h"
#include "site/time_text.h"

namespace pitboard {
namespace {

TableRow TimedRow(const DriverResult& driver, std::optional<int64_t> fastest) {
  TableCell bestLap{"no time", "missing"};
  if (driver.bestLapMs) {
    bestLap = {FormatLapTime(*driver.bestLapMs),
               fastest && *driver.bestLapMs <= *fastest ? "fastest" : "pb"};
  }
  return {{std::to_string(driver.position), ""},
          {driver.name, ""},
          {OrEmpty(driver.team), ""},
          {OrEmpty(driver.vehicle), ""},
          bestLap,
          {driver.bestLapNumber ? std::to_string(*driver.bestLapNumber) : std::string(), ""},
          {driver.gapMs ? FormatGap(*driver.gapMs) : std::string(), ""},
          {driver.intervalMs ? FormatGap(*driver.intervalMs) : std::string(), ""},
          {std::to_string(driver.laps), ""}};
}

}  // namespace

void WriteTimedClassification(HtmlWriter& out, const Session& session) {
  OpenSection(out, "classification", "Classification");
  const std::string caption = KindName(session.kind) + " classification, by best lap";
  const std::optional<int64_t> fastest = FastestLapMs(session);
  std::vector<TableRow> rows;
  for (const DriverResult& driver : session.results) rows.push_back(TimedRow(driver, fastest));
  WriteResultsTable(out, caption + ", scrolls sideways", caption,
                    {{"Pos", true},
                     {DRIVER_HEADING},
                     {"Team"},
                     {"Car"},
                     {"Best lap", true, true},
                     {"on lap", true},
                     {"Gap", true},
                     {"Interval", true},
                     {"Laps", true}},
                    rows);
  CloseSection(out);
}

}  // namespace pitboard
