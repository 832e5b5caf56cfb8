/*
 * Reads short logs held in strings into a ResultModel and checks the stored header, the slot
 * records, the reader's final state and the acceptance drawn from them. Most tests build a log
 * from HEADER or Race and pass it to Read, which starts from a new model. Those about leftovers
 * fill a model first, or read into the same one twice, to show what a reading clears and what it
 * leaves. The order of lines matters throughout: "[Header]" opens the header, "Scene=" ends it and
 * "[END]" ends the slots.
 */
#include "model/result_log_reader.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace pitboard {
namespace {

using namespace std::string_literals;

// "Scene=" has to come last, because it moves the reader on to the slot lines; a header key after
// it would be ignored.
const std::string HEADER =
    "[Header]\n"
    "Game=GTR\n"
    "Version=1.100\n"
    "TimeString=2006/11/04 14:33:00\n"
    "Scene=GAMEDATA\\LOCATIONS\\Monza\\Monza.TRK\n";

// A log with the usual header, the given slot section and its end.
std::string Race(const std::string& slots) { return HEADER + slots + "[END]\n"; }

// Owns the model on the heap, so a Reading can be returned by value but not copied.
// CheckAcceptance needs both halves: the state from the result and the slot count from the model.
struct Reading {
  std::unique_ptr<ResultModel> model = std::make_unique<ResultModel>();
  ReadResult result;

