/*
 * Checks that start values, lap cells, whole-record swaps and cut texts behave at the edges of
 * their fixed-size fields. Most tests fill a table through StartRecord and the store functions,
 * then read it back through LapCell and FieldText, so storing and reading are checked as a pair.
 */
#include "model/result_model.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace pitboard {
namespace {

TEST(ResultModelTest, StartedRecordHoldsOnlyStartValuesAndItsSlotId) {
  // A table takes about 160 KB, most of it lap cells, so each test makes it on the heap.
  auto table = std::make_unique<SlotTable>();
  // make_unique hands over a zeroed table, so without this fill the test would pass even if
  // StartRecord cleared nothing.
  std::memset(&table->records[3], 0x5A, sizeof(SlotRecord));  // whatever was there before
  table->records[3].slotId = 17;
  StartRecord(*table, 3);

  const SlotRecord& record = table->records[3];
  EXPECT_EQ(record.slotId, 17);
  EXPECT_EQ(FieldText(record.driverName), "");
  EXPECT_EQ(FieldText(record.vehicleName), "");
  EXPECT_EQ(FieldText(record.qualTime), "--");
  EXPECT_EQ(record.entryOrder, 3);
  EXPECT_EQ(record.lapsCompleted, 0);
  EXPECT_EQ(FieldText(record.raceTime), "DNF");
  EXPECT_EQ(record.reasonCode, NO_REASON);
  // Before StartRecord each cell's size byte is 0x5A, that is 90, so an empty text here shows that
  // the sizes were reset.
  for (int lap = 0; lap < LAP_CELLS; ++lap) EXPECT_EQ(LapCell(record, lap), "") << lap;
  EXPECT_EQ(FieldText(record.bestLap), "--");
  EXPECT_EQ(record.bestLapNumber, 0);
}

TEST(ResultModelTest, LapCellsHoldNineBytesWithoutTouchingTheirNeighbours) {
  auto table = std::make_unique<SlotTable>();
  StartRecord(*table, 0);
  SlotRecord& record = table->records[0];
  // Cells 4 and 6 are filled before cell 5, so a store that ran past its cell would spoil a text
  // checked below.
  StoreLapCell(record, 4, "1:23.456");
  StoreLapCell(record, 6, "1:23.456");
  StoreLapCell(record, 5, "12:34.5678");  // ten bytes: cut to nine, no end mark
  EXPECT_EQ(LapCell(record, 5), "12:34.567");
  EXPECT_EQ(LapCell(record, 4), "1:23.456");
  EXPECT_EQ(LapCell(record, 6), "1:23.456");
  StoreLapCell(record, 5, "1:2");  // a shorter text replaces the whole cell
  EXPECT_EQ(LapCell(record, 5), "1:2");
  StoreLapCell(record, LAP_CELLS - 1, "59:59.999");
  EXPECT_EQ(LapCell(record, LAP_CELLS - 1), "59:59.999");
  EXPECT_EQ(FieldText(record.bestLap), "--");  // the field after the last cell
}

TEST(ResultModelTest, ALapTimeOfTheUsualShapeIsMarkedUnlessItKeepsALineEnd) {
  struct Case {
    std::string_view value;
    bool lapTimeShape;
    bool usualTime;
  };
  // Nine bytes are kept and the last one decides: " 1:49.499\n" has ten, so it ends in "9" and is
  // marked, while "1:49.499\n" has nine and keeps its line end. An empty text is never marked.
  const Case cases[] = {
      {" 1:49.499", true, true},   {"1:49.499\n", true, false},
      {" 1:49.499\n", true, true},  // the line end is cut off with the tenth byte
      {"1:49.499", false, false},  {"", true, false},
  };
  auto table = std::make_unique<SlotTable>();
  StartRecord(*table, 0);
  SlotRecord& record = table->records[0];
  for (const Case& c : cases) {
    StoreLapCell(record, 7, " 9:59.999", true);  // the earlier text and mark go
    StoreLapCell(record, 7, c.value, c.lapTimeShape);
    EXPECT_EQ(record.lapTimes[7].usualTime, c.usualTime) << c.value;
    EXPECT_EQ(LapCell(record, 7), c.value.substr(0, LAP_CELL_SIZE)) << c.value;
  }
}

TEST(ResultModelTest, SwapSlotsTradesEveryField) {
  auto table = std::make_unique<SlotTable>();
  // The slotId comes first because StartRecord keeps the one it finds.
  table->records[0].slotId = 4;
  StartRecord(*table, 0);
  StoreText(table->records[0].driverName, "A");
  StoreLapCell(table->records[0], 200, "1:00.000");
  table->records[2].slotId = 9;
  StartRecord(*table, 2);
  StoreText(table->records[2].driverName, "B");
  table->records[2].lapsCompleted = 7;

  SwapSlots(*table, 0, 2);
  EXPECT_EQ(table->records[0].slotId, 9);
  EXPECT_EQ(table->records[0].entryOrder, 2);
  EXPECT_EQ(FieldText(table->records[0].driverName), "B");
  EXPECT_EQ(table->records[0].lapsCompleted, 7);
  EXPECT_EQ(LapCell(table->records[0], 200), "");
  EXPECT_EQ(table->records[2].slotId, 4);
  EXPECT_EQ(table->records[2].entryOrder, 0);
  EXPECT_EQ(FieldText(table->records[2].driverName), "A");
  EXPECT_EQ(LapCell(table->records[2], 200), "1:00.000");
}

TEST(ResultModelTest, TextsAreCutToTheirField) {
  SessionHeader header;
  // 300 bytes leave 127 and the end mark.
  StoreText(header.gameName, std::string(300, 'g'));
  EXPECT_EQ(FieldText(header.gameName), std::string(TEXT_SIZE - 1, 'g'));
  char raceTime[RACE_TIME_SIZE];
  StoreText(raceTime, "0:45:12.345678901234");
  // The field's 16 bytes take 15 characters and the end mark.
  EXPECT_EQ(FieldText(raceTime), "0:45:12.3456789");
  // The header was declared without start values, so maxLaps has none until this call.
  EmptyHeader(header);
  EXPECT_EQ(FieldText(header.gameName), "");
  EXPECT_EQ(header.maxLaps, 0);
}

}  // namespace
}  // namespace pitboard
