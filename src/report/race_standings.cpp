/*
 * Writes the race standings: headings, a header row and one row for each driver in race order. The
 * table is sorted first, and then each row is built from its own record and from the leader's,
 * which the interval is measured against. The starting position comes from entryOrder, which must
 * have been set by then.
 */
#include "report/race_standings.h"

#include <iterator>
#include <optional>
#include <string>

#include "report/exchange_sort.h"
#include "report/sort_rules.h"
#include "report/table_markup.h"
#include "timing/format_time_gap.h"

namespace pitboard {

namespace {

// How far the driver in `row` (0-based) stands behind the leader in row 0.
void PutInterval(PageWriter& page, const SlotRecord& leader, const SlotRecord& driver, int row) {
  if (row == 0) {
    page.Put("<Div Align=right>");
    page.PutText(FieldText(leader.raceTime));
    page.Put("</Div>\n");
  } else if (driver.lapsCompleted != leader.lapsCompleted) {
    // Lap counts come from the log unchecked; their difference may not fit 32 bits.
    page.Put("\t<Div Align=right>-");
    // Widened before subtracting: 2147483647 laps against -2147483648 give 4294967295, while 10
    // against 8 give "-2L". This form alone starts with a tab.
    page.PutNumber(int64_t{leader.lapsCompleted} - driver.lapsCompleted);
    page.Put("L</Div>\n");
  } else if (IsDisqualified(driver)) {
    // Reached only on the leader's lap; a disqualified driver with another lap count gets the
    // difference in laps above.
    page.Put("<Div Align=right>-0L</Div>\n");
  } else if (const std::optional<std::string> gap =
                 FormatTimeGap(FieldText(driver.raceTime), FieldText(leader.raceTime))) {
    page.Put("<Div Align=right>-");
    page.Put(*gap);
    page.Put("</Div>\n");
  } else {
    // No gap could be formed, as when either race time is "DNF" instead of a time.
    page.Put("<Div Align=right>--</Div>\n");
  }
}

// The status line of each reason code a log gives for a retirement, from 1 on.
constexpr std::string_view RETIREMENT_LINES[] = {
    "\tEngine failure\n",     "\tGearbox failure\n",     "\tClutch failure\n",
    "\tSuspension Failure\n", "\tBrake failure\n",       "\tDamage from collision\n",
    "\tEngine stalled\n",     "\tElectronics failure\n", "\tRun out of gas\n",
};
constexpr int32_t FIRST_RETIREMENT_CODE = 1;
// Taken from the array, so a line added at its end extends the accepted codes by itself.
constexpr int32_t RETIREMENT_CODES = static_cast<int32_t>(std::size(RETIREMENT_LINES));

std::string_view StatusLine(int32_t reasonCode) {
  if (reasonCode == NO_REASON) return "\tRunning\n";
  if (reasonCode >= FIRST_RETIREMENT_CODE &&
      reasonCode < FIRST_RETIREMENT_CODE + RETIREMENT_CODES) {
    // Code 1 is index 0 and code 9 is index 8; the test above keeps 0, 10 and negative codes away
    // from the array.
    return RETIREMENT_LINES[reasonCode - FIRST_RETIREMENT_CODE];
  }
  return "\tDNF\n";
}

void PutRow(TableMarkup& markup, const SlotRecord& leader, const SlotRecord& driver, int row) {
  markup.RowOpening();
  markup.NumberCell(row + 1);
  markup.NumberCell(driver.entryOrder);
  markup.NameCell(FieldText(driver.driverName));
  markup.NameCell(FieldText(driver.vehicleName));
  // The interval is put together from several pieces, so its cell is opened and closed by hand
  // around them.
  markup.CellOpening();
  PutInterval(markup.page(), leader, driver, row);
  markup.CellClosing();
  markup.NumberCell(driver.lapsCompleted);
  // "DQ" has no line end of its own: the cell closes on the same line.
  markup.Cell(IsDisqualified(driver) ? "\tDQ" : StatusLine(driver.reasonCode));
}

}  // namespace

void WriteRaceStandings(PageWriter& page, const Palette& palette, SlotTable& table) {
  TableMarkup markup(page, palette);
  page.Put("<BR>\n");
  markup.Heading("\tSession: Race\n");
  markup.Heading("\tOFFICIAL STANDINGS\n");
  page.Put("<BR>\n");
  markup.TableOpening();
  markup.HeaderRow({"\t<Div Align=center>F</Div>\n", "\t<Div Align=center>S</Div>\n",
                    "\t<Div Align=center>DRIVER</Div>\n", "\t<Div Align=center>CAR</Div>\n",
                    "\t<Div Align=center>INTERVAL</Div>\n", "\t<Div Align=center>LAPS</Div>\n",
                    "\t<Div Align=center>STATUS</Div>\n"});
  // Must come before the rows: only then does records[0] hold the leader.
  ExchangeSort(table, RaceKey);
  for (int row = 0; row < table.slotCount; ++row) {
    PutRow(markup, table.records[0], table.records[row], row);
  }
  markup.TableClosing();
  page.Put("<BR>\n");
}

}  // namespace pitboard
