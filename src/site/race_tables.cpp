// The race page's tables: the classification and the starting grid.
#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "site/classification_extras.h"
#include "site/session_sections.h"
#include "site/time_text.h"

namespace pitboard {
namespace {

constexpr std::string_view MINUS_SIGN = "\xE2\x88\x92";
// Sorts drivers without a grid place after those with one.
constexpr int NO_GRID = std::numeric_limits<int>::max();

std::optional<int64_t> FastestLap(const Session& session) {
  std::optional<int64_t> fastest;
  for (const DriverResult& driver : session.results) {
    if (driver.bestLapMs && (!fastest || *driver.bestLapMs < *fastest)) fastest = driver.bestLapMs;
  }
  return fastest;
}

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
void WriteBestLap(HtmlWriter& out, const DriverResult& driver, std::optional<int64_t> fastest,
                  const ClassificationExtras& extras) {
  if (!driver.bestLapMs) {
    WriteCell(out, "", "num");
  } else {
    WriteCell(out, FormatLapTime(*driver.bestLapMs), BestLapClass(driver, fastest, extras));
  }
  WriteNumberCell(out, driver.bestLapNumber);
}

void WriteClassificationRow(HtmlWriter& out, const Session& race, std::size_t row,
                            std::optional<int64_t> fastest, const ClassificationExtras& extras) {
  const DriverResult& driver = race.results[row];
  out.Markup("<tr>");
  WriteCell(out, std::to_string(driver.position), "num");
  WriteNumberCell(out, driver.grid);
  WriteGained(out, driver.positionsGained);
  WriteDriverCell(out, driver, BandOf(driver, extras));
  WriteClassCells(out, driver, row, extras);
  WriteCell(out, OrEmpty(driver.team));
  WriteCell(out, OrEmpty(driver.vehicle));
  WriteCell(out, std::to_string(driver.laps), "num");
  WriteCell(out, TimeOrGap(driver), "num");
  WriteCell(out, Interval(driver), "num");
  WriteBestLap(out, driver, fastest, extras);
  WriteNumberCell(out, driver.lapsLed);
  WriteCountCells(out, race, driver, extras);
  WriteCell(out, StatusText(driver));
  out.Markup("</tr>\n");
}

bool HasGrid(const Session& race) {
  return std::any_of(race.results.begin(), race.results.end(),
                     [](const DriverResult& driver) { return driver.grid.has_value(); });
}

void WriteRaceTable(HtmlWriter& out, const Session& race, std::string_view group,
                    const ClassificationExtras& extras) {
  std::string caption = "Race classification";
  if (!group.empty()) caption.append(" of ").append(group);
  OpenTable(out, caption + ", scrolls sideways", caption);
  std::vector<Heading> headings = {
      {"Pos", true}, {"Grid", true}, {"+/\xE2\x88\x92", true}, {"Driver"}};
  AddClassHeadings(headings, extras);
  headings.insert(headings.end(), {{"Team"},
                                   {"Car"},
                                   {"Laps", true},
                                   {"Time / gap", true},
                                   {"Interval", true},
                                   {"Best lap", true},
                                   {"on lap", true},
                                   {"Led", true}});
  AddCountHeadings(headings, extras);
  headings.push_back({"Status"});
  WriteHeadings(out, headings);
  const std::optional<int64_t> fastest = FastestLap(race);
  for (std::size_t row = 0; row < race.results.size(); ++row) {
    WriteClassificationRow(out, race, row, fastest, extras);
  }
  CloseTable(out);
}

}  // namespace

void WriteRaceClassification(HtmlWriter& out, const Session& race) {
  OpenSection(out, "classification", "Classification");
  const ClassGroups groups(race);
  const ClassificationExtras extras = ExtrasOf(race, groups);
  WriteClassLinks(out, groups);
  WriteRaceTable(out, race, "", extras);
  out.Markup(
      "<p class=\"note\">+/\xE2\x88\x92: places gained or lost against the grid. Best lap: "
      "<span class=\"fastest\">&nbsp;purple&nbsp;</span> the fastest of the race, "
      "<span class=\"pb\">&nbsp;green&nbsp;</span> each driver's own best. Led: laps "
      "completed in the lead.</p>\n");
  WriteExtrasNote(out, extras);
  WriteClassTables(out, race, extras, WriteRaceTable);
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
  const ClassGroups groups(race);
  OpenSection(out, "grid", "Starting grid");
  OpenTable(out, "Starting grid, scrolls sideways", "Starting grid, from qualifying");
  WriteHeadings(out, {{"Grid", true}, {"Driver"}, {"Car"}, {"Qualifying time", true}});
  for (const DriverResult* driver : order) {
    out.Markup("<tr>");
    WriteNumberCell(out, driver->grid);
    WriteDriverCell(out, *driver, groups.BandOf(*driver));
    WriteCell(out, OrEmpty(driver->vehicle));
    WriteCell(out, driver->qualTimeMs ? FormatLapTime(*driver->qualTimeMs) : std::string(), "num");
    out.Markup("</tr>\n");
  }
  CloseTable(out);
  CloseSection(out);
}

}  // namespace pitboard