  // The index isn't held against slotCount, which lets a test look at a record the table no longer
  // counts.
  const SlotRecord& Record(int index) const { return model->slots.records[index]; }
  int SlotCount() const { return model->slots.slotCount; }
  Acceptance Accept() const { return CheckAcceptance(result, model->slots); }
};

Reading Read(const std::string& bytes) {
  Reading reading;
  reading.result = ReadResultLogBytes(bytes, *reading.model);
  return reading;
}

std::string Text(std::string_view text) { return std::string(text); }

TEST(ReadResultLogTest, HeaderKeys) {
  struct Case {
    std::string line;
    // A pointer to member lets one loop check different header fields; it fits only those that are
    // char arrays of TEXT_SIZE.
    char (SessionHeader::*field)[TEXT_SIZE];
    std::string expected;
  };
  // A line is handed over in pieces of at most 127 bytes, so "Game=" leaves 122 for its value. A
  // value ends at a second "=", which makes "A=B" an "A". The date ends at a space, so without a
  // time behind it the line end stays. The track runs from the last backslash to the first "."
  // after it: "Spa.2004\Spa.Short.TRK" gives "Spa".
  const Case cases[] = {
      {"Game=GTR\n", &SessionHeader::gameName, "GTR\n"},
      {"Game=GT Legends\r\n", &SessionHeader::gameName, "GT Legends\n"},
      {"  xGame=GTR\n", &SessionHeader::gameName, "GTR\n"},  // a key anywhere in the line
      {"Game=A=B\n", &SessionHeader::gameName, "A"},
      {"Game=" + std::string(200, 'g') + "\n", &SessionHeader::gameName,
       std::string(122, 'g')},                          // the line's first piece
      {"Game=\0GTR\n"s, &SessionHeader::gameName, ""},  // no value before the NUL
      {"Version=1.100\n", &SessionHeader::gameVersion, "1.100\n"},
      {"TimeString=2006/11/04 14:33:00\n", &SessionHeader::sessionDate, "2006/11/04"},
      {"TimeString=  2006/11/04  14:33:00\n", &SessionHeader::sessionDate, "2006/11/04"},
      {"TimeString=2006/11/04\n", &SessionHeader::sessionDate, "2006/11/04\n"},
      {"Scene=GAMEDATA\\LOCATIONS\\Monza\\Monza.TRK\n", &SessionHeader::trackName, "Monza"},
      {"Scene=GAMEDATA\\LOCATIONS\\Monza\\Monza\n", &SessionHeader::trackName, "Monza\n"},
      {"Scene=GAMEDATA\\LOCATIONS\\Spa.2004\\Spa.Short.TRK\n", &SessionHeader::trackName, "Spa"},
      {"Scene=Monza.TRK\n", &SessionHeader::trackName, "Monza"},  // no backslash
      {"Scene=Monza\n", &SessionHeader::trackName, "Monza\n"},
      {"\\Scene=Monza.TRK\n", &SessionHeader::trackName, "Monza"},
  };
  for (const Case& c : cases) {
    // A second "Scene=" after the case's own line is a slot line and changes nothing.
    const Reading r = Read("[Header]\n" + c.line + "\nScene=X\\Other.TRK\n[Slot0]\n[END]\n");
    EXPECT_EQ(FieldText(r.model->header.*c.field), c.expected) << '"' << c.line << '"';
    // For a case without a scene line of its own, the added "Scene=" is what ends the header.
    // Without it "[Slot0]" and "[END]" would be passed over and the log not accepted.
    EXPECT_EQ(r.Accept(), Acceptance::Accepted) << '"' << c.line << '"';
  }
}

TEST(ReadResultLogTest, SlotKeys) {
  struct Case {
    std::string line;
    // A plain function pointer is enough, since the lambdas below capture nothing.
    std::string (*read)(const SlotRecord&);
    std::string expected;
  };
  const auto driver = [](const SlotRecord& r) { return Text(FieldText(r.driverName)); };
  const auto vehicle = [](const SlotRecord& r) { return Text(FieldText(r.vehicleName)); };
  const auto qualTime = [](const SlotRecord& r) { return Text(FieldText(r.qualTime)); };
  const auto raceTime = [](const SlotRecord& r) { return Text(FieldText(r.raceTime)); };
  const auto laps = [](const SlotRecord& r) { return std::to_string(r.lapsCompleted); };
  const auto reason = [](const SlotRecord& r) { return std::to_string(r.reasonCode); };
  // Joins text, lap number and first cell into one string, so a single comparison shows that a
  // line changed all three or none.
  const auto best = [](const SlotRecord& r) {
    return Text(FieldText(r.bestLap)) + "#" + std::to_string(r.bestLapNumber) +
           " cell0=" + Text(LapCell(r, 0));
  };
  // A key is found anywhere, but its value follows the first "=", so "Team=Driver=X" gives
  // "Driver". "Reason=" is split at any of its characters: two leading spaces become the first
  // field and read as 0. After 127 dashes "Laps=7" opens the second piece and counts; after 124
  // the first piece ends in "Lap" and neither holds the key. "BestLap=" also contains "Lap=" and
  // has to be tested before it. A RaceTime is cut to 15 characters.
  const Case cases[] = {
      {"Driver=Hans Meier\n", driver, "Hans Meier\n"},
      {"Driver=Hans Meier\r\n", driver, "Hans Meier\n"},
      {"Driver=A=B\n", driver, "A"},
      {"Driver=\n", driver, "\n"},
      {"Team=Driver=X\n", driver, "Driver"},
      {"Driver=Laps=5\n", laps, "0"},  // "Driver=" is tested first
      {"Driver=" + std::string(150, 'd') + "\n", driver, std::string(120, 'd')},
      {"Driver=Ab\0cd\n"s, driver, "Ab"},  // a NUL ends the line's text
      {"Vehicle=Ferrari 550 Maranello\n", vehicle, "Ferrari 550 Maranello\n"},
      {"QualTime=1:48.123\n", qualTime, "1:48.123\n"},
      {"RaceTime=0:45:12.345\r\n", raceTime, "0:45:12.345\n"},
      {"RaceTime=DNF\n", raceTime, "DNF\n"},
      {"RaceTime=1:00:45:12.345678\n", raceTime, "1:00:45:12.3456"},
      {"RaceTime=\0DQ\n"s, raceTime, ""},
      {"Reason=3\n", reason, "3"},
      {"Reason=-2\n", reason, "-2"},
      {"  Reason=3\n", reason, "0"},
      {"Reason=\0 7\n"s, reason, "0"},
      {"Laps=12\n", laps, "12"},
      {"Laps=12]x\n", laps, "12"},
      {"Laps=99999999999\n", laps, "2147483647"},
      {std::string(127, '-') + "Laps=7\n", laps, "7"},  // every piece is tested for keys
      {std::string(124, '-') + "Laps=7\n", laps, "0"},  // a key cut between two pieces
      {"BestLap=1:20.000\n", best, "--#0 cell0="},
      {"Lap=(0, -1.000, 1:48.123)\n", best, " 1:48.123#1 cell0= 1:48.123"},
      {"Lap=(0,1,1:30.000) RaceTime=DQ\n", raceTime, "DNF"},  // "Lap=" is tested first
  };
  for (const Case& c : cases) {
    const Reading r = Read(Race("[Slot003]\n" + c.line + "\n"));
    ASSERT_EQ(r.SlotCount(), 1) << '"' << c.line << '"';
    EXPECT_EQ(c.read(r.Record(0)), c.expected) << '"' << c.line << '"';
  }
}

TEST(ReadResultLogTest, LapLines) {
  struct Case {
    std::string line;
    int cell;  // -1: no cell holds the lap
    std::string cellText;
    std::string bestLap;
    int32_t bestLapNumber;
  };
  // A cell keeps nine characters and bestLap ten, hence "12:34:56." beside "12:34:56.78". Cell 255
  // is the last one; lap 256 has no cell but can still be the best lap. The number stored is the
  // lap plus one, except that a lap read as INT32_MAX stays so, as adding one would overflow. A
  // negative lap, or a line with a field missing, changes nothing.
  const Case cases[] = {
      {"Lap=(3,1,1:23.456)\n", 3, "1:23.456", "1:23.456", 4},
      {"Lap=(3,1,1:23.456\n", 3, "1:23.456\n", "1:23.456\n", 4},
      {"Lap=(2,1,12:34:56.789)\n", 2, "12:34:56.", "12:34:56.78", 3},
      {"Lap=(255,1,1:23.456)\n", 255, "1:23.456", "1:23.456", 256},
      {"Lap=(256,1,1:23.456)\n", -1, "", "1:23.456", 257},
      {"Lap=(99999999999,1,1:23.456)\n", -1, "", "1:23.456", INT32_MAX},
      {"Lap=(-1,1,1:23.456)\n", -1, "", "--", 0},
      {"Lap=(1,1)\n", -1, "", "--", 0},
      {"Lap=\n", -1, "", "--", 0},
      {"Lap=(5,\0,1:00.000)\n"s, -1, "", "--", 0},
  };
  for (const Case& c : cases) {
    const Reading r = Read(Race("[Slot1]\n" + c.line + "\n"));
    const SlotRecord& record = r.Record(0);
    // Goes through all cells, not just the expected one, so a time written to a neighbouring cell
    // shows up as well.
    for (int lap = 0; lap < LAP_CELLS; ++lap) {
      EXPECT_EQ(Text(LapCell(record, lap)), lap == c.cell ? c.cellText : "")
          << '"' << c.line << "\" cell " << lap;
    }
    EXPECT_EQ(Text(FieldText(record.bestLap)), c.bestLap) << '"' << c.line << '"';
    EXPECT_EQ(record.bestLapNumber, c.bestLapNumber) << '"' << c.line << '"';
  }
}

// A line that starts with its "Lap=(" is read on a shorter path than one with the
// key further in; both must store the same.
// `record` with the bytes past each lap cell's text cleared: no part of it.
SlotRecord WithBareLapCells(const SlotRecord& record) {
  SlotRecord bare = record;
  // The bytes behind a cell's text may differ with what followed the time in the line, and a byte
  // comparison would trip over them. An empty cell has size 0 and is cleared whole.
  for (LapCellText& cell : bare.lapTimes) {
    std::memset(cell.bytes + cell.size, 0, LAP_CELL_SIZE - cell.size);
  }
  return bare;
}

TEST(ReadResultLogTest, LapLinesReadAlikeWhereverTheirKeyStands) {
  // Besides doubled, absent and trailing separators, some lines carry a second key. "[Slot2]" and
  // "Driver=" are tested before "Lap=", so the shorter path must not take such a line as a plain
  // lap; "[END]" is tested after it, so there the lap counts. The nines overrun a piece: 118 of
  // them fit in the first one, 117 with the space in front, far more than a cell keeps.
  const std::string lines[] = {
      "Lap=(3, 1.000, 1:23.456)\n",
      "Lap=(3,1,1:23.456\n",
      "Lap=((3,,1,,1:23.456))\n",
      "Lap=(,3,1, 1:23.456)\n",
      "Lap=(3,1)\n",
      "Lap=(3,1,)\n",
      "Lap=(3\n",
      "Lap=(\n",
      "Lap=( 7 , x , DNF )\n",
      "Lap=(2,1,12:34:56.789)\n",
      "Lap=(300,1,1:23.456)\n",
      "Lap=(-2,1,1:23.456)\n",
      "Lap=(1,1,1:23.456) Driver=Bob\n",
      "Lap=(1,1,[Slot2])\n",
      "Lap=(1,1,1:23.456) [END]\n",
      "Lap=(1,1,1:2\0x)\n"s,
      "Lap=(1,1," + std::string(150, '9') + ")\n",
  };
  for (const std::string& line : lines) {
    // Lap 0 is there so that the line under test competes with a real best lap and not just with
    // "--".
    const std::string slot = "[Slot1]\nLap=(0, -1.000, 1:50.000)\n";
    const Reading atStart = Read(Race(slot + line));
    // One space is enough to move the key off the start of the line and send it through the
    // general key search.
    const Reading further = Read(Race(slot + " " + line));
    // The "[Slot2]" line opens a second record, so the counts have to agree before records are
    // compared by index.
    ASSERT_EQ(atStart.SlotCount(), further.SlotCount()) << line;
    EXPECT_EQ(atStart.result.state, further.result.state) << line;
    for (int i = 0; i < atStart.SlotCount(); ++i) {
      const SlotRecord first = WithBareLapCells(atStart.Record(i));
      const SlotRecord second = WithBareLapCells(further.Record(i));
      // Compares whole records, so a name, best lap or count changed on only one of the paths is
      // found too.
      EXPECT_EQ(std::memcmp(&first, &second, sizeof(SlotRecord)), 0)
          << '"' << line << "\" record " << i;
    }
  }
}

// Only a smaller key replaces the best lap. Lap 2 equals lap 1, and lap 4 is the same time written
// with hours, so lap 1 stays and its number is 2. With "<=" lap 4 would win and the number would
// be 5. The log's own "BestLap=1:40.000" isn't used.
TEST(ReadResultLogTest, TheEarliestOfEqualBestLapsStays) {
  const Reading r =
      Read(Race("[Slot1]\n"
                "Lap=(0, -1.000, 1:50.000)\n"
                "Lap=(1, 1.000, 1:48.500)\n"
                "BestLap=1:40.000\n"
                "Lap=(3, 1.000, 1:49.000)\n"
                "Lap=(2, 1.000, 1:48.500)\n"
                "Lap=(4, 1.000, 0:01:48.500)\n"));
  EXPECT_EQ(FieldText(r.Record(0).bestLap), " 1:48.500");
  EXPECT_EQ(r.Record(0).bestLapNumber, 2);
  // Lap 3 stands before lap 2 in the log; the cell follows the number in the line, not the order
  // of the lines.
  EXPECT_EQ(LapCell(r.Record(0), 2), " 1:48.500");
  EXPECT_EQ(LapCell(r.Record(0), 3), " 1:49.000");
}

// "[Slot01]" and "[Slot1]" carry the same number, so the third section repeats a driver who has 5
// laps and is passed over.
TEST(ReadResultLogTest, RepeatedSlotWithLapsIsIgnoredWhole) {
  const Reading r =
      Read(Race("[Slot1]\nDriver=A\nLaps=5\n"
                "[Slot2]\nDriver=B\nLaps=3\n"
                "[Slot01]\nDriver=C\nQualTime=1:40.000\nLaps=9\nLap=(0,1,1:40.000)\n"));
  ASSERT_EQ(r.SlotCount(), 2);
  EXPECT_EQ(FieldText(r.Record(0).driverName), "A\n");
  EXPECT_EQ(r.Record(0).lapsCompleted, 5);
  EXPECT_EQ(LapCell(r.Record(0), 0), "");
  // Slot 2 is still the current record while the repetition is skipped. Only the skip flag keeps
  // driver C's lines out of it.
  EXPECT_EQ(FieldText(r.Record(1).driverName), "B\n");
  EXPECT_EQ(r.model->header.maxLaps, 5);
  // The only "QualTime=" stands in the skipped section, so the log counts as having none.
  EXPECT_FALSE(r.result.qualTimeSeen);
}

// Whether a section has laps is judged by its "Laps=" value alone. Slot 7 has a lap line but no
// "Laps=", so lapsCompleted is 0 and the later section replaces it.
TEST(ReadResultLogTest, RepeatedSlotWithoutLapsIsReplacedInPlace) {
  const Reading r =
      Read(Race("[Slot7]\nDriver=A\nVehicle=Car A\nQualTime=1:50.000\nLap=(0,1,1:50.000)\n"
                "[Slot2]\nDriver=B\nLaps=3\n"
                "[Slot07]\nDriver=C\nLaps=4\n"));
  ASSERT_EQ(r.SlotCount(), 2);
  const SlotRecord& replaced = r.Record(0);
  EXPECT_EQ(replaced.slotId, 7);
  // The replacement reuses the index, so the driver keeps the place of the first section, ahead of
  // slot 2.
  EXPECT_EQ(replaced.entryOrder, 0);
  EXPECT_EQ(FieldText(replaced.driverName), "C\n");
  EXPECT_EQ(FieldText(replaced.vehicleName), "");
  EXPECT_EQ(FieldText(replaced.qualTime), "--");
  EXPECT_EQ(LapCell(replaced, 0), "");
  // The best lap's key is reset along with its text; a key left at 1:50.000 would keep slower laps
  // of the new section from being stored.
  EXPECT_EQ(FieldText(replaced.bestLap), "--");
  EXPECT_EQ(replaced.lapsCompleted, 4);
  EXPECT_EQ(FieldText(r.Record(1).driverName), "B\n");
  EXPECT_TRUE(r.result.qualTimeSeen);  // taken, though its record was replaced later
}

// "[END]" has to be recognised in a skipped section too. Otherwise the reader would go on to slot
// 3 and finish without reaching the Ended state.
TEST(ReadResultLogTest, EndWhileSkippingARepeatedSlotEndsTheSection) {
  const Reading r = Read(HEADER +
                         "[Slot1]\nDriver=A\nLaps=5\n"
                         "[Slot1]\nDriver=B\nLaps=9\n[END]\n"
                         "[Slot3]\nDriver=C\nLaps=7\n");
  EXPECT_EQ(r.result.state, ReaderState::Ended);
  EXPECT_EQ(r.Accept(), Acceptance::Accepted);
  EXPECT_EQ(r.SlotCount(), 1);
  EXPECT_EQ(r.model->header.maxLaps, 5);
}

// With no current record the values for a record are dropped, but what belongs to the whole log is
// still taken: the qualifying flag and the largest lap count.
TEST(ReadResultLogTest, LinesBeforeTheFirstSlotStoreNothing) {
  Reading r;
  r.model->slots.records[0].lapsCompleted = 77;  // left from an earlier conversion
  StoreText(r.model->slots.records[0].driverName, "Old");
  r.result = ReadResultLogBytes(HEADER +
                                    "Driver=Early\nQualTime=1:00.000\nLaps=9\n"
                                    "Lap=(0,1,1:00.000)\nRaceTime=DQ\nReason=2\n"
                                    "[END]\n[Slot1]\nDriver=Late\n",
                                *r.model);
  EXPECT_EQ(r.result.state, ReaderState::Ended);
  EXPECT_TRUE(r.result.qualTimeSeen);
  EXPECT_EQ(r.model->header.maxLaps, 9);
  EXPECT_EQ(r.SlotCount(), 0);
  // The log ended properly, so it passes the first test and fails on the empty table; "[Slot1]"
  // comes after the end.
  EXPECT_EQ(r.Accept(), Acceptance::NoDriverTimes);
  // A reading sets slotCount to 0 and leaves the records as they are. They are cleared one by one
  // when a section starts in them.
  EXPECT_EQ(FieldText(r.Record(0).driverName), "Old");
  EXPECT_EQ(r.Record(0).lapsCompleted, 77);
}

TEST(ReadResultLogTest, MaxLapsIsTheLargestLapCountAndNeverFalls) {
  const Reading r = Read(Race("[Slot1]\nLaps=4\n[Slot2]\nLaps=11\n[Slot3]\nLaps=-20\n"));
  EXPECT_EQ(r.model->header.maxLaps, 11);
  EXPECT_EQ(r.Record(2).lapsCompleted, -20);
  // "[Header]" sets maxLaps to 0 and only a larger count raises it, so a negative one leaves it
  // there, though the record itself keeps -3.
  EXPECT_EQ(Read(Race("[Slot1]\nLaps=-3\n")).model->header.maxLaps, 0);
}

TEST(ReadResultLogTest, AcceptanceRule) {
  struct Case {
    std::string name;
    std::string bytes;
    ReaderState state;
    Acceptance acceptance;
  };
  std::string fiftyOne;
  // Slots 0 to 49 fill the table; slot 50 is the one that sets tooManyDrivers.
  for (int slot = 0; slot < 51; ++slot) fiftyOne += "[Slot" + std::to_string(slot) + "]\n";
  // The checks run in order: end reached, at least one slot, not too many. That is why 51 drivers
  // without an "[END]" give NotResultLog. Without "Scene=" the reader stays in the header, where
  // "[END]" means nothing. A single slot without laps is enough to be accepted.
  const Case cases[] = {
      {"empty", "", ReaderState::SeekHeader, Acceptance::NotResultLog},
      {"no header", "Game=GTR\n[Slot1]\n[END]\n", ReaderState::SeekHeader,
       Acceptance::NotResultLog},
      {"no scene", "[Header]\nGame=GTR\n[Slot1]\nLaps=3\n[END]\n", ReaderState::InHeader,
       Acceptance::NotResultLog},
      {"no end", HEADER + "[Slot1]\nLaps=3\n", ReaderState::InSlots, Acceptance::NotResultLog},
      {"no slot", HEADER + "[END]\n", ReaderState::Ended, Acceptance::NoDriverTimes},
      {"one slot", Race("[Slot1]\n"), ReaderState::Ended, Acceptance::Accepted},
      {"keys cut by NUL", "[Hea\0der]\n"s + "[Slot1]\n[END]\n", ReaderState::SeekHeader,
       Acceptance::NotResultLog},
      {"51 drivers", Race(fiftyOne), ReaderState::Ended, Acceptance::TooManyDrivers},
      {"51 drivers, no end", HEADER + fiftyOne, ReaderState::InSlots, Acceptance::NotResultLog},
  };
  for (const Case& c : cases) {
    const Reading r = Read(c.bytes);
    // True even for empty bytes: `opened` tells only that there was something to read from, not
    // that it was a result log.
    EXPECT_TRUE(r.result.opened) << c.name;
    EXPECT_EQ(r.result.state, c.state) << c.name;
    EXPECT_EQ(r.Accept(), c.acceptance) << c.name;
  }
}

TEST(ReadResultLogTest, MoreThanFiftyDriversFillTheTableAndNoMore) {
  std::string slots;
  // Sixty sections, 100 to 159. Each lap count equals the slot number, so maxLaps reveals the
  // highest section that was taken.
  for (int slot = 100; slot < 160; ++slot) {
    slots += "[Slot" + std::to_string(slot) + "]\nDriver=D" + std::to_string(slot) +
             "\nLaps=" + std::to_string(slot) + "\nLap=(300,1,1:00.000)\n";
  }
  // Slot 100 is looked up before the table is found full, and since it has laps this section is
  // skipped and "D100" stays.
  slots += "[Slot100]\nDriver=Again\n";  // a repetition is still recognised
  const Reading r = Read(Race(slots));
  EXPECT_TRUE(r.result.tooManyDrivers);
  EXPECT_EQ(r.Accept(), Acceptance::TooManyDrivers);
  ASSERT_EQ(r.SlotCount(), SLOT_CAPACITY);
  EXPECT_EQ(r.Record(49).slotId, 149);
  EXPECT_EQ(FieldText(r.Record(49).driverName), "D149\n");
  EXPECT_EQ(FieldText(r.Record(0).driverName), "D100\n");
  EXPECT_EQ(r.model->header.maxLaps, 149);  // skipped sections raise nothing
}

TEST(ReadResultLogTest, NothingAfterTheEndCounts) {
  const Reading r = Read(Race("[Slot1]\nDriver=A\nLaps=2\n") +
                         "[Header]\nGame=Other\nScene=X\\Y.TRK\n[Slot2]\nDriver=B\nLaps=9\n");
  EXPECT_EQ(r.SlotCount(), 1);
  EXPECT_EQ(FieldText(r.model->header.gameName), "GTR\n");
  EXPECT_EQ(r.model->header.maxLaps, 2);
}

// In the slot section these keys are not acted on, not even "[Header]", which would otherwise
// empty the header.
TEST(ReadResultLogTest, HeaderKeysInTheSlotSectionAreNotHeaderKeys) {
  const Reading r = Read(Race("Game=Other\n[Slot1]\nVersion=9\n[Header]\nScene=A\\B.TRK\n"));
  EXPECT_EQ(FieldText(r.model->header.gameName), "GTR\n");
  EXPECT_EQ(FieldText(r.model->header.gameVersion), "1.100\n");
  EXPECT_EQ(FieldText(r.model->header.trackName), "Monza");
  // Read as a header key, the second "Scene=" would have set slotCount back to 0 and lost slot 1.
  EXPECT_EQ(r.SlotCount(), 1);
}

// Until "[Header]" is met, the header of the model passed in stays untouched, even by a "Game="
// line.
TEST(ReadResultLogTest, OnlyTheHeaderLineEmptiesTheHeader) {
  Reading r;
  StoreText(r.model->header.gameName, "GTR\n");
  r.model->header.maxLaps = 12;
  r.result = ReadResultLogBytes("Game=Other\n", *r.model);
  EXPECT_EQ(FieldText(r.model->header.gameName), "GTR\n");
  EXPECT_EQ(r.model->header.maxLaps, 12);

  r.result = ReadResultLogBytes("[Header]\nVersion=2\n", *r.model);
  // The second log has no "Game=", so the old name would still be here if "[Header]" had not
  // emptied it.
  EXPECT_EQ(FieldText(r.model->header.gameName), "");
  EXPECT_EQ(FieldText(r.model->header.gameVersion), "2\n");
  EXPECT_EQ(r.model->header.maxLaps, 0);
}

TEST(ReadResultLogTest, EachReadingStartsWithAnEmptyTable) {
  Reading r;
  r.result = ReadResultLogBytes(Race("[Slot1]\n[Slot2]\n[Slot3]\n"), *r.model);
  ASSERT_EQ(r.SlotCount(), 3);
  r.result = ReadResultLogBytes(Race("[Slot9]\nLaps=1\n"), *r.model);
  ASSERT_EQ(r.SlotCount(), 1);
  EXPECT_EQ(r.Record(0).slotId, 9);
  // Only slot sections of this reading count as repetitions.
  r.result = ReadResultLogBytes(Race("[Slot5]\nLaps=1\n[Slot9]\nLaps=1\n"), *r.model);
  // Record 0 held slot 9 from the reading before, but the search for repetitions stops at
  // slotCount, which starts from 0 again. Slot 5 takes record 0 and slot 9 becomes a new record.
  EXPECT_EQ(r.SlotCount(), 2);
}

TEST(ReadResultLogTest, UnopenableFileChangesNothing) {
  Reading r;
  // A reading of no bytes at all would set this count to 0; a null log returns before the model is
  // touched.
  r.model->slots.slotCount = 4;
  StoreText(r.model->header.trackName, "Monza");
  const ReadResult result = ReadResultLog(nullptr, *r.model);
  EXPECT_FALSE(result.opened);
  EXPECT_EQ(r.SlotCount(), 4);
  EXPECT_EQ(FieldText(r.model->header.trackName), "Monza");
}

}  // namespace
}  // namespace pitboard
