// Whatever file a user hands the conversion, and wherever he asks for the page,
// it ends in a defined result: the rejection's message, a complete page, or the
// write error, never a crash, a partial page or a lost file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "app/conversion.h"
#include "app/messages.h"
#include "support/odd_logs.h"
#include "support/scripted_host.h"
#include "support/test_folder.h"
#include "support/test_support.h"

namespace pitboard {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Names = std::set<std::string>;
using namespace std::string_literals;

// The log must not be empty, since pop_back on an empty string is undefined.
std::string WithoutLastByte(std::string log) {
  log.pop_back();
  return log;
}

// `log` with a NUL byte inside the first `key`, after its first `at` bytes.
std::string WithNulInside(std::string log, const std::string& key, std::size_t at) {
  // The key has to be in the log: for a missing one find returns npos, and npos + 3 wraps round to
  // 2, which would put the NUL near the start of the log.
  return log.insert(log.find(key) + at, 1, '\0');
}

// Runs the conversion on a scripted host, which notes the boxes and questions it is given, and in
// a folder of the test's own. After a run a test can look at three things: the host's record, the
// folder's contents and the model.
class BadInputTest : public testing::Test {
 protected:
  // Converts `log`, held in memory, as the log "log.txt" of the test's folder.
  ConversionOutcome ConvertBytes(const std::string& log) {
    // The same full path keys the host's logs and names the log to RunConversion. The bytes stay
    // in memory, so the folder's contents show just what the conversion wrote.
    const std::wstring path = m_folder.WidePath("log.txt");
    m_host.logs[path] = log;
    return RunConversion(m_host, path, *m_model);
  }

  // Slot ids are the numbers written in the log, such as 7 or INT32_MAX, and not indexes, hence
  // the search. ADD_FAILURE marks the test as failed but doesn't leave the function, so a
  // reference still has to be returned.
  const SlotRecord& Record(int slotId) const {
    for (int i = 0; i < m_model->slots.slotCount; ++i) {
      if (m_model->slots.records[i].slotId == slotId) return m_model->slots.records[i];
    }
    ADD_FAILURE() << "no record with slot " << slotId;
    return m_model->slots.records[0];
  }

  // What the host records when it is asked where to save the page. The date and track of the
  // proposed name match the header values TimeString=2007/01/23 and Scene=X\Monza.TRK.
  static std::wstring Proposal() { return L"save 20070123_Monza.html"; }

