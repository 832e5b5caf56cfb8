#include "report/race_standings.h"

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
    page.PutNumber(int64_t{leader.lapsCompleted} - driver.lapsCompleted);
    page.Put("L</Div>\n");
  } else if (IsDisqualified(driver)) {
    page.Put("<Div Align=right>-0L</Div>\n");
  } else if (const std::optional<std::string> gap =
                 FormatTimeGap(FieldText(driver.raceTime), FieldText(leader.raceTime))) {
    page.Put("<Div Align=right>-");
    page.Put(*gap);
    page.Put("</Div>\n");
  } else {
    page.Put("<Div Align=right>--</Div>\n");
  }
}

std::string_view StatusLine(int32_t reasonCode) {
  switch (reasonCode) {
    case NO_REASON:
      return "\tRunning\n";
    case 1:
      return "\tEngine failure\n";
    case 2:
      return "\tGearbox failure\n";
    case 3:
      return "\tClutch failure\n";
    case 4:
      return "\tSuspension Failure\n";
    case 5:
      return "\tBrake failure\n";
    case 6:
      return "\tDamage from collision\n";
    case 7:
      return "\tEngine stalled\n";
    case 8:
      return "\tElectronics failure\n";
    case 9:
      return "\tRun out of gas\n";
    default:
      return "\tDNF\n";
  }
}

void PutRow(TableMarkup& markup, const SlotRecord& leader, const SlotRecord& driver, int row) {
  markup.RowOpening();
  markup.NumberCell(row + 1);
  markup.NumberCell(driver.entryOrder);
  markup.NameCell(FieldText(driver.driverName));
  markup.NameCell(FieldText(driver.vehicleName));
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
  ExchangeSort(table, AheadInRace);
  for (int row = 0; row < table.slotCount; ++row) {
    PutRow(markup, table.records[0], table.records[row], row);
  }
  markup.TableClosing();
  page.Put("<BR>\n");
}

}  // namespace pitboard
