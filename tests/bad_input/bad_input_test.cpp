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
#include "app/scripted_host.h"
#include "app/test_folder.h"

namespace pitboard {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Names = std::set<std::string>;
using namespace std::string_literals;

const std::string MONZA_SCENE = "Scene=GAMEDATA\\LOCATIONS\\Monza\\Monza.TRK\n";

// A log with `slots` as its slot section. GT Legends logs are never offered the
// qualifying import, GTR logs without "QualTime=" lines are.
std::string Log(const std::string& slots, const std::string& scene = MONZA_SCENE,
                const std::string& game = "GT Legends") {
  return "[Header]\nGame=" + game + "\nVersion=1.0\nTimeString=2007/01/23 12:00:00\n" + scene +
         slots + "[END]\n";
}

std::string Driver(int slot, const std::string& lines = "Laps=1\n") {
  return "[Slot" + std::to_string(slot) + "]\nDriver=D" + std::to_string(slot) + "\n" + lines;
}

std::string Drivers(int count) {
  std::string slots;
  for (int slot = 0; slot < count; ++slot) slots += Driver(slot);
  return Log(slots);
}

// `laps` laps of 1:50.000, with one of 1:40.000 at index `fastest`.
std::string LongRace(int laps, int fastest) {
  std::string lines = "Laps=" + std::to_string(laps) + "\n";
  for (int lap = 0; lap < laps; ++lap) {
    lines += "Lap=(" + std::to_string(lap) + ",0.000," +
             (lap == fastest ? "1:40.000" : "1:50.000") + ")\n";
  }
  return Log(Driver(1, lines + "RaceTime=9:00:00.000\n") + Driver(2, lines));
}

std::string BinaryBytes(std::size_t size) {
  std::string bytes(size, '\0');
  uint32_t state = 12345;
  for (char& byte : bytes) {
    state = state * 1103515245 + 12345;
    byte = static_cast<char>(state >> 24);
  }
  return bytes;
}

std::string WithCrLineEnds(std::string log) {
  for (char& byte : log) {
    if (byte == '\n') byte = '\r';
  }
  return log;
}

std::string WithoutLastByte(std::string log) {
  log.pop_back();
  return log;
}

// `log` with a NUL byte inside the first `key`, after its first `at` bytes.
std::string WithNulInside(std::string log, const std::string& key, std::size_t at) {
  return log.insert(log.find(key) + at, 1, '\0');
}

std::size_t CountTableRows(const std::string& page) {
  std::size_t rows = page.starts_with("<TR\t") ? 1 : 0;
  for (std::size_t pos = 0; (pos = page.find("\n<TR\t", pos)) != std::string::npos; ++pos) ++rows;
  return rows;
}

class BadInputTest : public testing::Test {
 protected:
  // Converts `log`, held in memory, as the log "log.txt" of the test's folder.
  ConversionOutcome ConvertBytes(const std::string& log) {
    const std::wstring path = folder_.WidePath("log.txt");
    host_.logs[path] = log;
    return RunConversion(host_, path, *model_);
  }

  const SlotRecord& Record(int slotId) const {
    for (int i = 0; i < model_->slots.slotCount; ++i) {
      if (model_->slots.records[i].slotId == slotId) return model_->slots.records[i];
    }
    ADD_FAILURE() << "no record with slot " << slotId;
    return model_->slots.records[0];
  }

  static std::wstring Proposal() { return L"save 20070123_Monza.html"; }

