#include "app/conversion.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "model/result_log_reader.h"
#include "report/page_in_memory.h"
#include "report/page_writer.h"
#include "report/results_page.h"
#include "support/scripted_host.h"
#include "support/test_folder.h"
#include "support/test_logs.h"
#include "support/test_support.h"

namespace pitboard {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Names = std::set<std::string>;

const std::wstring PROPOSED = L"save 20070123_Monza_2003.html";

// The page the writers make of `log`, with `qualTimes` (by record, in reading
// order) put in as an import would.
std::string ExpectedPage(const std::string& log, std::vector<std::string> qualTimes = {}) {
  auto model = std::make_unique<ResultModel>();
  ReadResultLogBytes(log, *model);
  for (std::size_t i = 0; i < qualTimes.size(); ++i) {
    StoreText(model->slots.records[i].qualTime, qualTimes[i]);
  }
  return WrittenPage([&](PageWriter& page) { WriteResultsPage(page, *model); });
}

std::vector<int> EntryOrders(const SlotTable& table) {
  std::vector<int> orders;
  for (int i = 0; i < table.slotCount; ++i) orders.push_back(table.records[i].entryOrder);
  return orders;
}

class ConversionTest : public testing::Test {
 protected:
  ConversionOutcome Convert(const std::wstring& logPath) {
    return RunConversion(m_host, logPath, *m_model);
  }

