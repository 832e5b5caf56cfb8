/*
 * Runs the import on race logs held in memory with a scripted host, through a table of cases. In
 * each case the race log fills a model, the import works on that model's header and slots, and
 * then the host's record and the slots' qualifying times are compared. The record shows how far
 * the import came, the times whether it changed anything.
 */
#include "app/qualifying_import.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/scripted_host.h"
#include "app/test_folder.h"
#include "app/test_logs.h"
#include "model/result_log_reader.h"

namespace pitboard {
namespace {

const std::wstring OPEN = L"open Select Qualify Log File";

struct ImportCase {
  const char* name;
  std::string raceLog;
  int questionAnswer;
  std::optional<std::string> qualifyingLog;  // none: the chooser is cancelled
  // When false, the chooser still picks a path, but no file is there to open.
  bool qualifyingLogExists;
  // Stays empty when the import isn't even offered.
  std::vector<std::wstring> record;
  std::vector<std::string> qualTimes;  // Bert's, Anna's
};

TEST(QualifyingImportTest, OfferQuestionChooserAndChecks) {
  // The times of slots whose log had no QualTime key. A time taken from a log keeps its line end,
  // so "--\n" was read while "--" was not.
  const std::vector<std::string> none = {"--", "--"};
  std::string oneMarker = RaceLog(false);
  // Puts a key without a time before the first Laps=3. Its case expects no question, so the key's
  // presence counts, not its value.
  oneMarker.insert(oneMarker.find("Laps=3"), "QualTime=--\r\n");
  const ImportCase cases[] = {
      {"GT Legends log", RaceLog(false, "GT Legends"), ANSWER_OK, QualifyingLog(), true, {}, none},
      {"GTR log with qualifying times",
       RaceLog(true),
       ANSWER_OK,
       QualifyingLog(),
       true,
       {},
       {"1:48.000\n", "1:49.000\n"}},
      {"GTR log with one QualTime=--",
       oneMarker,
       ANSWER_OK,
       QualifyingLog(),
       true,
       {},
       {"--", "--\n"}},
      {"question cancelled",
       RaceLog(false),
       ANSWER_CANCEL,
       QualifyingLog(),
       true,
       {QuestionBox()},
       none},
      {"chooser cancelled",
       RaceLog(false),
       ANSWER_OK,
       std::nullopt,
       true,
       {QuestionBox(), OPEN},
       none},
      {"unreadable file",
       RaceLog(false),
       ANSWER_OK,
       QualifyingLog(),
       false,
       {QuestionBox(), OPEN},
       none},
      {"other game",
       RaceLog(false),
       ANSWER_OK,
       "[Header]\nGame=GT Legends\n",
       true,
       {QuestionBox(), OPEN, ErrorBox(L"This file isn't same GTR/GTL Log File.")},
       none},
      {"other version",
       RaceLog(false),
       ANSWER_OK,
       QualifyingLog("1.200"),
       true,
       {QuestionBox(), OPEN, ErrorBox(L"This file isn't same version.")},
       none},
      {"other track",
       RaceLog(false),
       ANSWER_OK,
       "[Header]\nGame=GTR\nScene=X\\Spa.TRK\n[Slot000]\nBestLap=1:40.000\n",
       true,
       {QuestionBox(), OPEN, ErrorBox(L"This file isn't same track.")},
       none},
      {"imported",
       RaceLog(false),
       ANSWER_OK,
       QualifyingLog(),
       true,
       {QuestionBox(), OPEN},
       {"1:48.400\n", "1:47.900\n"}},
  };
  for (const ImportCase& c : cases) {
    TestFolder folder;
    // A new model for each case keeps times from carrying over from the case before.
    auto model = std::make_unique<ResultModel>();
    const ReadResult reading = ReadResultLogBytes(c.raceLog, *model);
    ScriptedHost host;
    host.questionAnswer = c.questionAnswer;
    // Without a log the host's path stays unset, and its open chooser returns false as a cancelled
    // one does.
    if (c.qualifyingLog) {
      host.qualifyingLog = c.qualifyingLogExists ? folder.Write("qual.txt", *c.qualifyingLog)
                                                 : folder.WidePath("missing.txt");
    }

    ImportQualifyingLog(host, model->header, model->slots, reading.qualTimeSeen);

    EXPECT_EQ(host.record, c.record) << c.name;
    std::vector<std::string> qualTimes;
    for (int i = 0; i < model->slots.slotCount; ++i) {
      qualTimes.emplace_back(FieldText(model->slots.records[i].qualTime));
    }
    EXPECT_EQ(qualTimes, c.qualTimes) << c.name;
  }
}

}  // namespace
}  // namespace pitboard
