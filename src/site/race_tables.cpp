#include "site/race_tables.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "session/fastest_lap.h"
#include "site/section_parts.h"
#include "site/time_text.h"

namespace pitboard {
namespace {

constexpr std::string_view MINUS_SIGN = "\xE2\x88\x92";
// "+/−", kept on one line by a word joiner.
constexpr std::string_view PLACES_GAINED = "+/\xE2\x81\xA0\xE2\x88\x92";
// Sorts drivers without a grid place after those with one.
constexpr int NO_GRID = std::numeric_limits<int>::max();

// "Finished", "DNF", "DNF (Engine failure)", "DQ".
std::string StatusText(const DriverResult& driver) {
  switch (driver.status) {
    case DriverStatus::Finished:
      return "Finished";
    case DriverStatus::Dq:
      return "DQ";
    case DriverStatus::Dnf:
      break;
  }
  if (driver.reasonText.empty() || driver.reasonText == "DNF") return "DNF";
  return std::string("DNF (").append(driver.reasonText).append(")");
}

// The winner's race time, a finisher's gap to him, or DNF / DQ.
std::string TimeOrGap(const DriverResult& driver) {
  if (driver.status == DriverStatus::Dnf) return "DNF";
  if (driver.status == DriverStatus::Dq) return "DQ";
  if (driver.gapLaps > 0) return FormatLapsBehind(driver.gapLaps);
  if (driver.gapMs) return FormatGap(*driver.gapMs);
  return driver.raceTimeMs ? FormatRaceTime(*driver.raceTimeMs) : std::string();
}

std::string Interval(const DriverResult& driver) {
  if (driver.intervalLaps > 0) return FormatLapsBehind(driver.intervalLaps);
  return driver.intervalMs ? FormatGap(*driver.intervalMs) : std::string();
}

TableCell Gained(const std::optional<int>& gained) {
  if (!gained) return {};
  if (*gained > 0) return {std::string("+").append(std::to_string(*gained)), "gain"};
  if (*gained < 0) return {std::string(MINUS_SIGN) + std::to_string(-*gained), "loss"};
  return {"0", ""};
}

std::string NumberText(const std::optional<int>& number) {
  return number ? std::to_string(*number) : std::string();
}

// The best lap, purple when it is the fastest of the race, else green.
TableCell BestLap(const DriverResult& driver, std::optional<int64_t> fastest) {
  if (!driver.bestLapMs) return {};
  return {FormatLapTime(*driver.bestLapMs),
          fastest && *driver.bestLapMs <= *fastest ? "fastest" : "pb"};
}

TableRow ClassificationRow(const DriverResult& driver, std::optional<int64_t> fastest) {
  return {{std::to_string(driver.position), ""},
          {driver.name, ""},
          {NumberText(driver.grid), ""},
          Gained(driver.positionsGained),
          {OrEmpty(driver.team), ""},
          {OrEmpty(driver.vehicle), ""},
          {std::to_string(driver.laps), ""},
          {TimeOrGap(driver), ""},
          {Interval(driver), ""},
          BestLap(driver, fastest),
          {NumberText(driver.bestLapNumber), ""},
          {NumberText(driver.lapsLed), ""},
          {StatusText(driver), ""}};
}

bool HasGrid(const Session& race) {
  return std::any_of(race.results.begin(), race.results.end(),
                     [](const DriverResult& driver) { return driver.grid.has_value(); });
}

bool HasLapsLed(const Session& race) {
  return std::any_of(race.results.begin(), race.results.end(),
                     [](const DriverResult& driver) { return driver.lapsLed.has_value(); });
}

// The key to the columns of the classification that it shows.
void WriteClassificationNote(HtmlWriter& out, const Session& race, bool anyBestLap) {
  std::string note;
  if (HasGrid(race)) note.append("+/\xE2\x88\x92: places gained or lost against the grid. ");
  if (anyBestLap) {
    note.append(
        "Best lap: <span class=\"fastest\">&nbsp;purple&nbsp;</span> the fastest of the race, "
        "<span class=\"pb\">&nbsp;green&nbsp;</span> each driver's own best. ");
  }
  if (HasLapsLed(race)) note.append("Led: laps completed in the lead. ");
  if (note.empty()) return;
  note.pop_back();
  out.Markup("<p class=\"note\">");
  out.Markup(note);
  out.Markup("</p>\n");
}

}  // namespace

void WriteRaceClassification(HtmlWriter& out, const Session& race) {
  OpenSection(out, "classification", "Classification");
  const std::optional<int64_t> fastest = FastestLapMs(race);
  std::vector<TableRow> rows;
  for (const DriverResult& driver : race.results)
    rows.push_back(ClassificationRow(driver, fastest));
  WriteResultsTable(out, "Race classification, scrolls sideways", "Race classification",
                    {{"Pos", true},
                     {DRIVER_HEADING},
                     {"Grid", true},
                     {PLACES_GAINED, true},
                     {"Team"},
                     {"Car"},
                     {"Laps", true},
                     {"Time / gap", true, true},
                     {"Interval", true},
                     {"Best lap", true},
                     {"on lap", true},
                     {"Led", true},
                     {"Status"}},
                    rows);
  WriteClassificationNote(out, race, fastest.has_value());
  CloseSection(out);
}

void WriteStartingGrid(HtmlWriter& out, const Session& race) {
  if (!HasGrid(race)) return;
  std::vector<const DriverResult*> order;
  for (const DriverResult& driver : race.results) order.push_back(&driver);
  // By grid place; drivers without one after those with one, in classification order.
  std::stable_sort(order.begin(), order.end(), [](const DriverResult* a, const DriverResult* b) {
    return a->grid.value_or(NO_GRID) < b->grid.value_or(NO_GRID);
  });
  OpenSection(out, "grid", "Starting grid");
  std::vector<TableRow> rows;
  for (const DriverResult* driver : order) {
    rows.push_back({{NumberText(driver->grid), ""},
                    {driver->name, ""},
                    {OrEmpty(driver->vehicle), ""},
                    {driver->qualTimeMs ? FormatLapTime(*driver->qualTimeMs) : std::string(), ""}});
  }
  WriteResultsTable(out, "Starting grid, scrolls sideways", "Starting grid, from qualifying",
                    {{"Grid", true}, {DRIVER_HEADING}, {"Car"}, {"Qualifying time", true, true}},
                    rows);
  CloseSection(out);
}

}  // namespace pitboard
