/*
 * Runs whole conversions against real files in a test folder, with a scripted host answering the
 * dialogs and recording what was shown. Most tests write a log, set the host's answers, convert,
 * and then compare the outcome, the host's record, the folder's contents and often the page's
 * bytes. The expected page comes from the same reader and writers, called directly, so these tests
 * cover the steps between them and not the page's layout. One model serves all conversions of a
 * test, so data left over from an earlier one would show.
 */
#include "app/conversion.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/scripted_host.h"
#include "app/test_folder.h"
#include "app/test_logs.h"
#include "model/result_log_reader.h"
#include "report/page_writer.h"
#include "report/results_page.h"

namespace pitboard {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Names = std::set<std::string>;

// What the host's record holds for the save chooser: "save " and the name proposed for the sample
// race log.
const std::wstring PROPOSED = L"save 20070123_Monza_2003.html";

// The page the writers make of `log`, with `qualTimes` (by record, in reading
// order) put in as an import would.
std::string ExpectedPage(const std::string& log, std::vector<std::string> qualTimes = {}) {
  auto model = std::make_unique<ResultModel>();
  ReadResultLogBytes(log, *model);
  for (std::size_t i = 0; i < qualTimes.size(); ++i) {
    // Done before the page is written, because writing it reorders the records and the index would
    // then hit another driver.
    StoreText(model->slots.records[i].qualTime, qualTimes[i]);
  }
  PageWriter page;
  WriteResultsPage(page, *model);
  return std::string(page.page());
}

// Reads just the first slotCount records; those beyond aren't part of the log.
std::vector<int> SlotIds(const SlotTable& table) {
  std::vector<int> ids;
  for (int i = 0; i < table.slotCount; ++i) ids.push_back(table.records[i].slotId);
  return ids;
}
std::vector<int> EntryOrders(const SlotTable& table) {
  std::vector<int> orders;
  for (int i = 0; i < table.slotCount; ++i) orders.push_back(table.records[i].entryOrder);
  return orders;
}

// Without a pagePath set on the host the save chooser counts as cancelled, so tests that want a
// page set it first.
class ConversionTest : public testing::Test {
 protected:
  ConversionOutcome Convert(const std::wstring& logPath) {
    return RunConversion(host_, logPath, *model_);
  }

