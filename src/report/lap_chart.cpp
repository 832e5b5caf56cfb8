#include "report/lap_chart.h"

#include <algorithm>

#include "report/exchange_sort.h"
#include "report/sort_rules.h"
#include "report/table_markup.h"

namespace pitboard {

namespace {

// The header row, the same at the top and the bottom of the chart.
void PutHeaderRow(TableMarkup& markup, const SlotTable& table) {
  PageWriter& page = markup.page();
  markup.RowOpening();
  markup.Cell("\t<Div Align=center>LAP</Div>\n");
  for (int k = 0; k < table.slotCount; ++k) {
    markup.CellOpening();
    page.Put("\t<Div Align=center>");
    page.PutText(FieldText(table.records[k].driverName));
    page.Put("</Div>\n");
    markup.CellClosing();
  }
  markup.Cell("\t<Div Align=center>LAP</Div>\n");
  markup.RowClosing();
}

// The cell of lap `lap` (from 1) of one driver: his time, his best lap picked
// out, "Cut" for a completed lap without a time, nothing for a lap not driven.
void PutLapCell(TableMarkup& markup, const SlotRecord& record, int lap) {
  PageWriter& page = markup.page();
  const Palette& palette = markup.palette();
  const std::string_view time = LapCell(record, lap - 1);
  if (!time.empty() && lap != record.bestLapNumber) {
    markup.LapTimeCell(record.lapTimes[lap - 1]);
    return;
  }
  markup.CellOpening();
  if (!time.empty()) {
    page.Put("\t<Div Align=right><font color=#");
    page.Put(palette.bestLapColor);
    page.Put(">");
    page.PutText(time);
    page.Put("</font></Div>\n");
  } else if (lap <= record.lapsCompleted) {
    page.Put("\t<Div Align=right><font color=#");
    page.Put(palette.cutLapColor);
    page.Put(">Cut</font></Div>\n");
  }
  markup.CellClosing();
}

void PutLapRow(TableMarkup& markup, const SlotTable& table, int lap) {
  markup.RowOpening();
  markup.NumberCell(lap);
  for (int k = 0; k < table.slotCount; ++k) PutLapCell(markup, table.records[k], lap);
  markup.NumberCell(lap);
  markup.RowClosing();
}

}  // namespace

void WriteLapChart(PageWriter& page, const Palette& palette, SlotTable& table, int32_t maxLaps) {
  TableMarkup markup(page, palette);
  page.Put("<BR>\n");
  markup.Heading("\tLAP CHART\n");
  page.Put("<BR>\n");
  markup.TableOpening();
  ExchangeSort(table, RaceKey);
  // Lap cells exist for the first LAP_CELLS laps only; the chart stops there.
  const int lastLap = std::min(maxLaps, LAP_CELLS);
  PutHeaderRow(markup, table);
  for (int lap = 1; lap <= lastLap; ++lap) PutLapRow(markup, table, lap);
  PutHeaderRow(markup, table);
  markup.TableClosing();
  page.Put("<BR>\n<BR>\n");
}

}  // namespace pitboard
