/*
 * Checks how results files are recognised, read, listed and judged complete, across the formats
 * the readers take. Bytes held in memory exercise the choice of reader and its messages; files
 * written to a TestFolder exercise opening by path and listing by folder. The constants at the top
 * are shared: a minimal text log that reads as one session, a stats file without a car, and the
 * exact messages expected. Each test sets up its own bytes or folder, so none depends on another
 * having run.
 */
#include "formats/results_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/test_folder.h"

namespace pitboard {
namespace {

// The smallest log the tests expect to read: a header, one driver section and the closing [END].
// Nothing in it says which kind of session it was, which lets a test see the kind come from the
// file's name.
const std::string TEXT_LOG =
    "[Header]\r\nGame=RACE 07\r\nScene=GameData\\LOCATIONS\\Monza\\Monza.TRK\r\n\r\n"
    "[Slot000]\r\nDriver=Anna\r\nLaps=1\r\nRaceTime=0:01:50.000\r\n[END]\r\n";
// Compared as a whole, so a change to the list of formats in the message has to be made here too.
const std::string NOT_RESULTS =
    "Not a results file: Pitboard reads the GTR family's text logs; the XML results of "
    "rFactor, rFactor 2, Automobilista and Le Mans Ultimate; the JSON results of "
    "Assetto Corsa Competizione, Assetto Corsa and RaceRoom servers; iRacing's JSON results; "
    "Assetto Corsa's own JSON results (race_out.json); Assetto Corsa Competizione's own JSON "
    "results; Second Monitor's JSON exports; and the stats files of "
    "Project CARS, Project CARS 2 and Automobilista 2 servers.";
// Expected when a .json file holds JSON that no reader takes; the same bytes under a name without
// that extension give NOT_RESULTS.
const std::string NOT_SERVER_JSON =
    "Not a results file: a JSON file without the results of an Assetto Corsa Competizione, "
    "Assetto Corsa or RaceRoom server.";
const std::string NO_CAR = "No results: the file has no car in any session.";
const std::string NO_DRIVER = "Not a result log: it has no driver section ([SlotNNN]).";
// Starts with comment lines, which plain JSON doesn't allow, and its one history entry has no
// stages, so it is recognised as a stats file and yet gives no car.
const std::string STATS_FILE =
    "// Persistent data for addon 'sms_stats'\n// Automatically maintained\n\n"
    "{\"stats\" : {\"history\" : [{\"stages\" : {}}]}}\n";

TEST(ResultsFileTest, TheContentPicksTheReaderAndTheNameOnlyWhenNoneTakesIt) {
  struct Case {
    std::string bytes;
    std::string file;
    ResultsStatus status;
    std::string problem;
  };
  // The rows pair content with a name that may contradict it. A text log is read even as
  // "Monza.XML" and behind a byte order mark, and {"Sessions": []} gets the JSON answer even as
  // results.txt. When no reader takes the content, the name picks the message: a shopping list is
  // a log without drivers as notes.txt but no results file as notes.md. The extension counts in
  // any case (EMPTY.TXT), and a file named just "txt" has none.
  const Case cases[] = {
      {TEXT_LOG, "Monza_Race1.txt", ResultsStatus::Read, ""},
      {TEXT_LOG, "monza.log", ResultsStatus::Read, ""},
      {TEXT_LOG, "results", ResultsStatus::Read, ""},
      {"\xEF\xBB\xBF" + TEXT_LOG, "Monza.XML", ResultsStatus::Read, ""},
      {"[Header]\r\nGame=GTR\r\n", "empty.json", ResultsStatus::NoDriver, NO_DRIVER},
      {"Shopping list\r\nmilk\r\n", "notes.txt", ResultsStatus::NoDriver, NO_DRIVER},
      {"", "EMPTY.TXT", ResultsStatus::NoDriver, NO_DRIVER},
      {"Shopping list\r\nmilk\r\n", "notes.md", ResultsStatus::NotResults, NOT_RESULTS},
      {"{\"Sessions\": []}", "results.json", ResultsStatus::NoDriver, NO_CAR},
      {"{\"Sessions\": []}", "results.txt", ResultsStatus::NoDriver, NO_CAR},
      {"{\"name\": \"Cup\"}", "league.json", ResultsStatus::NotResults, NOT_SERVER_JSON},
      {"{\"name\": \"Cup\"}", "notes", ResultsStatus::NotResults, NOT_RESULTS},
      {STATS_FILE, "sms_stats_data.txt", ResultsStatus::NoDriver,
       "No results: no stage of the file's events has a car."},
      {"", "txt", ResultsStatus::NotResults, NOT_RESULTS},
  };
  // The file name is printed with a failure because it is what tells most rows apart.
  for (const Case& c : cases) {
    const ResultsFile results = ReadResultsBytes(c.bytes, c.file, Windows1252());
    EXPECT_EQ(results.status, c.status) << c.file;
    EXPECT_EQ(results.problem, c.problem) << c.file;
    // Sessions are there exactly when the status is Read; every failure must leave the list empty.
    EXPECT_EQ(results.sessions.empty(), c.status != ResultsStatus::Read) << c.file;
  }
}

TEST(ResultsFileTest, AFileIsReadByItsContentAndNamedByItsPath) {
  TestFolder folder;
  // The extension .dat belongs to no format, so the content alone has to pick the reader. The log
  // doesn't name its session, so Qualifying can come only from "Qualify" in the file's name.
  const ResultsFile read =
      ReadResultsFile(folder.Write("Monza_Qualify.dat", TEXT_LOG), Windows1252());
  // ASSERT stops the test here on a failure, before the sessions are looked at.
  ASSERT_EQ(read.status, ResultsStatus::Read);
  EXPECT_EQ(read.sessions.at(0).file, folder.Path("Monza_Qualify.dat").string());
  EXPECT_EQ(read.sessions.at(0).kind, SessionKind::Qualifying);

  // A file that can't be opened has its own status, apart from one that opens but holds no
  // results, and its message carries the system's reason.
  const ResultsFile missing = ReadResultsFile(folder.WidePath("missing.txt"), Windows1252());
  EXPECT_EQ(missing.status, ResultsStatus::NotOpened);
  EXPECT_EQ(missing.problem, "Can't open this file: No such file or directory.");
  // The empty name stands for the folder itself, which must be reported as a directory and not as
  // an empty file.
  const ResultsFile folderGiven = ReadResultsFile(folder.WidePath(""), Windows1252());
  EXPECT_EQ(folderGiven.problem, "Can't open this file: Is a directory.");
}

TEST(ResultsFileTest, AFolderGivesTheFilesOfTheFormatsRead) {
  TestFolder folder;
  // Written before a_Qualify.txt, though expected after it: the list comes sorted by name, not in
  // the order of creation.
  folder.Write("b_Race1.TXT", TEXT_LOG);
  // Listing goes by the name alone: this file is listed though its text is no log, while notes.md
  // is left out though its text is one.
  folder.Write("a_Qualify.txt", "not a log, but named as one");
  folder.Write("notes.md", TEXT_LOG);
  folder.Write("txt", TEXT_LOG);
  // A directory whose name ends in .txt must be neither listed as a file nor entered, so
  // c_Race1.txt inside it stays out as well.
  std::filesystem::create_directory(folder.Path("round2.txt"));
  folder.Write("round2.txt/c_Race1.txt", TEXT_LOG);

  std::vector<std::string> names;
  for (const std::wstring& path : ResultsFilesInFolder(folder.WidePath(""))) {
    names.push_back(std::filesystem::path(path).filename().string());
  }
  EXPECT_EQ(names, (std::vector<std::string>{"a_Qualify.txt", "b_Race1.TXT"}));
  // A missing folder gives an empty list and not an exception; the reason goes to the optional
  // second argument, here without the "Can't open this file" wording.
  std::string problem;
  EXPECT_TRUE(ResultsFilesInFolder(folder.WidePath("missing"), &problem).empty());
  EXPECT_EQ(problem, "No such file or directory");
}

TEST(ResultsFileTest, FilesUnderAFolderComeFromEveryFolderWithinIt) {
  TestFolder folder;
  folder.Write("z_Race1.txt", TEXT_LOG);
  // round2 is made before round1 so that the expected order can't come from the order of creation.
  std::filesystem::create_directories(folder.Path("season1/round2"));
  std::filesystem::create_directories(folder.Path("season1/round1"));
  folder.Write("season1/round2/b_Race1.txt", TEXT_LOG);
  folder.Write("season1/round1/a_Race1.txt", TEXT_LOG);
  folder.Write("season1/round1/notes.md", TEXT_LOG);
  // A link back up would list the same files forever.
  std::filesystem::create_directory_symlink(folder.Path(""), folder.Path("season1/loop"));

  std::vector<std::string> paths;
  // Paths are compared relative to the folder and with forward slashes, so the result doesn't
  // depend on where the test folder lies.
  const std::filesystem::path root = folder.Path("").parent_path();
  for (const std::wstring& path : ResultsFilesUnder(folder.WidePath(""))) {
    paths.push_back(std::filesystem::path(path).lexically_relative(root).generic_string());
  }
  // A folder's own files come before those of its subfolders: z_Race1.txt is first although
  // "season1" sorts before it.
  EXPECT_EQ(paths, (std::vector<std::string>{"z_Race1.txt", "season1/round1/a_Race1.txt",
                                             "season1/round2/b_Race1.txt"}));
  EXPECT_TRUE(ResultsFilesUnder(folder.WidePath("missing")).empty());
}

// Only a text log may never get its end ("[END]"): a watch reads one as it
// stands once it has been still a while, and waits for the end of any other.
TEST(ResultsFileTest, AFileBeingWrittenIsNotWholeInAnyFormat) {
  const std::string xml =
      "<?xml version=\"1.0\"?>\n<rFactorXML version=\"1.0\">\n<RaceResults>\n"
      "<Race><Driver><Name>A</Name></Driver></Race>\n</RaceResults>\n</rFactorXML>\n";
  const std::string json =
      "{\"Sessions\":[{\"Type\":\"Race\",\"Players\":[{\"FullName\":\"A\"}]}]}";
  // The shortened rows each lose their ending. Eight bytes off the log take "[END]", its line
  // break and the line feed before it; 20 off the XML cut into </RaceResults>; 3 off the JSON
  // leave the session, the list and the outer object open; 4 off the stats file leave its history
  // list open. The last field depends on the format alone, so it is the same for a whole file and
  // its cut copy.
  const struct {
    std::string bytes;
    std::string file;
    bool whole;
    bool mayStayUnfinished;
  } cases[] = {
      {TEXT_LOG, "race.txt", true, true},
      {TEXT_LOG.substr(0, TEXT_LOG.size() - 8), "race.txt", false, true},
      {xml, "race.xml", true, false},
      {xml.substr(0, xml.size() - 20), "race.xml", false, false},
      {json, "race.json", true, false},
      {json.substr(0, json.size() - 3), "race.json", false, false},
      {STATS_FILE, "sms_stats_data.json", true, false},
      {STATS_FILE.substr(0, STATS_FILE.size() - 4), "sms_stats_data.json", false, false},
      {"a shopping list", "list.md", true, true},  // no reader's: read now, to say so
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsWholeResultsFile(c.bytes, c.file), c.whole) << c.file << ": " << c.bytes;
    EXPECT_EQ(MayStayUnfinished(c.bytes, c.file), c.mayStayUnfinished) << c.file << ": " << c.bytes;
  }
}

TEST(ResultsFileTest, ResultsOfAFileWithoutSlotsAreToldApart) {
  // Two of the three drivers are both named A, so a name can't identify a result. The format gives
  // no slots, and the reader has to supply distinct ones.
  const std::string xml =
      "<?xml version=\"1.0\"?>\n<rFactorXML version=\"1.0\">\n<RaceResults>\n<Race>"
      "<Driver><Name>A</Name><Laps>3</Laps><FinishStatus>Finished Normally</FinishStatus>"
      "<FinishTime>300.0</FinishTime></Driver>"
      "<Driver><Name>B</Name><Laps>3</Laps><FinishStatus>Finished Normally</FinishStatus>"
      "<FinishTime>301.0</FinishTime></Driver>"
      "<Driver><Name>A</Name><Laps>1</Laps><FinishStatus>DNF</FinishStatus></Driver>"
      "</Race>\n</RaceResults>\n</rFactorXML>\n";
  const ResultsFile read = ReadResultsBytes(xml, "race.xml", Windows1252());
  ASSERT_EQ(read.sessions.size(), 1u);
  std::vector<int> slots;
  for (const DriverResult& driver : read.sessions[0].results) slots.push_back(driver.slot);
  EXPECT_EQ(slots, (std::vector<int>{1, 2, 3}));
  // The text logs keep their own.
  const ResultsFile log = ReadResultsBytes(TEXT_LOG, "race.txt", Windows1252());
  ASSERT_EQ(log.sessions.size(), 1u);
  // [Slot000] is slot 0, so zero is a real slot and must not be taken for a missing one and
  // renumbered.
  EXPECT_EQ(log.sessions[0].results[0].slot, 0);
}

}  // namespace
}  // namespace pitboard