  TestFolder m_folder;
  ScriptedHost m_host;
  // Lives as long as the fixture, so the cases of one test run one after another on the model the
  // previous case left.
  std::unique_ptr<ResultModel> m_model = std::make_unique<ResultModel>();
};

TEST_F(BadInputTest, LogsThatAreNoResultLogAreRejectedWithTheirMessage) {
  struct Case {
    const char* name;
    std::string log;
    const wchar_t* message;
  };
  // The two NUL rows end differently: a broken [END] means the text isn't taken for a result log
  // at all, while a broken [Slot leaves a result log without drivers.
  const Case cases[] = {
      {"empty file", "", MSG_NOT_RESULT_LOG},
      {"binary file", BinaryBytes(64 * 1024), MSG_NOT_RESULT_LOG},
      {"one line, no line end", "[Header] Game=GTR Scene=X\\Monza.TRK [Slot1] Laps=1 [END]",
       MSG_NOT_RESULT_LOG},
      {"CR-only line ends",
       WithCrLineEnds("[Header]\nScene=X\\Monza.TRK\n[Slot1]\nLaps=1\n[END]\n"),
       MSG_NOT_RESULT_LOG},
      {"NUL inside [END]", WithNulInside(Log(Driver(1)), "[END]", 3), MSG_NOT_RESULT_LOG},
      {"NUL inside [Slot", WithNulInside(Log(Driver(1)), "[Slot", 3), MSG_NO_DRIVER_TIMES},
      {"51 drivers", Drivers(51), MSG_TOO_MANY_DRIVERS},
      {"200 drivers", Drivers(200), MSG_TOO_MANY_DRIVERS},
  };
  // With a target set, the empty folder below shows that the rejection, and not a missing path,
  // kept the page from being written.
  m_host.pagePath = m_folder.WidePath("page.html");
  for (const Case& c : cases) {
    // ElementsAre matches the whole record, so entries of the previous case have to go first.
    m_host.record.clear();
    EXPECT_EQ(ConvertBytes(c.log), ConversionOutcome::Rejected) << c.name;
    EXPECT_THAT(m_host.record, ElementsAre(ErrorBox(c.message))) << c.name;
    EXPECT_THAT(m_folder.Contents(), IsEmpty()) << c.name;
  }
}

TEST_F(BadInputTest, OddLogsGiveACompletePage) {
  const std::string tenMegabytes(10 * 1024 * 1024, 'x');
  // Forty characters, more than any of the three fields it is put into can hold.
  const std::string longTime(40, '7');
  struct Case {
    const char* name;
    std::string log;
    std::function<void()> check;  // on the model the conversion left
  };
  // The checks capture by reference and run after their own row's conversion, so Record and
  // m_model show what that row left.
  const Case cases[] = {
      {"no line end at the end of the file", WithoutLastByte(Log(Driver(1, "Driver=Anna\n"))),
       [&] { EXPECT_EQ(FieldText(Record(1).driverName), "Anna\n"); }},
      {"10 MB lines",
       tenMegabytes + "\n" + Log(Driver(1, "Driver=" + tenMegabytes + "\nVehicle=Car\n")),
       [&] {
         // A long value is cut to 120 bytes and loses its line end with the rest, while the short
         // "Car" keeps its own.
         EXPECT_EQ(FieldText(Record(1).driverName), std::string(120, 'x'));
         EXPECT_EQ(FieldText(Record(1).vehicleName), "Car\n");
       }},
      {"NUL bytes inside keys and values",
       Log(Driver(1, "Driver=An\0na\nVeh\0icle=Car\nLap=(0,0.0,1:5\0.000)\n"s)),
       [&] {
         // A NUL ends a value where it stands, so "An\0na" reads as "An", and a key split by one
         // isn't recognised, which leaves the vehicle empty. The s suffix on the literal keeps the
         // bytes after its first NUL.
         EXPECT_EQ(FieldText(Record(1).driverName), "An");
         EXPECT_EQ(FieldText(Record(1).vehicleName), "");
         EXPECT_EQ(LapCell(Record(1), 0), "1:5");
       }},
      {"300 laps", LongRace(300, 280),
       [&] {
         EXPECT_EQ(m_model->header.maxLaps, 300);
         // Lap indexes in the log count from 0 and lap numbers from 1, so the best lap at index
         // 280 is number 281.
         EXPECT_EQ(Record(1).bestLapNumber, 281);
         EXPECT_EQ(LapCell(Record(1), 255), "1:50.000");
       }},
      {"5000 laps, a 24-hour race", LongRace(5000, 4000),
       [&] {
         EXPECT_EQ(m_model->header.maxLaps, 5000);
         EXPECT_EQ(Record(2).bestLapNumber, 4001);
         EXPECT_EQ(FieldText(Record(2).bestLap), "1:40.000");
       }},
      {"lap indexes -5, 255, 256 and 100000",
       Log(Driver(1,
                  "Laps=300\nLap=(-5,0,1:00.000)\nLap=(255,0,1:50.000)\n"
                  "Lap=(256,0,1:40.000)\nLap=(100000,0,1:45.000)\n")),
       [&] {
         EXPECT_EQ(LapCell(Record(1), 255), "1:50.000");
         // The fastest time, 1:00.000, stands at index -5 and is ignored. Index 256 still counts
         // for the best lap with its 1:40.000, and its number is 256 + 1 = 257.
         EXPECT_EQ(FieldText(Record(1).bestLap), "1:40.000");
         EXPECT_EQ(Record(1).bestLapNumber, 257);
       }},
      {"values far longer than their fields",
       Log(Driver(1, "Laps=1\nRaceTime=" + longTime + "\nLap=(0,0," + longTime + ")\n")),
       [&] {
         // The 40 digits are cut to the room of each field: 15 characters for the race time, 9 for
         // a lap cell and 11 for the best lap.
         EXPECT_EQ(FieldText(Record(1).raceTime), longTime.substr(0, 15));
         EXPECT_EQ(LapCell(Record(1), 0), longTime.substr(0, 9));
         EXPECT_EQ(FieldText(Record(1).bestLap), longTime.substr(0, 11));
       }},
      {"numbers beyond the 32-bit range",
       Log("[Slot99999999999]\nLaps=99999999999\nReason=-99999999999\n"
           "Lap=(4294967296,0,1:50.000)\n"),
       [&] {
         // Numbers saturate at the ends of the int32 range. The lap index 4294967296 does too, and
         // its lap number stays at INT32_MAX where adding 1 would overflow.
         const SlotRecord& record = Record(INT32_MAX);
         EXPECT_EQ(record.lapsCompleted, INT32_MAX);
         EXPECT_EQ(record.reasonCode, INT32_MIN);
         EXPECT_EQ(record.bestLapNumber, INT32_MAX);
       }},
      {"Lap= lines missing their parentheses or commas",
       Log(Driver(1, "Laps=3\nLap=0,0.0,1:50.000\nLap=(0 0.0 1:50.000)\nLap=(0,1:50.000)\n")),
       [&] {
         EXPECT_EQ(LapCell(Record(1), 0), "");
         // 0 stands for no best lap, since none of the three lines gives a time.
         EXPECT_EQ(Record(1).bestLapNumber, 0);
       }},
      {"Scene= without backslash", Log(Driver(1), "Scene=Monza.TRK\n"),
       [&] { EXPECT_EQ(FieldText(m_model->header.trackName), "Monza"); }},
      {"keys in the middle of other text",
       "xx[Header]xx\nsee Game=GT Legends\nTimeString=2007/01/23 12:00\nthe Scene=X\\Monza.TRK\n"
       "--[Slot7]--\nname: Driver=Anna\nall Laps=2\n[END] of results\n",
       [&] {
         // Keys count wherever they stand in a line, and a value runs from the key through the
         // line end.
         EXPECT_EQ(FieldText(Record(7).driverName), "Anna\n");
         EXPECT_EQ(Record(7).lapsCompleted, 2);
       }},
  };
  m_host.pagePath = m_folder.WidePath("page.html");
  for (const Case& c : cases) {
    m_host.record.clear();
    SCOPED_TRACE(c.name);
    // An assertion, because the model check and the page read below make sense only after a
    // finished conversion.
    ASSERT_EQ(ConvertBytes(c.log), ConversionOutcome::PageWritten);
    EXPECT_THAT(m_host.record, ElementsAre(Proposal(), CompleteBox()));
    c.check();

    const std::string page = m_folder.Read("page.html");
    // The opening and closing tags show that neither end of the page is cut off, and the row count
    // below covers what lies between.
    EXPECT_TRUE(page.starts_with("<HTML>\r\n"));
    EXPECT_TRUE(page.ends_with("</HTML>\r\n"));
    // The page has a row for at most LAP_CELLS laps, even where maxLaps is 5000.
    const int lapRows = std::clamp(m_model->header.maxLaps, 0, LAP_CELLS);
    // One driver and three laps make 3 * (1 + 1) + 3 + 2 = 11 rows.
    EXPECT_EQ(CountTableRows(page), 3 * (m_model->slots.slotCount + 1) + lapRows + 2);
    EXPECT_EQ(m_folder.Contents(), Names{"page.html"});
  }
}

TEST_F(BadInputTest, LogPathsThatCantBeReadEndSilentlyAndChangeNothing) {
  std::filesystem::create_directory(m_folder.Path("folder"));
  m_host.pagePath = m_folder.WidePath("page.html");
  // Taken before the runs, to show that a log that can't be opened leaves the model untouched.
  const auto before = std::make_unique<ResultModel>(*m_model);
  for (const std::string name : {"folder", "missing.txt"}) {
    EXPECT_EQ(RunConversion(m_host, m_folder.WidePath(name), *m_model),
              ConversionOutcome::LogNotOpened)
        << name;
  }
  // The record isn't cleared between the two paths, so this covers both runs.
  EXPECT_THAT(m_host.record, IsEmpty());
  // Comparing raw bytes covers every field at once, but needs a ResultModel that holds its data in
  // place: a member owning heap memory would differ in the copy.
  EXPECT_EQ(std::memcmp(before.get(), m_model.get(), sizeof(ResultModel)), 0);
  EXPECT_EQ(m_folder.Contents(), Names{"folder"});
}

TEST_F(BadInputTest, UnreadableLogEndsSilently) {
  // Permission bits don't keep root from reading, so the log would open and the expectation below
  // would fail.
  if (geteuid() == 0) GTEST_SKIP() << "root reads any file";
  const std::wstring log = m_folder.Write("log.txt", Log(Driver(1)));
  std::filesystem::permissions(m_folder.Path("log.txt"), std::filesystem::perms::none);
  m_host.pagePath = m_folder.WidePath("page.html");
  EXPECT_EQ(RunConversion(m_host, log, *m_model), ConversionOutcome::LogNotOpened);
  EXPECT_THAT(m_host.record, IsEmpty());
  EXPECT_EQ(m_folder.Contents(), Names{"log.txt"});
}

TEST_F(BadInputTest, QualifyingLogsThatGiveNothingLeaveThePageAsWithoutImport) {
  const std::string race = Log(Driver(1), MONZA_SCENE, "GTR");
  std::filesystem::create_directory(m_folder.Path("folder"));
  struct Case {
    const char* name;
    std::wstring qualifyingLog;
  };
  const Case cases[] = {
      {"a folder", m_folder.WidePath("folder")},
      {"a missing file", m_folder.WidePath("missing.txt")},
      {"an empty file", m_folder.Write("empty.txt", "")},
      {"a binary file", m_folder.Write("binary.txt", BinaryBytes(64 * 1024))},
      {"best laps empty, too long for a time, or markers",
       m_folder.Write("bad_laps.txt",
                      "[Header]\nGame=GTR\nVersion=1.0\n" + MONZA_SCENE +
                          "[Slot1]\nBestLap=\nBestLap=1:40.000000000000\nBestLap=--\nBestLap=DQ\n"
                          "BestLap=")},
  };
  m_host.pagePath = m_folder.WidePath("page.html");
  ASSERT_EQ(ConvertBytes(race), ConversionOutcome::PageWritten);  // the import declined
  // The yardstick for the cases below: an import that yields nothing has to give this page byte
  // for byte.
  const std::string plainPage = m_folder.Read("page.html");
  // From here on the question is answered with OK, so the host goes on to hand out the qualifying
  // log of each case.
  m_host.questionAnswer = ANSWER_OK;
  for (const Case& c : cases) {
    m_host.record.clear();
    m_host.qualifyingLog = c.qualifyingLog;
    ASSERT_EQ(ConvertBytes(race), ConversionOutcome::PageWritten) << c.name;
    // The log is asked for and selected, yet its failure adds no box of its own: the proposal and
    // the completion follow as usual.
    EXPECT_THAT(m_host.record, ElementsAre(QuestionBox(), L"open Select Qualify Log File",
                                           Proposal(), CompleteBox()))
        << c.name;
    EXPECT_EQ(m_folder.Read("page.html"), plainPage) << c.name;
  }
}

TEST_F(BadInputTest, TargetsThatCantBeWrittenShowTheErrorAndLoseNothing) {
  std::filesystem::create_directory(m_folder.Path("taken"));
  m_folder.Write("taken/old.html", "old page");
  // The first target lies in a folder that doesn't exist, the second is itself a folder.
  for (const std::string target : {"missing/page.html", "taken"}) {
    m_host.record.clear();
    m_host.pagePath = m_folder.WidePath(target);
    EXPECT_EQ(ConvertBytes(Log(Driver(1))), ConversionOutcome::PageNotWritten) << target;
    EXPECT_THAT(m_host.record, ElementsAre(Proposal(), ErrorBox(MSG_CANT_WRITE_PAGE))) << target;
    // Contents gives the top-level names, so this shows that "missing" wasn't created and no
    // temporary file stayed behind.
    EXPECT_EQ(m_folder.Contents(), Names{"taken"}) << target;
  }
  EXPECT_EQ(m_folder.Read("taken/old.html"), "old page");
}

TEST_F(BadInputTest, ReadOnlyTargetsShowTheErrorAndLoseNothing) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes any file";
  using std::filesystem::perms;
  std::filesystem::create_directory(m_folder.Path("locked"));
  m_folder.Write("locked/page.html", "old page");
  m_folder.Write("page.html", "old page");
  // The two targets are barred in different ways. page.html is read-only in a folder that allows
  // new files, where a rename over it would succeed, so the page's own mode has to be respected.
  // The folder "locked" allows no new file beside its page.
  std::filesystem::permissions(m_folder.Path("page.html"), perms::owner_read);
  std::filesystem::permissions(m_folder.Path("locked"), perms::owner_read | perms::owner_exec);
  for (const std::string target : {"page.html", "locked/page.html"}) {
    m_host.record.clear();
    m_host.pagePath = m_folder.WidePath(target);
    EXPECT_EQ(ConvertBytes(Log(Driver(1))), ConversionOutcome::PageNotWritten) << target;
    EXPECT_THAT(m_host.record, ElementsAre(Proposal(), ErrorBox(MSG_CANT_WRITE_PAGE))) << target;
    EXPECT_EQ(m_folder.Read(target), "old page") << target;
  }
  EXPECT_EQ(m_folder.Contents(), (Names{"locked", "page.html"}));
  // An ordinary user can't delete a file from a folder without write permission, so it is given
  // back.
  std::filesystem::permissions(m_folder.Path("locked"), perms::owner_all);
}

}  // namespace
}  // namespace pitboard
