/*
 * Writes the fastest lap section of the page: heading, header row, then one row per record in use.
 * It sorts the caller's table in place by FastestLapKey and leaves it so, which sets the starting
 * order for whatever sorts the table next.
 */
#include "report/fastest_lap_table.h"

#include "report/exchange_sort.h"
#include "report/sort_rules.h"
#include "report/table_markup.h"

namespace pitboard {

void WriteFastestLapTable(PageWriter& page, const Palette& palette, SlotTable& table) {
  TableMarkup markup(page, palette);
  page.Put("<BR>\n");
  markup.Heading("\tFASTEST LAP\n");
  page.Put("<BR>\n");
  markup.TableOpening();
  // The LAP header line opens a second division instead of closing its own; the
  // page keeps that line exactly as it is.
  markup.HeaderRow({"\t<Div Align=center>P</Div>\n", "\t<Div Align=center>DRIVER</Div>\n",
                    "\t<Div Align=center>CAR</Div>\n", "\t<Div Align=center>TIME</Div>\n",
                    "\t<Div Align=center>LAP<Div Align=center>\n"});
  // Must come before the rows, since a record's place in the table is the position printed. Equal
  // keys keep their earlier order.
  ExchangeSort(table, FastestLapKey);
  for (int position = 1; position <= table.slotCount; ++position) {
    const SlotRecord& record = table.records[position - 1];
    markup.RowOpening();
    markup.NumberCell(position);
    markup.NameCell(FieldText(record.driverName));
    markup.NameCell(FieldText(record.vehicleName));
    markup.TimeCell(FieldText(record.bestLap));
    // Lap number 0 stands for no best lap and prints as "--".
    if (record.bestLapNumber != 0) {
      markup.NumberCell(record.bestLapNumber);
    } else {
      markup.Cell("\t<Div Align=right>--</Div>\n");
    }
  }
  markup.TableClosing();
  page.Put("<BR>\n");
}

}  // namespace pitboard