  TestFolder folder_;
  ScriptedHost host_;
  std::unique_ptr<ResultModel> model_ = std::make_unique<ResultModel>();
};

TEST_F(ConversionTest, LogThatCantBeOpenedEndsSilentlyAndChangesNothing) {
  // A successful conversion first fills the model and the folder, so that a later change to either
  // can be noticed.
  host_.pagePath = folder_.WidePath("page.html");
  ASSERT_EQ(Convert(folder_.Write("race.txt", RaceLog(true))), ConversionOutcome::PageWritten);
  host_.record.clear();
  const auto before = std::make_unique<ResultModel>(*model_);

  for (const std::wstring& path : {std::wstring(), folder_.WidePath("missing.txt")}) {
    EXPECT_EQ(Convert(path), ConversionOutcome::LogNotOpened) << path;
  }
  EXPECT_THAT(host_.record, IsEmpty());
  // Compares the raw bytes, so a change to any field counts, even one no page shows.
  EXPECT_EQ(std::memcmp(before.get(), model_.get(), sizeof(ResultModel)), 0);
  EXPECT_EQ(folder_.Contents(), (Names{"race.txt", "page.html"}));
}

TEST_F(ConversionTest, RejectedLogShowsOneErrorBoxAndNothingElse) {
  std::string manyDrivers = "[Header]\nScene=X\\Monza.TRK\n";
  // Slots 0 to 50 make 51 drivers, one more than the 50 allowed; the Scene line and the laps keep
  // the other rejections from applying.
  for (int slot = 0; slot < 51; ++slot) {
    manyDrivers += "[Slot" + std::to_string(slot) + "]\nDriver=D\nLaps=1\n";
  }
  manyDrivers += "[END]\n";
  struct Case {
    std::string log;
    std::wstring message;
  };
  // From no content to too much: an empty file, text without sections, a header lacking its Scene
  // line, a track without any driver, and too many drivers.
  const Case cases[] = {
      {"", L"This file isn't GTR/GTL Log File."},
      {"Just some notes.\r\n", L"This file isn't GTR/GTL Log File."},
      {"[Header]\nGame=GTR\nVersion=1.100\n[Slot000]\nLaps=1\n[END]\n",
       L"This file isn't GTR/GTL Log File."},
      {"[Header]\nGame=GTR\nScene=X\\Monza.TRK\n[END]\n",
       L"Drivers time don't exist in this file."},
      {manyDrivers, L"This file has more than 50 drivers."},
  };
  // A save path is ready, so a page written in spite of the rejection would turn up in the folder.
  host_.pagePath = folder_.WidePath("page.html");
  for (const Case& c : cases) {
    host_.record.clear();
    EXPECT_EQ(Convert(folder_.Write("log.txt", c.log)), ConversionOutcome::Rejected) << c.log;
    EXPECT_THAT(host_.record, ElementsAre(ErrorBox(c.message))) << c.log;
  }
  EXPECT_EQ(folder_.Contents(), Names{"log.txt"});
}

TEST_F(ConversionTest, CancelledSaveChooserEndsSilentlyWithoutPage) {
  EXPECT_EQ(Convert(folder_.Write("race.txt", RaceLog(true))), ConversionOutcome::Cancelled);
  // The proposed name is the only entry: this log brings its own qualifying times, so no import
  // question comes before it.
  EXPECT_THAT(host_.record, ElementsAre(PROPOSED));
  EXPECT_EQ(folder_.Contents(), Names{"race.txt"});
  // Filled, and still in reading order.
  EXPECT_EQ(SlotIds(model_->slots), (std::vector<int>{1, 0}));
  // Entry orders still count up from 0 as read; a written page would have changed them.
  EXPECT_EQ(EntryOrders(model_->slots), (std::vector<int>{0, 1}));
}

TEST_F(ConversionTest, PageIsWrittenOverAnOldOneAndCompletionShown) {
  // Old content of another kind, so that anything left of it in the new page breaks the comparison
  // below.
  folder_.Write("page.html", std::string(9000, 'x'));
  host_.pagePath = folder_.WidePath("page.html");

  EXPECT_EQ(Convert(folder_.Write("race.txt", RaceLog(true))), ConversionOutcome::PageWritten);

  EXPECT_THAT(host_.record, ElementsAre(PROPOSED, CompleteBox()));
  EXPECT_EQ(folder_.Read("page.html"), ExpectedPage(RaceLog(true)));
  EXPECT_THAT(folder_.Read("page.html"), testing::StartsWith("<HTML>\r\n<HEAD>\r\n"));
  EXPECT_EQ(folder_.Contents(), (Names{"race.txt", "page.html"}));
  // Race classification order, entryOrder holding the qualifying positions.
  EXPECT_EQ(SlotIds(model_->slots), (std::vector<int>{0, 1}));
  // By record: slot 0 qualified second and slot 1 first, the reverse of their race order.
  EXPECT_EQ(EntryOrders(model_->slots), (std::vector<int>{2, 1}));
}

TEST_F(ConversionTest, PageThatCantBeWrittenShowsErrorInsteadOfCompletion) {
  std::filesystem::create_directory(folder_.Path("taken"));
  folder_.Write("race.txt", RaceLog(true));
  // Two ways to fail: a folder that doesn't exist, and a name that a directory already holds.
  for (const std::string target : {"missing/page.html", "taken"}) {
    host_.record.clear();
    host_.pagePath = folder_.WidePath(target);
    EXPECT_EQ(Convert(folder_.WidePath("race.txt")), ConversionOutcome::PageNotWritten) << target;
    EXPECT_THAT(host_.record, ElementsAre(PROPOSED, ErrorBox(L"Can't write the export file.")))
        << target;
  }
  // Also shows that no temporary or partial file stays behind after either failure.
  EXPECT_EQ(folder_.Contents(), (Names{"race.txt", "taken"}));
  EXPECT_TRUE(std::filesystem::is_empty(folder_.Path("taken")));
}

// A page store that fails where it is told to, and records what it was asked.
struct FailingSink : PageSink {
  bool writeFails = false;
  bool commitFails = false;
  // Not owned, and must be set before the first call. Copies of the sink share it, so the test
  // sees what a copy was asked.
  std::vector<std::string>* calls = nullptr;