  TestFolder m_folder;
  ScriptedHost m_host;
  std::unique_ptr<ResultModel> m_model = std::make_unique<ResultModel>();
};

TEST_F(ConversionTest, LogThatCantBeOpenedEndsSilentlyAndChangesNothing) {
  m_host.pagePath = m_folder.WidePath("page.html");
  ASSERT_EQ(Convert(m_folder.Write("race.txt", RaceLog(true))), ConversionOutcome::PageWritten);
  m_host.record.clear();
  const auto before = std::make_unique<ResultModel>(*m_model);

  for (const std::wstring& path : {std::wstring(), m_folder.WidePath("missing.txt")}) {
    EXPECT_EQ(Convert(path), ConversionOutcome::LogNotOpened) << path;
  }
  EXPECT_THAT(m_host.record, IsEmpty());
  EXPECT_EQ(std::memcmp(before.get(), m_model.get(), sizeof(ResultModel)), 0);
  EXPECT_EQ(m_folder.Contents(), (Names{"race.txt", "page.html"}));
}

TEST_F(ConversionTest, RejectedLogShowsOneErrorBoxAndNothingElse) {
  std::string manyDrivers = "[Header]\nScene=X\\Monza.TRK\n";
  for (int slot = 0; slot < 51; ++slot) {
    manyDrivers += "[Slot" + std::to_string(slot) + "]\nDriver=D\nLaps=1\n";
  }
  manyDrivers += "[END]\n";
  struct Case {
    std::string log;
    std::wstring message;
  };
  const Case cases[] = {
      {"", L"This file isn't GTR/GTL Log File."},
      {"Just some notes.\r\n", L"This file isn't GTR/GTL Log File."},
      {"[Header]\nGame=GTR\nVersion=1.100\n[Slot000]\nLaps=1\n[END]\n",
       L"This file isn't GTR/GTL Log File."},
      {"[Header]\nGame=GTR\nScene=X\\Monza.TRK\n[END]\n",
       L"Drivers time don't exist in this file."},
      {manyDrivers, L"This file has more than 50 drivers."},
  };
  m_host.pagePath = m_folder.WidePath("page.html");
  for (const Case& c : cases) {
    m_host.record.clear();
    EXPECT_EQ(Convert(m_folder.Write("log.txt", c.log)), ConversionOutcome::Rejected) << c.log;
    EXPECT_THAT(m_host.record, ElementsAre(ErrorBox(c.message))) << c.log;
  }
  EXPECT_EQ(m_folder.Contents(), Names{"log.txt"});
}

TEST_F(ConversionTest, CancelledSaveChooserEndsSilentlyWithoutPage) {
  EXPECT_EQ(Convert(m_folder.Write("race.txt", RaceLog(true))), ConversionOutcome::Cancelled);
  EXPECT_THAT(m_host.record, ElementsAre(PROPOSED));
  EXPECT_EQ(m_folder.Contents(), Names{"race.txt"});
  // Filled, and still in reading order.
  EXPECT_EQ(SlotIds(m_model->slots), (std::vector<int>{1, 0}));
  EXPECT_EQ(EntryOrders(m_model->slots), (std::vector<int>{0, 1}));
}

TEST_F(ConversionTest, PageIsWrittenOverAnOldOneAndCompletionShown) {
  m_folder.Write("page.html", std::string(9000, 'x'));
  m_host.pagePath = m_folder.WidePath("page.html");

  EXPECT_EQ(Convert(m_folder.Write("race.txt", RaceLog(true))), ConversionOutcome::PageWritten);

  EXPECT_THAT(m_host.record, ElementsAre(PROPOSED, CompleteBox()));
  EXPECT_EQ(m_folder.Read("page.html"), ExpectedPage(RaceLog(true)));
  EXPECT_THAT(m_folder.Read("page.html"), testing::StartsWith("<HTML>\r\n<HEAD>\r\n"));
  EXPECT_EQ(m_folder.Contents(), (Names{"race.txt", "page.html"}));
  // Race classification order, entryOrder holding the qualifying positions.
  EXPECT_EQ(SlotIds(m_model->slots), (std::vector<int>{0, 1}));
  EXPECT_EQ(EntryOrders(m_model->slots), (std::vector<int>{2, 1}));
}

TEST_F(ConversionTest, PageThatCantBeWrittenShowsErrorInsteadOfCompletion) {
  std::filesystem::create_directory(m_folder.Path("taken"));
  m_folder.Write("race.txt", RaceLog(true));
  for (const std::string target : {"missing/page.html", "taken"}) {
    m_host.record.clear();
    m_host.pagePath = m_folder.WidePath(target);
    EXPECT_EQ(Convert(m_folder.WidePath("race.txt")), ConversionOutcome::PageNotWritten) << target;
    EXPECT_THAT(m_host.record, ElementsAre(PROPOSED, ErrorBox(L"Can't write the export file.")))
        << target;
  }
  EXPECT_EQ(m_folder.Contents(), (Names{"race.txt", "taken"}));
  EXPECT_TRUE(std::filesystem::is_empty(m_folder.Path("taken")));
}

// A page store that fails where it is told to, and records what it was asked.
struct FailingSink : PageSink {
  bool writeFails = false;
  bool commitFails = false;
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
  const Case cases[] = {
      {true, false, {"write"}},
      {false, true, {"write", "commit"}},
  };
  const std::wstring log = m_folder.Write("race.txt", RaceLog(true));
  for (const Case& c : cases) {
    FailingStoreHost host;
    host.pagePath = m_folder.WidePath("page.html");
    std::vector<std::string> calls;
    host.sink.writeFails = c.writeFails;
    host.sink.commitFails = c.commitFails;
    host.sink.calls = &calls;
    EXPECT_EQ(RunConversion(host, log, *m_model), ConversionOutcome::PageNotWritten)
        << "write fails " << c.writeFails;
    EXPECT_EQ(calls, c.calls) << "write fails " << c.writeFails;
    EXPECT_THAT(host.record, ElementsAre(PROPOSED, ErrorBox(L"Can't write the export file.")))
        << "write fails " << c.writeFails;
  }
}

TEST_F(ConversionTest, SameLogTwiceGivesTheSamePage) {
  std::string bigger = RaceLog(true);
  bigger.replace(bigger.find("[END]"), 5,
                 "[Slot002]\r\nDriver=Carl\r\nQualTime=1:40.000\r\nLaps=9\r\n"
                 "Lap=(8, 1.0, 1:30.000)\r\nRaceTime=0:15:00.000\r\n[END]");
  m_folder.Write("race.txt", RaceLog(true));
  m_folder.Write("bigger.txt", bigger);

  m_host.pagePath = m_folder.WidePath("first.html");
  ASSERT_EQ(Convert(m_folder.WidePath("race.txt")), ConversionOutcome::PageWritten);
  m_host.pagePath = m_folder.WidePath("bigger.html");
  ASSERT_EQ(Convert(m_folder.WidePath("bigger.txt")), ConversionOutcome::PageWritten);
  m_host.pagePath = m_folder.WidePath("second.html");
  ASSERT_EQ(Convert(m_folder.WidePath("race.txt")), ConversionOutcome::PageWritten);

  EXPECT_EQ(m_folder.Read("first.html"), m_folder.Read("second.html"));
  EXPECT_NE(m_folder.Read("first.html"), m_folder.Read("bigger.html"));
}

TEST_F(ConversionTest, ImportedTimesReachThePage) {
  m_host.questionAnswer = ANSWER_OK;
  m_host.qualifyingLog = m_folder.Write("qual.txt", QualifyingLog());
  m_host.pagePath = m_folder.WidePath("page.html");

  EXPECT_EQ(Convert(m_folder.Write("race.txt", RaceLog(false))), ConversionOutcome::PageWritten);

  EXPECT_THAT(m_host.record,
              ElementsAre(QuestionBox(), L"open Select Qualify Log File", PROPOSED, CompleteBox()));
  EXPECT_EQ(m_folder.Read("page.html"), ExpectedPage(RaceLog(false), {"1:48.400\n", "1:47.900\n"}));
}

TEST_F(ConversionTest, ImportMismatchIsReportedAndThePageStillWritten) {
  m_host.questionAnswer = ANSWER_OK;
  m_host.qualifyingLog = m_folder.Write("qual.txt", QualifyingLog("1.200"));
  m_host.pagePath = m_folder.WidePath("page.html");

  EXPECT_EQ(Convert(m_folder.Write("race.txt", RaceLog(false))), ConversionOutcome::PageWritten);

  EXPECT_THAT(m_host.record,
              ElementsAre(QuestionBox(), L"open Select Qualify Log File",
                          ErrorBox(L"This file isn't same version."), PROPOSED, CompleteBox()));
  EXPECT_EQ(m_folder.Read("page.html"), ExpectedPage(RaceLog(false)));
}

}  // namespace
}  // namespace pitboard