  TestFolder folder_;
  ScriptedHost host_;
  std::unique_ptr<ResultModel> model_ = std::make_unique<ResultModel>();
};

TEST_F(BadInputTest, LogsThatAreNoResultLogAreRejectedWithTheirMessage) {
  struct Case {
    const char* name;
    std::string log;
    const wchar_t* message;
  };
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
  host_.pagePath = folder_.WidePath("page.html");
  for (const Case& c : cases) {
    host_.record.clear();
    EXPECT_EQ(ConvertBytes(c.log), ConversionOutcome::Rejected) << c.name;
    EXPECT_THAT(host_.record, ElementsAre(ErrorBox(c.message))) << c.name;
    EXPECT_THAT(folder_.Contents(), IsEmpty()) << c.name;
  }
}

TEST_F(BadInputTest, OddLogsGiveACompletePage) {
  const std::string tenMegabytes(10 * 1024 * 1024, 'x');
  const std::string longTime(40, '7');
  struct Case {
    const char* name;
    std::string log;
    std::function<void()> check;  // on the model the conversion left
  };
  const Case cases[] = {
      {"no line end at the end of the file", WithoutLastByte(Log(Driver(1, "Driver=Anna\n"))),
       [&] { EXPECT_EQ(FieldText(Record(1).driverName), "Anna\n"); }},
      {"10 MB lines",
       tenMegabytes + "\n" + Log(Driver(1, "Driver=" + tenMegabytes + "\nVehicle=Car\n")),
       [&] {
         EXPECT_EQ(FieldText(Record(1).driverName), std::string(120, 'x'));
         EXPECT_EQ(FieldText(Record(1).vehicleName), "Car\n");
       }},
      {"NUL bytes inside keys and values",
       Log(Driver(1, "Driver=An\0na\nVeh\0icle=Car\nLap=(0,0.0,1:5\0.000)\n"s)),
       [&] {
         EXPECT_EQ(FieldText(Record(1).driverName), "An");
         EXPECT_EQ(FieldText(Record(1).vehicleName), "");
         EXPECT_EQ(LapCell(Record(1), 0), "1:5");
       }},
      {"300 laps", LongRace(300, 280),
       [&] {
         EXPECT_EQ(model_->header.maxLaps, 300);
         EXPECT_EQ(Record(1).bestLapNumber, 281);
         EXPECT_EQ(LapCell(Record(1), 255), "1:50.000");
       }},
      {"5000 laps, a 24-hour race", LongRace(5000, 4000),
       [&] {
         EXPECT_EQ(model_->header.maxLaps, 5000);
         EXPECT_EQ(Record(2).bestLapNumber, 4001);
         EXPECT_EQ(FieldText(Record(2).bestLap), "1:40.000");
       }},
      {"lap indexes -5, 255, 256 and 100000",
       Log(Driver(1,
                  "Laps=300\nLap=(-5,0,1:00.000)\nLap=(255,0,1:50.000)\n"
                  "Lap=(256,0,1:40.000)\nLap=(100000,0,1:45.000)\n")),
       [&] {
         EXPECT_EQ(LapCell(Record(1), 255), "1:50.000");
         EXPECT_EQ(FieldText(Record(1).bestLap), "1:40.000");
         EXPECT_EQ(Record(1).bestLapNumber, 257);
       }},
      {"values far longer than their fields",
       Log(Driver(1, "Laps=1\nRaceTime=" + longTime + "\nLap=(0,0," + longTime + ")\n")),
       [&] {
         EXPECT_EQ(FieldText(Record(1).raceTime), longTime.substr(0, 15));
         EXPECT_EQ(LapCell(Record(1), 0), longTime.substr(0, 9));
         EXPECT_EQ(FieldText(Record(1).bestLap), longTime.substr(0, 11));
       }},
      {"numbers beyond the 32-bit range",
       Log("[Slot99999999999]\nLaps=99999999999\nReason=-99999999999\n"
           "Lap=(4294967296,0,1:50.000)\n"),
       [&] {
         const SlotRecord& record = Record(INT32_MAX);
         EXPECT_EQ(record.lapsCompleted, INT32_MAX);
         EXPECT_EQ(record.reasonCode, INT32_MIN);
         EXPECT_EQ(record.bestLapNumber, INT32_MAX);
       }},
      {"Lap= lines missing their parentheses or commas",
       Log(Driver(1, "Laps=3\nLap=0,0.0,1:50.000\nLap=(0 0.0 1:50.000)\nLap=(0,1:50.000)\n")),
       [&] {
         EXPECT_EQ(LapCell(Record(1), 0), "");
         EXPECT_EQ(Record(1).bestLapNumber, 0);
       }},
      {"Scene= without backslash", Log(Driver(1), "Scene=Monza.TRK\n"),
       [&] { EXPECT_EQ(FieldText(model_->header.trackName), "Monza"); }},
      {"keys in the middle of other text",
       "xx[Header]xx\nsee Game=GT Legends\nTimeString=2007/01/23 12:00\nthe Scene=X\\Monza.TRK\n"
       "--[Slot7]--\nname: Driver=Anna\nall Laps=2\n[END] of results\n",
       [&] {
         EXPECT_EQ(FieldText(Record(7).driverName), "Anna\n");
         EXPECT_EQ(Record(7).lapsCompleted, 2);
       }},
  };
  host_.pagePath = folder_.WidePath("page.html");
  for (const Case& c : cases) {
    host_.record.clear();
    SCOPED_TRACE(c.name);
    ASSERT_EQ(ConvertBytes(c.log), ConversionOutcome::PageWritten);
    EXPECT_THAT(host_.record, ElementsAre(Proposal(), CompleteBox()));
    c.check();

    const std::string page = folder_.Read("page.html");
    EXPECT_TRUE(page.starts_with("<HTML>\r\n"));
    EXPECT_TRUE(page.ends_with("</HTML>\r\n"));
    const int lapRows = std::clamp(model_->header.maxLaps, 0, LAP_CELLS);
    EXPECT_EQ(CountTableRows(page), 3 * (model_->slots.slotCount + 1) + lapRows + 2);
    EXPECT_EQ(folder_.Contents(), Names{"page.html"});
  }
}

TEST_F(BadInputTest, LogPathsThatCantBeReadEndSilentlyAndChangeNothing) {
  std::filesystem::create_directory(folder_.Path("folder"));
  host_.pagePath = folder_.WidePath("page.html");
  const auto before = std::make_unique<ResultModel>(*model_);
  for (const std::string name : {"folder", "missing.txt"}) {
    EXPECT_EQ(RunConversion(host_, folder_.WidePath(name), *model_),
              ConversionOutcome::LogNotOpened)
        << name;
  }
  EXPECT_THAT(host_.record, IsEmpty());
  EXPECT_EQ(std::memcmp(before.get(), model_.get(), sizeof(ResultModel)), 0);
  EXPECT_EQ(folder_.Contents(), Names{"folder"});
}

TEST_F(BadInputTest, UnreadableLogEndsSilently) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads any file";
  const std::wstring log = folder_.Write("log.txt", Log(Driver(1)));
  std::filesystem::permissions(folder_.Path("log.txt"), std::filesystem::perms::none);
  host_.pagePath = folder_.WidePath("page.html");
  EXPECT_EQ(RunConversion(host_, log, *model_), ConversionOutcome::LogNotOpened);
  EXPECT_THAT(host_.record, IsEmpty());
  EXPECT_EQ(folder_.Contents(), Names{"log.txt"});
}

