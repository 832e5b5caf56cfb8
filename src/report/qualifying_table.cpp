/*
 * Writes the qualifying table, one row a driver. The records are sorted before the first row,
 * since a driver's position is simply the place of his record in the table.
 */
#include "report/qualifying_table.h"

#include "report/exchange_sort.h"
#include "report/sort_rules.h"
#include "report/table_markup.h"

namespace pitboard {

void WriteQualifyingTable(PageWriter& page, const Palette& palette, SlotTable& table) {
  TableMarkup markup(page, palette);
  page.Put("<BR>\n");
  markup.TableOpening();
  markup.HeaderRow({"\t<Div Align=center>P</Div>\n", "\t<Div Align=center>DRIVER</Div>\n",
                    "\t<Div Align=center>CAR</Div>\n", "\t<Div Align=center>TIME</Div>\n"});
  ExchangeSort(table, QualifyingKey);
  for (int position = 1; position <= table.slotCount; ++position) {
    SlotRecord& record = table.records[position - 1];
    markup.RowOpening();
    markup.NumberCell(position);
    markup.NameCell(FieldText(record.driverName));
    markup.NameCell(FieldText(record.vehicleName));
    markup.TimeCell(FieldText(record.qualTime));
    // The race standings print this as the starting position, so this table has to be written
    // before them.
    record.entryOrder = position;
  }
  markup.TableClosing();
  page.Put("<BR>\n");
}

}  // namespace pitboard
