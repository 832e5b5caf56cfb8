#include "site/race_tables.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "session/fastest_lap.h"
#include "site/classification_extras.h"
#include "site/section_parts.h"
#include "site/time_text.h"

namespace pitboard {
namespace {

constexpr std::string_view MINUS_SIGN = "\xE2\x88\x92";
// "+/−", kept on one line by a word joiner.
constexpr std::string_view PLACES_GAINED = "+/\xE2\x81\xA0\xE2\x88\x92";
// Sorts drivers without a grid place after those with one.
constexpr int NO_GRID = std::numeric_limits<int>::max();
constexpr std::string_view WINNER = "Winner";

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
  if (driver.raceTimeMs) return FormatRaceTime(*driver.raceTimeMs);
  // A file that gives gaps but no race time (iRacing).
  return driver.position == 1 && driver.gapAsReadMs ? std::string(WINNER) : std::string();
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

void WriteGained(HtmlWriter& out, const std::optional<int>& gained) {
  const TableCell cell = Gained(gained);
  WriteCell(out, cell.text, cell.cssClass.empty() ? "num" : std::string("num ").append(cell.cssClass));
}

void WriteNumberCell(HtmlWriter& out, const std::optional<int>& number) {
  WriteCell(out, NumberText(number), "num");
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

void WriteBestLap(HtmlWriter& out, const DriverResult& driver, std::optional<int64_t> fastest,
                  const ClassificationExtras& extras) {
  if (!driver.bestLapMs) {
    WriteCell(out, "", "num");
  } else {
    WriteCell(out, FormatLapTime(*driver.bestLapMs), BestLapClass(driver, fastest, extras));
  }
  if (extras.lapColumns) WriteNumberCell(out, driver.bestLapNumber);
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
  if (extras.teamColumn) WriteCell(out, OrEmpty(driver.team));
  WriteCell(out, OrEmpty(driver.vehicle));
  WriteCell(out, std::to_string(driver.laps), "num");
  WriteCell(out, TimeOrGap(driver), "num res");
  WriteCell(out, Interval(driver), "num");
  WriteBestLap(out, driver, fastest, extras);
  if (extras.lapColumns) WriteNumberCell(out, driver.lapsLed);
  WriteCountCells(out, race, driver, extras);
  WriteCell(out, StatusText(driver));
  out.Markup("</tr>\n");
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

void WriteRaceTable(HtmlWriter& out, const Session& race, std::string_view group,
                    const ClassificationExtras& extras) {
  std::string caption = "Race classification";
  if (!group.empty()) caption.append(" of ").append(group);
  OpenTable(out, caption + ", scrolls sideways", caption);
  std::vector<Heading> headings = {
      {"Pos", true}, {"Grid", true}, {"+/\xE2\x88\x92", true}, {"Driver"}};
  AddClassHeadings(headings, extras);
  if (extras.teamColumn) headings.push_back({"Team"});
  headings.insert(headings.end(), {{"Car"},
                                   {"Laps", true},
                                   {"Time / gap", true, true},
                                   {"Interval", true},
                                   {"Best lap", true}});
  if (extras.lapColumns) headings.insert(headings.end(), {{"on lap", true}, {"Led", true}});
  AddCountHeadings(headings, extras);
  headings.push_back({"Status"});
  WriteHeadings(out, headings);
  const std::optional<int64_t> fastest = FastestLapMs(race);
  for (std::size_t row = 0; row < race.results.size(); ++row) {
    WriteClassificationRow(out, race, row, fastest, extras);
  }
  CloseTable(out);
}

// The classification of a session whose file gives classes, pit stops or
// incidents: their columns, and a table per class.
void WriteDetailedClassification(HtmlWriter& out, const Session& race,
                                 const ClassificationExtras& extras) {
  WriteClassLinks(out, *extras.groups);
  WriteRaceTable(out, race, "", extras);
  out.Markup(
      "<p class=\"note\">+/\xE2\x88\x92: places gained or lost against the grid. Best lap: "
      "<span class=\"fastest\">&nbsp;purple&nbsp;</span> the fastest of the race, "
      "<span class=\"pb\">&nbsp;green&nbsp;</span> each driver's own best.");
  out.Markup(extras.lapColumns ? " Led: laps completed in the lead.</p>\n" : "</p>\n");
  WriteExtrasNote(out, extras);
  WriteClassTables(out, race, extras, WriteRaceTable);
}

}  // namespace

void WriteRaceClassification(HtmlWriter& out, const Session& race) {
  OpenSection(out, "classification", "Classification");
  const ClassGroups groups(race);
  const ClassificationExtras extras = ExtrasOf(race, groups);
  if (extras.details.Any()) {
    WriteDetailedClassification(out, race, extras);
    return CloseSection(out);
  }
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
