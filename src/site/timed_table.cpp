/*
 * Writes the classification section in one of two forms. When the session has extra details,
 * WriteTimedTable writes rows straight to the page with the optional columns that the extras call
 * for, first for the whole session and then, passed as a callback, through WriteClassTables.
 * Otherwise each result becomes a TableRow of nine fixed columns for WriteResultsTable. In both
 * forms headings and cells are listed in separate places and must keep the same order.
 */
#include "site/timed_table.h"

#include <optional>
#include <string>
#include <vector>

#include "session/fastest_lap.h"
#include "session/session_kind.h"
#include "site/classification_extras.h"
#include "site/section_parts.h"
#include "site/time_text.h"

namespace pitboard {
namespace {

// Builds a row of the plain form, its cells in the order of the headings in
// WriteTimedClassification.
TableRow TimedRow(const DriverResult& driver, std::optional<int64_t> fastest) {
  TableCell bestLap{"no time", "missing"};
  if (driver.bestLapMs) {
    // Drivers who tie for the fastest time are all marked: with a fastest of 100000 ms, each
    // 100000 gets "fastest" and 100250 gets "pb". Without a fastest time to compare with, the
    // class is "pb".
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

// Writes a row of the detailed form. Each optional cell hangs on the same extras as its heading in
// WriteTimedTable; changing one side alone would shift the cells under the wrong headings.
void WriteTimedRow(HtmlWriter& out, const Session& session, std::size_t row,
                   const ClassificationExtras& extras) {
  const DriverResult& driver = session.results[row];
  out.Markup("<tr>");
  WriteCell(out, std::to_string(driver.position), "num");
  WriteDriverCell(out, driver, BandOf(driver, extras));
  WriteClassCells(out, driver, row, extras);
  if (extras.teamColumn) WriteCell(out, OrEmpty(driver.team));
  WriteCell(out, OrEmpty(driver.vehicle));
  // Here position 1 decides the "fastest" mark, not a comparison of times as in TimedRow;
  // BestLapClass picks the class for the other places. The space in " res" keeps it a class of its
  // own, as in "num fastest res".
  if (driver.bestLapMs) {
    WriteCell(out, FormatLapTime(*driver.bestLapMs),
              std::string(driver.position == 1 ? "num fastest"
                                               : BestLapClass(driver, std::nullopt, extras))
                  .append(" res"));
  } else {
    WriteCell(out, "no time", "num missing res");
  }
  if (extras.lapColumns) {
    WriteCell(out, driver.bestLapNumber ? std::to_string(*driver.bestLapNumber) : std::string(),
              "num");
  }
  WriteCell(out, driver.gapMs ? FormatGap(*driver.gapMs) : std::string(), "num");
  WriteCell(out, driver.intervalMs ? FormatGap(*driver.intervalMs) : std::string(), "num");
  WriteCell(out, std::to_string(driver.laps), "num");
  WriteCountCells(out, session, driver, extras);
  out.Markup("</tr>\n");
}

// Its parameters are those WriteClassTables calls it with. An empty `group` leaves the name out of
// the caption; "GT3" makes it end in "classification of GT3, by best lap".
void WriteTimedTable(HtmlWriter& out, const Session& session, std::string_view group,
                     const ClassificationExtras& extras) {
  std::string caption = KindName(session.kind) + " classification";
  if (!group.empty()) caption.append(" of ").append(group);
  caption.append(", by best lap");
  OpenTable(out, caption + ", scrolls sideways", caption);
  std::vector<Heading> headings = {{"Pos", true}, {"Driver"}};
  AddClassHeadings(headings, extras);
  if (extras.teamColumn) headings.push_back({"Team"});
  headings.insert(headings.end(), {{"Car"}, {"Best lap", true, true}});
  if (extras.lapColumns) headings.push_back({"on lap", true});
  headings.insert(headings.end(), {{"Gap", true}, {"Interval", true}, {"Laps", true}});
  AddCountHeadings(headings, extras);
  WriteHeadings(out, headings);
  for (std::size_t row = 0; row < session.results.size(); ++row) {
    WriteTimedRow(out, session, row, extras);
  }
  CloseTable(out);
}

}  // namespace

void WriteTimedClassification(HtmlWriter& out, const Session& session) {
  OpenSection(out, "classification", "Classification");
  const ClassGroups groups(session);
  const ClassificationExtras extras = ExtrasOf(session, groups);
  // The plain form below is for sessions where no detail was found, so none of its columns depend
  // on the extras.
  if (extras.details.Any()) {
    WriteClassLinks(out, groups);
    WriteTimedTable(out, session, "", extras);
    WriteExtrasNote(out, extras);
    WriteClassTables(out, session, extras, WriteTimedTable);
    return CloseSection(out);
  }
  const std::string caption = KindName(session.kind) + " classification, by best lap";
  // Looked up once for the session, then compared with every driver's best lap in TimedRow.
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
