// The same odd files through `pitboard json`: each gives a document, or a clear
// message and exit status 1, never a crash or a partial document.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli/pitboard_cli.h"
#include "cli/text_output.h"
#include "framework/wide_text.h"
#include "support/odd_logs.h"
#include "support/test_folder.h"

namespace pitboard {
namespace {

using namespace std::string_literals;

// The test puts "pitboard: ", the log's path and ": " before this text and a line end after it, so
// the whole of standard error is compared, not just a part.
const std::string NOT_A_LOG = "Not a result log: it has no driver section ([SlotNNN]).";

TEST(JsonBadInputTest, EveryOddFileGivesADocumentOrAClearMessage) {
  // 10,485,760 characters without a line end. One case uses them both as a line before the log and
  // as a driver's name.
  const std::string tenMegabytes(10 * 1024 * 1024, 'x');
  struct Case {
    const char* name;
    std::string log;
    int drivers;  // in the document, or -1 when the log is rejected
  };
  // A NUL put at find() + 3 splits the tag after its third character, as in "[Sl", NUL, "ot". The
  // literal with NULs of its own needs the s suffix, since a plain literal would be cut at the
  // first one.
  const Case cases[] = {
      {"empty file", "", -1},
      {"binary file", BinaryBytes(64 * 1024), -1},
      {"one line, no line end", "[Header] Game=GTR Scene=X\\Monza.TRK [Slot1] Laps=1 [END]", -1},
      {"CR-only line ends",
       WithCrLineEnds("[Header]\nScene=X\\Monza.TRK\n[Slot1]\nLaps=1\n[END]\n"), -1},
      {"keys in the middle of other text", "xx[Header]xx\n--[Slot7]--\nname: Driver=Anna\n", -1},
      {"NUL inside [Slot", Log(Driver(1)).insert(Log(Driver(1)).find("[Slot") + 3, 1, '\0'), -1},
      {"NUL inside [END]", Log(Driver(1)).insert(Log(Driver(1)).find("[END]") + 3, 1, '\0'), 1},
      {"51 drivers", Drivers(51), 51},
      {"200 drivers", Drivers(200), 200},
      {"no line end at the end of the file", "[Header]\n" + MONZA_SCENE + "[Slot1]\nDriver=Anna",
       1},
      {"10 MB lines",
       tenMegabytes + "\n" + Log(Driver(1, "Driver=" + tenMegabytes + "\nVehicle=Car\n")), 1},
      {"NUL bytes inside keys and values",
       Log(Driver(1, "Driver=An\0na\nVeh\0icle=Car\nLap=(0,0.0,1:5\0.000)\n"s)), 1},
      {"5000 laps, a 24-hour race", LongRace(5000), 2},
      {"lap indexes -5, 255, 256 and 100000",
       Log(Driver(1,
                  "Laps=300\nLap=(-5,0,1:00.000)\nLap=(255,0,1:50.000)\n"
                  "Lap=(256,0,1:40.000)\nLap=(100000,0,1:45.000)\n")),
       1},
      {"numbers beyond the 32-bit range",
       Log("[Slot99999999999]\nLaps=99999999999\nReason=-99999999999\n"
           "Lap=(4294967296,0,1:50.000)\nRaceTime=99999999999:00:00.000\n"),
       1},
      {"Lap= lines missing their parentheses or commas",
       Log(Driver(1, "Laps=3\nLap=0,0.0,1:50.000\nLap=(0 0.0 1:50.000)\nLap=(0,1:50.000)\n")), 1},
      {"Scene= without backslash", Log(Driver(1), "Scene=Monza.TRK\n"), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestFolder folder;
    const std::wstring log = folder.Write("log.txt", c.log);
    StringOutput out;
    StringOutput err;
    const int status = RunPitboard({L"json", log}, out, err);
    // A rejected log must leave standard output empty, so there is nothing to parse and the case
    // ends here.
    if (c.drivers < 0) {
      EXPECT_EQ(status, 1);
      EXPECT_EQ(err.text(), "pitboard: " + WideToUtf8(log) + ": " + NOT_A_LOG + "\n");
      EXPECT_EQ(out.text(), "");
      continue;
    }
    EXPECT_EQ(status, 0);
    EXPECT_EQ(err.text(), "");
    // parse() throws on malformed text, so the text is checked first; a failure here ends the test
    // and the cases after it don't run.
    ASSERT_TRUE(nlohmann::json::accept(out.text()));
    const nlohmann::json document = nlohmann::json::parse(out.text());
    // Counts the drivers of the first session of the first event. The cast is sound because
    // negative counts have left the loop above.
    EXPECT_EQ(document["events"][0]["sessions"][0]["results"].size(),
              static_cast<std::size_t>(c.drivers));
  }
}

}  // namespace
}  // namespace pitboard
