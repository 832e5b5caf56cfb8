/*
 * Reads example logs from the source tree with the real reader and checks the model they give. The
 * first test takes four logs through opening, acceptance and header fields, then reads the same
 * bytes from memory and demands an identical model. The second looks closely at single records of
 * one race, among them a lap without a time, a retirement and a disqualification.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "framework/files.h"
#include "framework/wide_text.h"
#include "model/result_log_reader.h"

namespace pitboard {
namespace {

std::string ExamplePath(const std::string& name) {
  return std::string(PITBOARD_SOURCE_DIR) + "/examples/" + name;
}

TEST(ExampleLogsTest, AreReadAndAccepted) {
  struct Case {
    std::string file;
    std::string game, version, date, track;
    int slotCount;
    int maxLaps;
    bool qualTimeSeen;
  };
  // Game and version are expected with their line end, date and track without it, since the text
  // is compared just as FieldText returns it.
  const Case cases[] = {
      {"gtr_race.txt", "GTR\n", "1.100\n", "2006/11/04", "Monza", 12, 10, true},
      {"gtr_race_noqual.txt", "GTR\n", "1.100\n", "2006/11/11", "Donington_GP", 10, 8, false},
      {"gtr_qualifying.txt", "GTR\n", "1.100\n", "2006/11/11", "Donington_GP", 10, 7, false},
      {"gtl_race.txt", "GT Legends\n", "1.1.0.0\n", "2005/10/22", "Spa_1966", 12, 6, true},
  };
  for (const Case& c : cases) {
    auto model = std::make_unique<ResultModel>();
    const std::unique_ptr<ReadableFile> file = OpenReadableFile(Utf8ToWide(ExamplePath(c.file)));
    const ReadResult result = ReadResultLog(file.get(), *model);
    // Ends the test here, since the checks below need a model that was read.
    ASSERT_TRUE(result.opened) << c.file;
    EXPECT_EQ(CheckAcceptance(result, model->slots), Acceptance::Accepted) << c.file;
    EXPECT_EQ(FieldText(model->header.gameName), c.game) << c.file;
    EXPECT_EQ(FieldText(model->header.gameVersion), c.version) << c.file;
    EXPECT_EQ(FieldText(model->header.sessionDate), c.date) << c.file;
    EXPECT_EQ(FieldText(model->header.trackName), c.track) << c.file;
    EXPECT_EQ(model->slots.slotCount, c.slotCount) << c.file;
    EXPECT_EQ(model->header.maxLaps, c.maxLaps) << c.file;
    EXPECT_EQ(result.qualTimeSeen, c.qualTimeSeen) << c.file;

    // The file, read in chunks, gives the model its bytes give.
    std::ifstream in(ExamplePath(c.file), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    auto fromBytes = std::make_unique<ResultModel>();
    ReadResultLogBytes(bytes, *fromBytes);
    // Compares the whole objects byte by byte, padding and unused room included, so both readings
    // must leave the same bytes even where no field shows them.
    EXPECT_EQ(std::memcmp(model.get(), fromBytes.get(), sizeof(ResultModel)), 0) << c.file;
  }
}

TEST(ExampleLogsTest, GtrRaceHoldsWhatItsSectionsSay) {
  auto model = std::make_unique<ResultModel>();
  // The temporary file object lives until the end of this statement, so it lasts for the whole
  // read.
  ReadResultLog(OpenReadableFile(Utf8ToWide(ExamplePath("gtr_race.txt"))).get(), *model);
  const SlotRecord* records = model->slots.records;

  EXPECT_EQ(records[0].slotId, 3);
  EXPECT_EQ(FieldText(records[0].driverName), "Marco Bellini\n");
  EXPECT_EQ(FieldText(records[0].vehicleName), "Ferrari 550 Maranello\n");
  EXPECT_EQ(FieldText(records[0].qualTime), "1:47.912\n");
  EXPECT_EQ(FieldText(records[0].raceTime), "0:18:16.919\n");
  EXPECT_EQ(FieldText(records[0].bestLap), " 1:48.057");
  EXPECT_EQ(records[0].bestLapNumber, 9);
  EXPECT_EQ(LapCell(records[0], 0), " 1:56.195");

  EXPECT_EQ(records[1].lapsCompleted, 10);  // lap 5 has no time
  EXPECT_NE(LapCell(records[1], 3), "");
  // Cells count from 0, so lap 5 is cell 4; its missing time doesn't lower the count of completed
  // laps.
  EXPECT_EQ(LapCell(records[1], 4), "");
  // This name is in a single-byte encoding, the next one in UTF-8; both are expected byte for
  // byte, with no conversion.
  EXPECT_EQ(FieldText(records[2].driverName), "\xD6rjan Lindqvist\n");
  EXPECT_EQ(FieldText(records[3].driverName), "J\xC3\xBCrgen Wei\xC3\x9F\n");
  EXPECT_EQ(FieldText(records[4].driverName), "[R&B] Tim (Rookie)\n");

  EXPECT_EQ(FieldText(records[8].raceTime), "DNF\n");
  EXPECT_EQ(records[8].reasonCode, 2);
  EXPECT_EQ(records[10].lapsCompleted, 0);
  EXPECT_EQ(FieldText(records[10].bestLap), "--");
  EXPECT_EQ(records[10].bestLapNumber, 0);
  EXPECT_EQ(FieldText(records[11].raceTime), "DQ\n");
  EXPECT_EQ(records[11].reasonCode, NO_REASON);
}

}  // namespace
}  // namespace pitboard
