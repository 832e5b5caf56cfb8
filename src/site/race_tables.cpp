// The race page's tables: the classification and the starting grid.
#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "session/fastest_lap.h"
#include "site/session_sections.h"
#include "site/time_text.h"

namespace pitboard {
namespace {

constexpr std::string_view MINUS_SIGN = "\xE2\x88\x92";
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

void WriteGained(HtmlWriter& out, const std::optional<int>& gained) {
  if (!gained) return WriteCell(out, "", "num");
  if (*gained > 0)
    return WriteCell(out, std::string("+").append(std::to_string(*gained)), "num gain");
  if (*gained < 0) {
    return WriteCell(out, std::string(MINUS_SIGN) + std::to_string(-*gained), "num loss");
  }
  WriteCell(out, "0", "num");
}

void WriteNumberCell(HtmlWriter& out, const std::optional<int>& number) {
  WriteCell(out, number ? std::to_string(*number) : std::string(), "num");
}

// The best lap, purple when it is the fastest of the race, else green.
void WriteBestLap(HtmlWriter& out, const DriverResult& driver, std::optional<int64_t> fastest) {
  if (!driver.bestLapMs) {
    WriteCell(out, "", "num");
  } else {
    WriteCell(out, FormatLapTime(*driver.bestLapMs),
              fastest && *driver.bestLapMs <= *fastest ? "num fastest" : "num pb");
  }
  WriteNumberCell(out, driver.bestLapNumber);
}

void WriteClassificationRow(HtmlWriter& out, const DriverResult& driver,
                            std::optional<int64_t> fastest) {
  out.Markup("<tr>");
  WriteCell(out, std::to_string(driver.position), "num");
  WriteNumberCell(out, driver.grid);
  WriteGained(out, driver.positionsGained);
  WriteDriverCell(out, driver);
  WriteCell(out, OrEmpty(driver.team));
  WriteCell(out, OrEmpty(driver.vehicle));
  WriteCell(out, std::to_string(driver.laps), "num");
  WriteCell(out, TimeOrGap(driver), "num");
  WriteCell(out, Interval(driver), "num");
  WriteBestLap(out, driver, fastest);
  WriteNumberCell(out, driver.lapsLed);
  WriteCell(out, StatusText(driver));
  out.Markup("</tr>\n");
}

bool HasGrid(const Session& race) {
  return std::any_of(race.results.begin(), race.results.end(),
                     [](const DriverResult& driver) { return driver.grid.has_value(); });
}

}  // namespace

void WriteRaceClassification(HtmlWriter& out, const Session& race) {
  OpenSection(out, "classification", "Classification");
  OpenTable(out, "Race classification, scrolls sideways", "Race classification");
  WriteHeadings(out, {{"Pos", true},
                      {"Grid", true},
                      {"+/\xE2\x88\x92", true},
                      {"Driver"},
                      {"Team"},
                      {"Car"},
                      {"Laps", true},
                      {"Time / gap", true},
                      {"Interval", true},
                      {"Best lap", true},
                      {"on lap", true},
                      {"Led", true},
                      {"Status"}});
  const std::optional<int64_t> fastest = FastestLapMs(race);
  for (const DriverResult& driver : race.results) WriteClassificationRow(out, driver, fastest);
  CloseTable(out);
  out.Markup(
      "<p class=\"note\">+/\xE2\x88\x92: places gained or lost against the grid. Best lap: "
      "<span class=\"fastest\">&nbsp;purple&nbsp;</span> the fastest of the race, "
      "<span class=\"pb\">&nbsp;green&nbsp;</span> each driver's own best. Led: laps "
      "completed in the lead.</p>\n");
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
  OpenTable(out, "Starting grid, scrolls sideways", "Starting grid, from qualifying");
  WriteHeadings(out, {{"Grid", true}, {"Driver"}, {"Car"}, {"Qualifying time", true}});
  for (const DriverResult* driver : order) {
    out.Markup("<tr>");
    WriteNumberCell(out, driver->grid);
    WriteDriverCell(out, *driver);
    WriteCell(out, OrEmpty(driver->vehicle));
    WriteCell(out, driver->qualTimeMs ? FormatLapTime(*driver->qualTimeMs) : std::string(), "num");
    out.Markup("</tr>\n");
  }
  CloseTable(out);
  CloseSection(out);
}

}  // namespace pitboard