TEST_F(BadInputTest, QualifyingLogsThatGiveNothingLeaveThePageAsWithoutImport) {
  const std::string race = Log(Driver(1), MONZA_SCENE, "GTR");
  std::filesystem::create_directory(folder_.Path("folder"));
  struct Case {
    const char* name;
    std::wstring qualifyingLog;
  };
  const Case cases[] = {
      {"a folder", folder_.WidePath("folder")},
      {"a missing file", folder_.WidePath("missing.txt")},
      {"an empty file", folder_.Write("empty.txt", "")},
      {"a binary file", folder_.Write("binary.txt", BinaryBytes(64 * 1024))},
      {"best laps empty, too long for a time, or markers",
       folder_.Write("bad_laps.txt",
                     "[Header]\nGame=GTR\nVersion=1.0\n" + MONZA_SCENE +
                         "[Slot1]\nBestLap=\nBestLap=1:40.000000000000\nBestLap=--\nBestLap=DQ\n"
                         "BestLap=")},
  };
  host_.pagePath = folder_.WidePath("page.html");
  ASSERT_EQ(ConvertBytes(race), ConversionOutcome::PageWritten);  // the import declined
  const std::string plainPage = folder_.Read("page.html");
  host_.questionAnswer = ANSWER_OK;
  for (const Case& c : cases) {
    host_.record.clear();
    host_.qualifyingLog = c.qualifyingLog;
    ASSERT_EQ(ConvertBytes(race), ConversionOutcome::PageWritten) << c.name;
    EXPECT_THAT(host_.record, ElementsAre(QuestionBox(), L"open Select Qualify Log File",
                                          Proposal(), CompleteBox()))
        << c.name;
    EXPECT_EQ(folder_.Read("page.html"), plainPage) << c.name;
  }
}

TEST_F(BadInputTest, TargetsThatCantBeWrittenShowTheErrorAndLoseNothing) {
  std::filesystem::create_directory(folder_.Path("taken"));
  folder_.Write("taken/old.html", "old page");
  for (const std::string target : {"missing/page.html", "taken"}) {
    host_.record.clear();
    host_.pagePath = folder_.WidePath(target);
    EXPECT_EQ(ConvertBytes(Log(Driver(1))), ConversionOutcome::PageNotWritten) << target;
    EXPECT_THAT(host_.record, ElementsAre(Proposal(), ErrorBox(MSG_CANT_WRITE_PAGE))) << target;
    EXPECT_EQ(folder_.Contents(), Names{"taken"}) << target;
  }
  EXPECT_EQ(folder_.Read("taken/old.html"), "old page");
}

TEST_F(BadInputTest, ReadOnlyTargetsShowTheErrorAndLoseNothing) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes any file";
  using std::filesystem::perms;
  std::filesystem::create_directory(folder_.Path("locked"));
  folder_.Write("locked/page.html", "old page");
  folder_.Write("page.html", "old page");
  std::filesystem::permissions(folder_.Path("page.html"), perms::owner_read);
  std::filesystem::permissions(folder_.Path("locked"), perms::owner_read | perms::owner_exec);
  for (const std::string target : {"page.html", "locked/page.html"}) {
    host_.record.clear();
    host_.pagePath = folder_.WidePath(target);
    EXPECT_EQ(ConvertBytes(Log(Driver(1))), ConversionOutcome::PageNotWritten) << target;
    EXPECT_THAT(host_.record, ElementsAre(Proposal(), ErrorBox(MSG_CANT_WRITE_PAGE))) << target;
    EXPECT_EQ(folder_.Read(target), "old page") << target;
  }
  EXPECT_EQ(folder_.Contents(), (Names{"locked", "page.html"}));
  std::filesystem::permissions(folder_.Path("locked"), perms::owner_all);
}

}  // namespace
}  // namespace pitboard
