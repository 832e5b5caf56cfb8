/*
 * Runs the pitboard program with different arguments and checks its exit status, its two output
 * streams and the files it leaves. Many tests of the page compare it byte for byte with one that
 * RunConversion makes from the same log inside the test, so they show that both ways agree, not
 * that the page itself is right. The json, post and site subcommands are checked through the
 * document, text or page they make, from logs written on the spot or from the examples in the
 * source tree. The statuses expected are 0 for success, 1 when a log or an output fails and 2 for
 * a usage error.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/conversion.h"
#include "formats/readers.h"
#include "support/command_run.h"
#include "support/scripted_host.h"
#include "support/test_folder.h"
#include "support/test_logs.h"

namespace pitboard {
namespace {

using testing::HasSubstr;
using testing::StartsWith;
using Names = std::set<std::string>;

// The name the program proposes for RaceLog's page. It is the same for the GT Legends variant, and
// the batch tests rely on that to make two pages want one name.
const std::string PAGE_NAME = "20070123_Monza_2003.html";

class PitboardCliTest : public testing::Test {
 protected:
  // Runs pitboard with `arguments` as a user would, catching what it prints.
  Finished Pitboard(const std::vector<std::string>& arguments) {
    return RunCommand(PITBOARD_CLI, arguments, m_capture);
  }

  // The page that the conversion itself writes for `log`, answering the import
  // with `qualifyingLog` when one is given.
  std::string ConvertedPage(const std::string& log, const std::string& qualifyingLog = "") {
    ScriptedHost host;
    // An empty text means that no qualifying log is given, so the host keeps its own default
    // answer; an empty qualifying log therefore can't be tried through this method.
    if (!qualifyingLog.empty()) {
      // Both are needed for an import: the answer accepts the offer, and the path says which log
      // to take.
      host.questionAnswer = ANSWER_OK;
      host.qualifyingLog = m_reference.Write("qual.txt", qualifyingLog);
    }
    host.pagePath = m_reference.WidePath("page.html");
    auto model = std::make_unique<ResultModel>();
    // An EXPECT, so a failed conversion is reported here and the test goes on to compare whatever
    // can be read.
    EXPECT_EQ(RunConversion(host, m_reference.Write("log.txt", log), *model),
              ConversionOutcome::PageWritten);
    return m_reference.Read("page.html");
  }

  std::string Path(const std::string& name) const { return m_folder.Path(name).string(); }
  // Returns the full path, so a log can be written right inside an argument list.
  std::string Write(const std::string& name, const std::string& bytes) const {
    m_folder.Write(name, bytes);
    return Path(name);
  }

  // Tests compare the whole listing of this folder, so captured output and reference pages must
  // stay in the other two.
  TestFolder m_folder{"work"};
  TestFolder m_capture{"capture"};
  TestFolder m_reference{"reference"};
};

TEST_F(PitboardCliTest, PageGoesBesideTheLogUnderTheProposedName) {
  const std::string log = Write("race.txt", RaceLog(true));
  const Finished run = Pitboard({log});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, Path(PAGE_NAME) + "\n");
  EXPECT_EQ(run.err, "");
  // The full listing shows that the page is the one new file, with no temporary file left beside
  // it.
  EXPECT_EQ(m_folder.Contents(), (Names{"race.txt", PAGE_NAME}));
  EXPECT_EQ(m_folder.Read(PAGE_NAME), ConvertedPage(RaceLog(true)));
}

TEST_F(PitboardCliTest, QualifyingLogIsImportedIntoTheNamedPage) {
  const std::string log = Write("race.txt", RaceLog(false));
  const std::string qualifying = Write("qual.txt", QualifyingLog());
  // Here the options follow the log, while the test of "-o -" puts them before it; both orders
  // must work.
  const Finished run = Pitboard({log, "-q", qualifying, "-o", Path("page.html")});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, Path("page.html") + "\n");
  EXPECT_EQ(run.err, "");
  const std::string page = m_folder.Read("page.html");
  EXPECT_EQ(page, ConvertedPage(RaceLog(false), QualifyingLog()));
  // The comparison above would also pass if neither page had the import, so one time from the
  // qualifying log is looked for as well.
  EXPECT_THAT(page, HasSubstr("1:47.900"));
}

TEST_F(PitboardCliTest, DashSendsThePageToStandardOutput) {
  const Finished run = Pitboard({"-o", "-", Write("race.txt", RaceLog(true))});
  EXPECT_EQ(run.status, 0);
  // An exact match: the path that is printed for a page written to a file must not be mixed into
  // the page itself.
  EXPECT_EQ(run.out, ConvertedPage(RaceLog(true)));
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(m_folder.Contents(), Names{"race.txt"});
}

TEST_F(PitboardCliTest, BatchGoesOnAfterAFailedLog) {
  // The two logs propose the same page name. In separate folders each page keeps it, without a
  // number.
  std::filesystem::create_directories(m_folder.Path("a"));
  std::filesystem::create_directories(m_folder.Path("b"));
  const std::string first = Write("a/race.txt", RaceLog(true));
  const std::string notALog = Write("notes.txt", "Pit stop on lap 12.\n");
  const std::string second = Write("b/race.txt", RaceLog(true, "GT Legends"));

  const Finished run = Pitboard({first, notALog, Path("missing.txt"), second});

  EXPECT_EQ(run.status, 1);
  // The pages are listed in the order of the logs, and the two that failed show up on standard
  // error only. The last log comes after both failures, so its page proves that the batch went on.
  EXPECT_EQ(run.out, Path("a/" + PAGE_NAME) + "\n" + Path("b/" + PAGE_NAME) + "\n");
  EXPECT_EQ(run.err, "pitboard: " + notALog + ": This file isn't GTR/GTL Log File.\n" +
                         "pitboard: " + Path("missing.txt") + ": Can't open this file.\n");
  EXPECT_EQ(m_folder.Read("b/" + PAGE_NAME), ConvertedPage(RaceLog(true, "GT Legends")));
}

TEST_F(PitboardCliTest, PageThatCantBeWrittenFailsAndLeavesNothing) {
  const std::string log = Write("race.txt", RaceLog(true));
  std::filesystem::create_directories(m_folder.Path("locked"));
  // Two targets that fail for any user: a file in a folder that doesn't exist, and a path that is
  // itself a folder.
  std::vector<std::string> targets = {Path("missing/page.html"), Path("locked")};
  // Root writes into a read-only folder anyway.
  const bool lockable = geteuid() != 0;
  if (lockable) {
    // Mode 0555 lets the folder be read and entered but not written to, so creating a page in it
    // fails.
    chmod(Path("locked").c_str(), 0555);
    targets.push_back(Path("locked/page.html"));
  }
  for (const std::string& target : targets) {
    const Finished run = Pitboard({log, "-o", target});
    EXPECT_EQ(run.status, 1) << target;
    EXPECT_EQ(run.out, "") << target;
    EXPECT_EQ(run.err, "pitboard: " + log + ": Can't write the export file.\n") << target;
  }
  if (lockable) chmod(Path("locked").c_str(), 0755);
  // Neither folder may hold a partly written page or a temporary file after the failures.
  EXPECT_EQ(m_folder.Contents(), (Names{"race.txt", "locked"}));
  EXPECT_TRUE(std::filesystem::is_empty(m_folder.Path("locked")));
}

// Three reasons not to use the qualifying log: the race log has its own times, the file can't be
// opened, or it comes from another version. In each the page is still made, so the status stays 0
// and standard error gives the reason.
TEST_F(PitboardCliTest, QualifyingLogThatIsNotUsedIsWarnedAbout) {
  const std::string withTimes = Write("race.txt", RaceLog(true));
  const std::string withoutTimes = Write("noqual.txt", RaceLog(false));
  const std::string qualifying = Write("qual.txt", QualifyingLog());

  Finished run = Pitboard({withTimes, "-q", qualifying, "-o", Path("page.html")});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "pitboard: " + withTimes + ": warning: the qualifying log " + qualifying +
                         " was not used; it is taken only for a GTR log without qualifying "
                         "times\n");
  // The page must be the one made without any import, so the times of the race log itself are
  // kept.
  EXPECT_EQ(m_folder.Read("page.html"), ConvertedPage(RaceLog(true)));

  run = Pitboard({withoutTimes, "-q", Path("missing.txt"), "-o", Path("page.html")});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "pitboard: " + withoutTimes + ": warning: can't open the qualifying log " +
                         Path("missing.txt") + "; it was not used\n");
  EXPECT_EQ(m_folder.Read("page.html"), ConvertedPage(RaceLog(false)));

  // The same kind of log under another version, which the conversion compares with the race log's
  // before it takes any times.
  run = Pitboard(
      {withoutTimes, "-q", Write("other.txt", QualifyingLog("1.200")), "-o", Path("page.html")});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "pitboard: " + withoutTimes + ": This file isn't same version.\n");
}

// RaceLog with `name` in place of Bert's.
std::string RaceLogWithDriver(const std::string& name) {
  std::string log = RaceLog(true);
  return log.replace(log.find("Bert <B>"), std::string("Bert <B>").size(), name);
}

TEST_F(PitboardCliTest, NamesAreWrittenAsTheCharactersTheyHold) {
  // `written` runs from the tab before the name to the line end after it, so a stray character on
  // either side of the name makes the case fail.
  struct Case {
    std::string name;
    std::string codePage;  // empty: the default, Windows-1252
    std::string written;
  };
  // A name that is valid UTF-8 is read as such even when a code page is given, as the second
  // "M...ller" with CP932 shows. Otherwise its bytes go through the code page. The lone byte D6 is
  // not UTF-8, so Windows-1252 makes it character 214, while C3 BC is UTF-8 for character 252. A
  // byte that the code page leaves undefined, such as 98 in CP1251, becomes the replacement
  // character 65533.
  const Case cases[] = {
      {"Bert <B>", "", "\tBert &lt;B&gt;\r\n"},
      {"\xD6rjan Lindqvist", "", "\t&#214;rjan Lindqvist\r\n"},             // Latin-1
      {"Hans-Peter M\xC3\xBCller", "", "\tHans-Peter M&#252;ller\r\n"},     // UTF-8, 2 bytes
      {"\xE6\x9D\xB1 & \xE2\x82\xAC", "", "\t&#26481; &amp; &#8364;\r\n"},  // 3 bytes
      {"Flag \xF0\x9F\x8F\x81", "", "\tFlag &#127937;\r\n"},                // 4 bytes
      // "é" cut by the line's 127-byte piece ("Driver=" and 120 bytes): no longer
      // UTF-8, so read as Windows-1252.
      {std::string(119, 'a') + "\xC3\xA9", "", "\t" + std::string(119, 'a') + "&#195;\r\n"},
      {"\x80\x9F", "", "\t&#8364;&#376;\r\n"},
      {"\xC0\xAF \xED\xA0\x80", "",
       "\t&#192;&#175; &#237;&#160;&#8364;\r\n"},  // overlong, surrogate
      {"\xC0\xED\xED\xE0", "WINDOWS-1251", "\t&#1040;&#1085;&#1085;&#1072;\r\n"},
      {"\x8A\xED\xF8", "CP1250", "\t&#352;&#237;&#345;\r\n"},
      // Shift_JIS: the trail byte of the first character is "\", not a character.
      {"\x83\x5C\x83\x6A <\x81\x5B>", "CP932", "\t&#12477;&#12491; &lt;&#12540;&gt;\r\n"},
      {"M\xC3\xBCller", "CP932", "\tM&#252;ller\r\n"},
      {"\x98", "CP1251", "\t&#65533;\r\n"},
  };
  for (const Case& c : cases) {
    const std::string log = Write("race.txt", RaceLogWithDriver(c.name));
    std::vector<std::string> arguments = {log, "-o", Path("page.html")};
    // Leaves the option out for an empty code page, so that these cases test the program's default
    // and not an option with an empty value.
    if (!c.codePage.empty()) arguments.insert(arguments.end(), {"--codepage", c.codePage});
    const Finished run = Pitboard(arguments);
    EXPECT_EQ(run.status, 0) << c.name;
    EXPECT_EQ(run.err, "") << c.name;
    const std::string page = m_folder.Read("page.html");
    EXPECT_THAT(page, HasSubstr(c.written)) << c.name;
    // Everything beyond ASCII is written as a decimal reference, so the page must not hold a
    // single byte of 0x80 or more.
    EXPECT_TRUE(std::all_of(page.begin(), page.end(), [](char byte) { return byte >= 0; }))
        << "a byte from 0x80 up on the page of " << c.name;
  }
}

// Within one run, a page name already used gets "-2", "-3" and so on. A page that was there before
// the run doesn't count as used and is replaced.
TEST_F(PitboardCliTest, BatchNeverWritesOverAPageItWrote) {
  const std::string numbered2 = "20070123_Monza_2003-2.html";
  const std::string numbered3 = "20070123_Monza_2003-3.html";
  std::filesystem::create_directories(m_folder.Path("sub"));
  Write(PAGE_NAME, "a page from before the run");
  const std::string first = Write("r1.txt", RaceLog(true));
  const std::string second = Write("r2.txt", RaceLog(true, "GT Legends"));
  const std::string notALog = Write("r3.txt", "Pit stop on lap 12.\n");
  // The same folder by another path.
  const std::string third = Write("r4.txt", RaceLog(true));
  // The path leads back to the folder of the other logs through "sub/..", so the program has to
  // compare the folders themselves and not how their paths are spelt.
  const std::string thirdElsewhere = Path("sub/../r4.txt");

  // The first log replaces the old page, the second gets "-2", the third is no log and uses up no
  // number, and the fourth gets "-3".
  const Finished run = Pitboard({first, second, notALog, thirdElsewhere});
  EXPECT_EQ(run.status, 1);
  // The last path is printed with the folder as the user spelt it, "sub/../" included.
  EXPECT_EQ(run.out, Path(PAGE_NAME) + "\n" + Path(numbered2) + "\n" +
                         m_folder.Path("sub").string() + "/../" + numbered3 + "\n");
  EXPECT_EQ(run.err, "pitboard: " + notALog + ": This file isn't GTR/GTL Log File.\n");
  EXPECT_EQ(m_folder.Read(PAGE_NAME), ConvertedPage(RaceLog(true)));
  EXPECT_EQ(m_folder.Read(numbered2), ConvertedPage(RaceLog(true, "GT Legends")));
  EXPECT_EQ(m_folder.Read(numbered3), ConvertedPage(RaceLog(true)));

  // Another run replaces the pages that were there before it, as a single log does.
  Write(numbered2, "a page from before the run");
  // The logs are given the other way round, so the two pages swap their contents; this shows that
  // both were really written again.
  const Finished again = Pitboard({second, first});
  EXPECT_EQ(again.status, 0);
  EXPECT_EQ(again.out, Path(PAGE_NAME) + "\n" + Path(numbered2) + "\n");
  EXPECT_EQ(m_folder.Read(PAGE_NAME), ConvertedPage(RaceLog(true, "GT Legends")));
  EXPECT_EQ(m_folder.Read(numbered2), ConvertedPage(RaceLog(true)));
  // The "-3" page of the first run is still there, since the second run made only two pages.
  EXPECT_EQ(m_folder.Contents(), (Names{"r1.txt", "r2.txt", "r3.txt", "r4.txt", "sub", PAGE_NAME,
                                        numbered2, numbered3}));
}

TEST_F(PitboardCliTest, OfferedImportWithoutQualifyingLogIsNoted) {
  const std::string log = Write("race.txt", RaceLog(false));
  const Finished run = Pitboard({log, "-o", Path("page.html")});
  // The missing times are only worth a hint: the page is written and the status stays 0.
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, Path("page.html") + "\n");
  EXPECT_EQ(run.err, "pitboard: " + log +
                         ": this log has no qualifying times; -q QLOG takes them from the "
                         "qualifying session's log\n");
  EXPECT_EQ(m_folder.Read("page.html"), ConvertedPage(RaceLog(false)));
}

// Gives the bytes of an example as they are, line ends included, so that a copy or a reference
// page starts from exactly the same log. A file that can't be opened gives an empty string.
std::string Example(const std::string& name) {
  std::ifstream in(std::filesystem::path(PITBOARD_SOURCE_DIR) / "examples" / name,
                   std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(PitboardCliTest, ExampleLogsConvertAsTheUsageSays) {
  const Finished single = Pitboard(
      {std::string(PITBOARD_SOURCE_DIR) + "/examples/gtr_race.txt", "-o", Path("gtr_race.html")});
  EXPECT_EQ(single.status, 0);
  EXPECT_EQ(single.err, "");
  EXPECT_EQ(m_folder.Read("gtr_race.html"), ConvertedPage(Example("gtr_race.txt")));

  const Finished imported =
      Pitboard({std::string(PITBOARD_SOURCE_DIR) + "/examples/gtr_race_noqual.txt", "-q",
                std::string(PITBOARD_SOURCE_DIR) + "/examples/gtr_qualifying.txt", "-o",
                Path("imported.html")});
  EXPECT_EQ(imported.status, 0);
  EXPECT_EQ(imported.err, "");
  EXPECT_EQ(m_folder.Read("imported.html"),
            ConvertedPage(Example("gtr_race_noqual.txt"), Example("gtr_qualifying.txt")));
  // Shows that the import changed the page; without this, the check above would pass even if both
  // sides ignored the qualifying log.
  EXPECT_NE(m_folder.Read("imported.html"), ConvertedPage(Example("gtr_race_noqual.txt")));

  // The batch form, on copies, so that the pages land beside them.
  std::vector<std::string> logs;
  for (const char* name : {"gtr_race.txt", "gtr_race_noqual.txt", "gtl_race.txt"}) {
    logs.push_back(Write(name, Example(name)));
  }
  const Finished batch = Pitboard(logs);
  EXPECT_EQ(batch.status, 0);
  // Of the three logs, only the second is a GTR log without qualifying times, so the hint is given
  // once and names that log.
  EXPECT_EQ(batch.err, "pitboard: " + logs[1] +
                           ": this log has no qualifying times; -q QLOG takes them from the "
                           "qualifying session's log\n");
  EXPECT_EQ(std::count(batch.out.begin(), batch.out.end(), '\n'), 3) << batch.out;
  // Two pages from the runs above, three copied logs and their three pages: 2 + 3 + 3 = 8. If one
  // page had replaced another, there would be fewer.
  EXPECT_EQ(m_folder.Contents().size(), 2u + 3u + 3u) << batch.out;
}

TEST_F(PitboardCliTest, UsageHelpAndVersion) {
  // A usage error is one line, and where the usage is; --help prints it whole.
  struct Case {
    std::vector<std::string> arguments;
    int status;
    std::string outStart;
    std::string err;
  };
  // This is for the program without a subcommand. The cases for json and post spell out their own
  // line, which names the subcommand's help.
  const std::string tryHelp = "Try 'pitboard --help'.\n";
  // The logs named here are never reported as missing: the mistake in the arguments is the only
  // thing on standard error.
  const Case cases[] = {
      {{}, 2, "", "pitboard: no LOG given\n" + tryHelp},
      {{"a.txt", "b.txt", "-o", "page.html"},
       2,
       "",
       "pitboard: option --output takes one LOG only\n" + tryHelp},
      {{"--frobnicate", "a.txt"}, 2, "", "pitboard: unknown option --frobnicate\n" + tryHelp},
      {{"--codepage", "NO-SUCH-CODE-PAGE", "a.txt"},
       2,
       "",
       "pitboard: unknown code page NO-SUCH-CODE-PAGE; try WINDOWS-1251, CP1250 or CP932\n" +
           tryHelp},
      {{"--codepage=UTF-16", "a.txt"},
       2,
       "",
       "pitboard: code page UTF-16 doesn't read ASCII bytes as ASCII; try WINDOWS-1251, CP1250 "
       "or CP932\n" +
           tryHelp},
      {{"json", "--codepage=x", "a.txt"},
       2,
       "",
       "pitboard: unknown code page x; try WINDOWS-1251, CP1250 or CP932\n"
       "Try 'pitboard json --help'.\n"},
      {{"post", "--format", "html", "a.txt"},
       2,
       "",
       "pitboard: option --format takes markdown, bbcode or text, not html\n"
       "Try 'pitboard post --help'.\n"},
      {{"--help"}, 0, "Usage: pitboard [OPTIONS] LOG...\n", ""},
      {{"--version"}, 0, "pitboard " PITBOARD_VERSION "\n", ""},
  };
  for (const Case& c : cases) {
    const Finished run = Pitboard(c.arguments);
    const std::string arguments = testing::PrintToString(c.arguments);
    EXPECT_EQ(run.status, c.status) << arguments;
    EXPECT_THAT(run.out, StartsWith(c.outStart)) << arguments;
    EXPECT_EQ(run.err, c.err) << arguments;
    // Every text starts with an empty string, so the check above proves nothing for these cases;
    // the output must be compared as a whole.
    if (c.outStart.empty()) {
      EXPECT_EQ(run.out, "") << arguments;
    }
  }
  // The whole usage, to its last line.
  const std::string help = Pitboard({"--help"}).out;
  // More than 30 lines together with the known last line show that the help is neither shortened
  // nor cut off.
  EXPECT_GT(std::count(help.begin(), help.end(), '\n'), 30) << help;
  EXPECT_THAT(help, testing::EndsWith("./site or ./post.\n"));
  EXPECT_EQ(m_folder.Contents(), Names{});
}

// The texts of `path` under the source tree, line ends as blanks: a name the
// man page or the README wraps still reads as one.
std::string SourceText(const std::filesystem::path& path) {
  std::ifstream file(std::filesystem::path(PITBOARD_SOURCE_DIR) / path);
  std::string text(std::istreambuf_iterator<char>(file), {});
  std::replace(text.begin(), text.end(), '\n', ' ');
  // Turning line ends into blanks leaves runs of them where the next line is indented, so these
  // are reduced to one.
  return std::regex_replace(text, std::regex(" +"), " ");
}

// Each of `list`'s pieces between `separator`s.
std::vector<std::string> Pieces(std::string_view list, std::string_view separator) {
  std::vector<std::string> pieces;
  for (std::size_t at = 0; at <= list.size();) {
    const std::size_t end = std::min(list.find(separator, at), list.size());
    pieces.emplace_back(list.substr(at, end - at));
    at = end + separator.size();
  }
  return pieces;
}

TEST_F(PitboardCliTest, HelpManPageAndReadmeNameEveryFormatRead) {
  // The help texts are fetched once, before the loops, so the program doesn't run again for every
  // reader.
  const std::string texts[][2] = {
      {"pitboard --help", Pitboard({"--help"}).out},
      {"pitboard json --help", Pitboard({"json", "--help"}).out},
      {"pitboard site --help", Pitboard({"site", "--help"}).out},
      {"pitboard post --help", Pitboard({"post", "--help"}).out},
      {"docs/pitboard.1", SourceText("docs/pitboard.1")},
      {"README.md", SourceText("README.md")},
  };
  // The games and endings come from the list of readers in the program, so a reader added there
  // makes this test fail until all six texts name what it reads.
  for (const ResultsReader& reader : ResultsReaders()) {
    for (const auto& [where, text] : texts) {
      // The help is wrapped as well, so a game's name may be split over two lines; any run of
      // white space counts as one blank.
      const std::string flat = std::regex_replace(text, std::regex("\\s+"), " ");
      // Games are separated by a comma and a blank because their names can hold blanks; the
      // endings need only a blank between them.
      for (const std::string& game : Pieces(reader.games, ", ")) {
        EXPECT_THAT(flat, HasSubstr(game)) << where << " lacks a game of " << reader.name;
      }
      for (const std::string& ending : Pieces(reader.endings, " ")) {
        EXPECT_THAT(flat, HasSubstr(ending)) << where << " lacks an ending of " << reader.name;
      }
    }
  }
  const std::string siteHelp = Pitboard({"site", "--help"}).out;
  EXPECT_THAT(siteHelp, HasSubstr("its files ending in .txt, .xml or .json are taken"));
  EXPECT_THAT(siteHelp, Not(HasSubstr("its .txt files")));
}

TEST_F(PitboardCliTest, ShiftJisNamesReadLikeJapaneseWindowsWroteThem) {
  // "\x8D\xB2\x93\xA1" is "佐藤" in CP932; "\x5C" stays a backslash there.
  const std::string log = Write("race.txt", "[Slot0]\nDriver=\x8D\xB2\x93\xA1\x5C\nRaceTime=DQ\n");
  // Standard Shift_JIS has a yen sign at 5C where Windows has a backslash. All three spellings
  // must give the Windows reading, so the expected name ends in a backslash.
  for (const char* name : {"SHIFT_JIS", "Shift_JIS", "sjis"}) {
    const Finished run = Pitboard({"json", "--codepage", name, log});
    // Ends the test on a failed run, as parsing an empty output would throw.
    ASSERT_EQ(run.status, 0) << name << run.err;
    const nlohmann::json document = nlohmann::json::parse(run.out);
    EXPECT_EQ(document["events"][0]["sessions"][0]["results"][0]["name"],
              "\xE4\xBD\x90\xE8\x97\xA4\\")
        << name;
  }
}

// pitboard json: the logs' events as one JSON document.
TEST_F(PitboardCliTest, JsonGroupsTheLogsIntoEventsOnStandardOutput) {
  const std::string examples = std::string(PITBOARD_SOURCE_DIR) + "/examples/";
  const std::string weekend = examples + "race07_weekend/Anderstorp_Cup_2024_03_02_";
  // Given out of order: the events put each weekend's sessions in the order run.
  const Finished run =
      Pitboard({"json", weekend + "20_30_20_Race2.txt", examples + "gtr2_against_ai.txt",
                weekend + "20_00_15_Race1.txt", weekend + "19_30_10_Qualify.txt",
                weekend + "19_00_05_Practice1.txt"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  ASSERT_TRUE(nlohmann::json::accept(run.out)) << run.out;
  const nlohmann::json document = nlohmann::json::parse(run.out);
  const nlohmann::json& events = document.at("events");
  // Five logs make two events: the four sessions at Anderstorp belong together, and the GTR2 log
  // stands alone.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].at("track"), "Anderstorp");
  EXPECT_EQ(events[0].at("date"), "2024-03-02");
  // Joins kind and number into one text per session, so that one comparison checks the sessions
  // and their order. The logs came in as race 2, race 1, qualifying, practice.
  std::vector<std::string> kinds;
  for (const nlohmann::json& session : events[0].at("sessions")) {
    kinds.push_back(session.at("kind").get<std::string>() + " " +
                    std::to_string(session.at("number").get<int>()));
  }
  EXPECT_EQ(kinds, (std::vector<std::string>{"practice 1", "qualifying 1", "race 1", "race 2"}));
  EXPECT_EQ(events[0]["sessions"][2]["results"][0]["grid"], 2);  // from the qualifying
  EXPECT_EQ(events[1].at("game"), "GTR2");
  EXPECT_EQ(events[1]["sessions"][0]["results"][0]["name"], "J\xC3\xBCrgen M\xC3\xB6\xC3\x9Fner");
}

TEST_F(PitboardCliTest, JsonFileIsReplacedOnlyByACompleteDocument) {
  const std::string race = Write("race.txt", RaceLog(true));
  const std::string notALog = Write("notes.txt", "Pit stop on lap 12.\n");
  // Not a JSON document, so it is easy to see whether a run left the file alone.
  Write("events.json", "old");

  Finished run = Pitboard({"json", "-o", Path("events.json"), notALog});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err,
            "pitboard: " + notALog + ": Not a result log: it has no driver section ([SlotNNN]).\n");
  // With no readable log there is no document, and the file from before must survive.
  EXPECT_EQ(m_folder.Read("events.json"), "old");

  // One log that can't be read doesn't keep the others out; the status says so.
  run = Pitboard({"json", "-o", Path("events.json"), race, Path("missing.txt")});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, Path("events.json") + "\n");
  EXPECT_EQ(run.err, "pitboard: " + Path("missing.txt") + ": Can't open this file.\n");
  const nlohmann::json document = nlohmann::json::parse(m_folder.Read("events.json"));
  // The document is written from the log that could be read, though the status is 1. "file" holds
  // the path as it was given.
  EXPECT_EQ(document["events"][0]["sessions"][0]["file"], race);
  // No temporary file stays beside the document after either run.
  EXPECT_EQ(m_folder.Contents(), (Names{"events.json", "notes.txt", "race.txt"}));

  run = Pitboard({"json", "-o", Path("no/such/folder/events.json"), race});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            "pitboard: " + Path("no/such/folder/events.json") + ": Can't write the JSON file.\n");
}

TEST_F(PitboardCliTest, ALogNamedJsonIsConvertedWhenGivenAsAPath) {
  Write("json", RaceLog(true));
  // Run in the log's folder, as "pitboard ARGUMENTS" would be typed there.
  auto runIn = [&](const std::string& arguments) {
    std::string command = "cd ";
    command.append(ShellQuoted(m_folder.Path("").string())).append(" && ");
    command.append(ShellQuoted(PITBOARD_CLI)).append(" ").append(arguments);
    // Only the exit status matters here, so both streams are thrown away.
    command.append(" >/dev/null 2>&1");
    return std::system(command.c_str());
  };
  EXPECT_EQ(WEXITSTATUS(runIn("json")), 2);  // the subcommand, with no LOG
  // With a folder before it the word is no longer the subcommand, so the log is converted into a
  // page.
  EXPECT_EQ(WEXITSTATUS(runIn("./json")), 0);
  EXPECT_EQ(m_folder.Read(PAGE_NAME), ConvertedPage(RaceLog(true)));
  // The first word is the subcommand and the second is the log of that name.
  EXPECT_EQ(WEXITSTATUS(runIn("json json")), 0);

  const Finished run = Pitboard({"json"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err,
            "pitboard: no LOG given (to convert a log named json into a page: pitboard ./json)\n"
            "Try 'pitboard json --help'.\n");
  EXPECT_THAT(Pitboard({"json", "--help"}).out,
              StartsWith("Usage: pitboard json [OPTIONS] LOG..."));
  // The option for a qualifying log belongs to the page; the json subcommand must refuse it
  // instead of passing over it.
  EXPECT_THAT(Pitboard({"json", "-q", "q.txt", "a.txt"}).err,
              StartsWith("pitboard: unknown option -q"));
}

TEST_F(PitboardCliTest, JsonReadsTextsByTheCodePageGiven) {
  // "\xCF\xE5\xF2\xF0" is "Петр" in Windows-1251, "Ïåòð" in Windows-1252.
  const std::string log = Write("race.txt", "[Slot0]\nDriver=\xCF\xE5\xF2\xF0\nRaceTime=DQ\n");
  // The same file is read twice and only the option differs. The bytes are not valid UTF-8, so the
  // code page decides: CF is character 207 in Windows-1252, written C3 8F in UTF-8, and U+041F in
  // Windows-1251, written D0 9F.
  const nlohmann::json byDefault = nlohmann::json::parse(Pitboard({"json", log}).out);
  EXPECT_EQ(byDefault["events"][0]["sessions"][0]["results"][0]["name"],
            "\xC3\x8F\xC3\xA5\xC3\xB2\xC3\xB0");
  const nlohmann::json cyrillic =
      nlohmann::json::parse(Pitboard({"json", "--codepage", "WINDOWS-1251", log}).out);
  EXPECT_EQ(cyrillic["events"][0]["sessions"][0]["results"][0]["name"],
            "\xD0\x9F\xD0\xB5\xD1\x82\xD1\x80");
}

TEST_F(PitboardCliTest, PostGoesOnAfterALogThatCantBeRead) {
  const std::string examples = std::string(PITBOARD_SOURCE_DIR) + "/examples/";
  const std::string notALog = Write("notes.txt", "Shopping list\n");
  // One unreadable log stands before the good one and one after it, so the post must get past the
  // first failure and still report the second.
  const Finished run =
      Pitboard({"post", "--format", "text", notALog, examples + "gtl_race.txt", Path("gone.txt")});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "pitboard: " + notALog +
                         ": Not a result log: it has no driver section "
                         "([SlotNNN]).\npitboard: " +
                         Path("gone.txt") + ": Can't open this file.\n");
  // C2 B7 is the middle dot in UTF-8. The text format has no markup, so the underscore in the
  // track's name stays bare.
  EXPECT_THAT(run.out, StartsWith("Spa_1966 \xC2\xB7 Race\n"));
  EXPECT_THAT(run.out, HasSubstr("\nPodium\n1. "));

  const Finished good = Pitboard({"post", examples + "gtl_race.txt"});
  EXPECT_EQ(good.status, 0);
  // Without --format the post is Markdown: the title is bold, and the underscore is escaped so
  // that it isn't read as emphasis.
  EXPECT_THAT(good.out, StartsWith("**Spa\\_1966 \xC2\xB7 Race**\n"));
  EXPECT_EQ(Pitboard({"post", "--format", "html", examples + "gtl_race.txt"}).status, 2);
}

// Bo's laps have no "Lap=" lines, only his BestLap=, faster than any lap of
// Ann's: the classification used to mark Bo's and the lap times Ann's.
TEST_F(PitboardCliTest, TheFastestLapIsOneAndTheSameInEveryOutput) {
  // Ann's best is 1:48.500, from a lap line. Bo's 1:48.000 is known only from his best lap, so an
  // output that looks at lap lines alone would name Ann.
  const std::string log =
      Write("Monza_Race1.txt",
            "[Header]\nGame=GTR\nTimeString=2007/01/23 20:00:00\n[Race]\n"
            "Scene=GAMEDATA\\LOCATIONS\\Monza\\Monza.TRK\n"
            "[Slot000]\nDriver=Ann\nLaps=2\nLap=(0, -1.000, 1:50.000)\nLap=(1, 110.000, 1:48.500)\n"
            "BestLap=1:48.500\nRaceTime=0:03:38.500\n"
            "[Slot001]\nDriver=Bo\nLaps=2\nBestLap=1:48.000\nRaceTime=0:03:39.000\n");

  ASSERT_EQ(Pitboard({"site", "-o", Path("site"), log}).status, 0);
  const std::string page = m_folder.Read("site/2007-01-23_monza_race1.html");
  // Captures the text of every cell marked as the fastest. The set merges repeats, so the mark may
  // appear in several tables but only ever on one time.
  const std::regex purple("class=\"num fastest\">([^<]*)</td>");
  std::set<std::string> purpleTimes;
  for (auto m = std::sregex_iterator(page.begin(), page.end(), purple); m != std::sregex_iterator();
       ++m) {
    purpleTimes.insert((*m)[1]);
  }
  EXPECT_EQ(purpleTimes, std::set<std::string>{"1:48.000"});

  const Finished post = Pitboard({"post", "--format", "text", log});
  EXPECT_THAT(post.out, HasSubstr("\nFastest lap: Bo, 1:48.000\n"));

  const nlohmann::json document = nlohmann::json::parse(Pitboard({"json", log}).out);
  // 1:48.000 is 60,000 + 48,000 = 108,000 ms. "lap" is null because no lap line says which lap it
  // was. Bo is second, as his race took 3:39.000 against Ann's 3:38.500.
  EXPECT_EQ(document["events"][0]["sessions"][0]["fastestLap"],
            nlohmann::json::parse(R"({"position":2,"name":"Bo","ms":108000,"lap":null})"));
}

TEST_F(PitboardCliTest, PostIsTitledByTrackAndSessionAsTheSitesPage) {
  const std::string weekend =
      std::string(PITBOARD_SOURCE_DIR) + "/examples/race07_weekend/Anderstorp_Cup_2024_03_02_";
  const Finished run = Pitboard(
      {"post", "--format", "text", weekend + "20_00_15_Race1.txt", weekend + "20_30_20_Race2.txt"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_THAT(run.out, StartsWith("Anderstorp \xC2\xB7 Race 1\n2024-03-02 \xC2\xB7 RACE 07\n"));
  // The second post follows after a blank line, with a full title of its own.
  EXPECT_THAT(run.out, HasSubstr("\n\nAnderstorp \xC2\xB7 Race 2\n2024-03-02 \xC2\xB7 RACE 07\n"));
  // The title comes from the track and session, so the name of the folder that holds the logs must
  // not show up.
  EXPECT_THAT(run.out, testing::Not(HasSubstr("race07_weekend")));
}

TEST_F(PitboardCliTest, PostOfALeagueRoundEndsWithTheStandingsAfterIt) {
  const std::string league = std::string(PITBOARD_SOURCE_DIR) + "/examples/league/";
  const std::string race =
      league + "round02_Brands_Hatch/Brands_Hatch_2026_03_08_20_00_10_Race1.txt";
  // The log belongs to the second round, and the league's file leads the program to that round's
  // name and standings.
  const Finished run = Pitboard({"post", "--league", league + "league.toml", race});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_THAT(run.out,
              StartsWith("**Nordic Touring Cup \xC2\xB7 Brands Hatch \xC2\xB7 Race 1**\n"));
  EXPECT_THAT(run.out, HasSubstr("\n**Standings after Brands Hatch:**\n1. "));

  // The arguments are well formed, so this is a failure with status 1 and not a usage error with
  // status 2.
  const Finished outside = Pitboard({"post", "--league", league + "league.toml",
                                     std::string(PITBOARD_SOURCE_DIR) + "/examples/gtl_race.txt"});
  EXPECT_EQ(outside.status, 1);
  EXPECT_THAT(outside.err, HasSubstr("gtl_race.txt: This log is in no round of the league.\n"));
}

}  // namespace
}  // namespace pitboard