  bool Write(std::string_view) override {
    calls->push_back("write");
    return !writeFails;
  }
  bool Commit() override {
    calls->push_back("commit");
    return !commitFails;
  }
};

// Hands the conversion a copy of `sink`, as the caller takes ownership of the page store; set the
// flags and `calls` before converting.
class FailingStoreHost : public ScriptedHost {
 public:
  FailingSink sink;
  std::unique_ptr<PageSink> OpenPage(const std::wstring&) override {
    return std::make_unique<FailingSink>(sink);
  }
};

// A page that fails on its way out is never committed, and the user is told.
TEST_F(ConversionTest, PageStoreFailingShowsErrorAndNeverCommitsAPartialPage) {
  struct Case {
    bool writeFails;
    bool commitFails;
    std::vector<std::string> calls;
  };
  // A failed write must end the calls at once, and a failed commit must come after a single write
  // of the whole page.
  const Case cases[] = {
      {true, false, {"write"}},
      {false, true, {"write", "commit"}},
  };
  const std::wstring log = folder_.Write("race.txt", RaceLog(true));
  for (const Case& c : cases) {
    // A new host for each case starts with an empty record and unused flags.
    FailingStoreHost host;
    host.pagePath = folder_.WidePath("page.html");
    std::vector<std::string> calls;
    host.sink.writeFails = c.writeFails;
    host.sink.commitFails = c.commitFails;
    host.sink.calls = &calls;
    EXPECT_EQ(RunConversion(host, log, *model_), ConversionOutcome::PageNotWritten)
        << "write fails " << c.writeFails;
    EXPECT_EQ(calls, c.calls) << "write fails " << c.writeFails;
    EXPECT_THAT(host.record, ElementsAre(PROPOSED, ErrorBox(L"Can't write the export file.")))
        << "write fails " << c.writeFails;
  }
}

TEST_F(ConversionTest, SameLogTwiceGivesTheSamePage) {
  std::string bigger = RaceLog(true);
  // Swaps the five characters of "[END]" for a third driver and puts the end mark back after him.
  bigger.replace(bigger.find("[END]"), 5,
                 "[Slot002]\r\nDriver=Carl\r\nQualTime=1:40.000\r\nLaps=9\r\n"
                 "Lap=(8, 1.0, 1:30.000)\r\nRaceTime=0:15:00.000\r\n[END]");
  folder_.Write("race.txt", RaceLog(true));
  folder_.Write("bigger.txt", bigger);

  host_.pagePath = folder_.WidePath("first.html");
  ASSERT_EQ(Convert(folder_.WidePath("race.txt")), ConversionOutcome::PageWritten);
  // The log with three drivers goes in between, so a third record surviving in the model would
  // alter the second page of the smaller log.
  host_.pagePath = folder_.WidePath("bigger.html");
  ASSERT_EQ(Convert(folder_.WidePath("bigger.txt")), ConversionOutcome::PageWritten);
  host_.pagePath = folder_.WidePath("second.html");
  ASSERT_EQ(Convert(folder_.WidePath("race.txt")), ConversionOutcome::PageWritten);

  EXPECT_EQ(folder_.Read("first.html"), folder_.Read("second.html"));
  // Guards the check above: the logs must differ in their pages for equality to mean anything.
  EXPECT_NE(folder_.Read("first.html"), folder_.Read("bigger.html"));
}

TEST_F(ConversionTest, ImportedTimesReachThePage) {
  host_.questionAnswer = ANSWER_OK;
  host_.qualifyingLog = folder_.Write("qual.txt", QualifyingLog());
  host_.pagePath = folder_.WidePath("page.html");

  EXPECT_EQ(Convert(folder_.Write("race.txt", RaceLog(false))), ConversionOutcome::PageWritten);

  EXPECT_THAT(host_.record,
              ElementsAre(QuestionBox(), L"open Select Qualify Log File", PROPOSED, CompleteBox()));
  // Times are by record in reading order, the first read getting 1:48.400, and they keep the line
  // end they are stored with.
  EXPECT_EQ(folder_.Read("page.html"), ExpectedPage(RaceLog(false), {"1:48.400\n", "1:47.900\n"}));
}

TEST_F(ConversionTest, ImportMismatchIsReportedAndThePageStillWritten) {
  host_.questionAnswer = ANSWER_OK;
  // Only the version differs from the matching log of the test above, so that is what stops the
  // import.
  host_.qualifyingLog = folder_.Write("qual.txt", QualifyingLog("1.200"));
  host_.pagePath = folder_.WidePath("page.html");

  EXPECT_EQ(Convert(folder_.Write("race.txt", RaceLog(false))), ConversionOutcome::PageWritten);

  EXPECT_THAT(host_.record,
              ElementsAre(QuestionBox(), L"open Select Qualify Log File",
                          ErrorBox(L"This file isn't same version."), PROPOSED, CompleteBox()));
  // Equal to a page without any imported times: a refused log leaves none behind, not even some.
  EXPECT_EQ(folder_.Read("page.html"), ExpectedPage(RaceLog(false)));
}

}  // namespace
}  // namespace pitboard
