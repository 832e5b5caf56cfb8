/*
 * Writes the starting grid by sorting pointers to the race's results, turning each into a row of
 * texts and handing the rows to WriteResultsTable, which drops the columns without a text. Nothing
 * is written, not even the section, when no driver has a grid place.
 */
#include "site/race_tables.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "site/section_parts.h"
#include "display/time_text.h"

namespace pitboard {
namespace {

// Sorts drivers without a grid place after those with one.
constexpr int NO_GRID = std::numeric_limits<int>::max();

bool HasGrid(const Session& race) {
  return std::any_of(race.results.begin(), race.results.end(),
                     [](const DriverResult& driver) { return driver.grid.has_value(); });
}

std::string NumberText(const std::optional<int>& number) {
  return number ? std::to_string(*number) : std::string();
}

}  // namespace

void WriteStartingGrid(HtmlWriter& out, const Session& race) {
  if (!HasGrid(race)) return;
  std::vector<const DriverResult*> order;
  for (const DriverResult& driver : race.results) order.push_back(&driver);
  // By grid place; drivers without one after those with one, in classification order.
  std::stable_sort(order.begin(), order.end(), [](const DriverResult* a, const DriverResult* b) {
    // Grids of 3, none, 1, none come out as 1, 3, none, none: the missing ones compare equal, and
    // the stable sort keeps their order.
    return a->grid.value_or(NO_GRID) < b->grid.value_or(NO_GRID);
  });
  OpenSection(out, "grid", "Starting grid");
  std::vector<TableRow> rows;
  for (const DriverResult* driver : order) {
    // Cells are matched to the headings below by index, so both lists must keep the same order.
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
