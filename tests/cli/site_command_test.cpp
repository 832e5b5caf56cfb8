// Runs `pitboard site` as a user would, over the example logs.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/command_run.h"
#include "support/test_folder.h"

namespace pitboard {
namespace {

using testing::HasSubstr;
using Names = std::set<std::string>;

const std::string EXAMPLES = std::string(PITBOARD_SOURCE_DIR) + "/examples/";
const Names WEEKEND_PAGES = {
    "2024-03-02_anderstorp_practice1.html", "2024-03-02_anderstorp_qualifying1.html",
    "2024-03-02_anderstorp_race1.html", "2024-03-02_anderstorp_race2.html"};
const std::string MONZA_PAGE = "2006-11-04_monza_race1.html";

class SiteCommandTest : public testing::Test {
 protected:
  Finished Site(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "site");
    return RunCommand(PITBOARD_CLI, arguments, m_capture);
  }

  std::string Path(const std::string& name) const { return m_folder.Path(name).string(); }

  // Every file of the site folder `name` with its bytes.
  std::map<std::string, std::string> SiteFiles(const std::string& name) const {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(m_folder.Path(name))) {
      const std::string file = entry.path().filename().string();
      files[file] = entry.is_regular_file() ? m_folder.Read(name + "/" + file) : "(folder)";
    }
    return files;
  }

  Names FileNames(const std::string& name) const {
    Names names;
    for (const auto& [file, bytes] : SiteFiles(name)) names.insert(file);
    return names;
  }

  TestFolder m_folder{"work"};
  TestFolder m_capture{"capture"};
};

TEST_F(SiteCommandTest, PagesOfLogsAndFoldersAndAnIndexTheSameOnEveryRun) {
  const std::vector<std::string> arguments = {"-o", Path("site"), EXAMPLES + "race07_weekend",
                                              EXAMPLES + "gtr_race.txt"};
  const Finished run = Site(arguments);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, Path("site") + "/index.html\n");
  EXPECT_EQ(run.err, "");
  Names expected = WEEKEND_PAGES;
  expected.insert({MONZA_PAGE, "index.html"});
  EXPECT_EQ(FileNames("site"), expected);

  const std::string index = m_folder.Read("site/index.html");
  for (const std::string& page : expected) {
    if (page != "index.html") {
      EXPECT_THAT(index, HasSubstr("href=\"" + page + "\"")) << page;
    }
  }
  // The newest event first; each page's title is its folder's name.
  EXPECT_LT(index.find("anderstorp"), index.find("monza"));
  EXPECT_THAT(m_folder.Read("site/2024-03-02_anderstorp_race2.html"),
              HasSubstr("<p><a href=\"index.html\">race07_weekend</a></p>"));

  const auto first = SiteFiles("site");
  EXPECT_EQ(Site(arguments).status, 0);
  EXPECT_EQ(SiteFiles("site"), first);
}

TEST_F(SiteCommandTest, ALogNamedTwiceCountsOnce) {
  const std::string log = EXAMPLES + "race07_weekend/Anderstorp_Cup_2024_03_02_20_00_15_Race1.txt";
  const Finished run = Site({"-o", Path("site"), log, EXAMPLES + "race07_weekend", log});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  Names expected = WEEKEND_PAGES;
  expected.insert("index.html");
  EXPECT_EQ(FileNames("site"), expected);
}

TEST_F(SiteCommandTest, TitleGivenHeadsEveryPage) {
  const Finished run =
      Site({"--title", "Winter <Cup>", "-o", Path("site"), EXAMPLES + "gtr_race.txt"});
  EXPECT_EQ(run.status, 0);
  for (const std::string page : {"index.html", MONZA_PAGE.c_str()}) {
    EXPECT_THAT(m_folder.Read("site/" + page), HasSubstr("Winter &lt;Cup&gt;")) << page;
  }
}

TEST_F(SiteCommandTest, FilesThatAreNotLogsAreNamedAndLeftOut) {
  m_folder.Write("notes.txt", "Pit stop on lap 12.\n");
  const Finished run = Site({"-o", Path("site"), Path("notes.txt"), EXAMPLES + "gtr_race.txt"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "pitboard: " + Path("notes.txt") +
                         ": Not a result log: it has no driver section ([SlotNNN]).\n");
  EXPECT_EQ(run.out, Path("site") + "/index.html\n");
  EXPECT_EQ(FileNames("site"), (Names{"index.html", MONZA_PAGE}));
}

// A mistyped path or a folder without permission once rewrote the index with
// no events: the earlier listing was lost.
TEST_F(SiteCommandTest, AnInputThatCantBeReadLeavesTheSiteAsItWas) {
  ASSERT_EQ(Site({"-o", Path("site"), EXAMPLES + "gtr_race.txt"}).status, 0);
  const std::string index = m_folder.Read("site/index.html");
  const Finished run = Site({"-o", Path("site"), Path("missing"), EXAMPLES + "gtr_race.txt"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "pitboard: " + Path("missing") +
                         ": Can't open this file: No such file or directory.\n");
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(m_folder.Read("site/index.html"), index);
  EXPECT_FALSE(std::filesystem::exists(m_folder.Path("elsewhere")));
  EXPECT_EQ(Site({"-o", Path("elsewhere"), Path("missing")}).status, 1);
  EXPECT_FALSE(std::filesystem::exists(m_folder.Path("elsewhere")));
}

// A server's stats file holds many events: each gets its pages; a stats file
// cut short is named in one line and the rest of the folder is built.
TEST_F(SiteCommandTest, EveryEventOfAServersStatsFileAndACutOneNamed) {
  std::filesystem::create_directories(m_folder.Path("logs"));
  std::filesystem::copy_file(
      EXAMPLES +
          "reallogs/sms/projectcars2-server/multiple.races.from.modified.dsms_stats.lua.file.json",
      m_folder.Path("logs/sms_stats_data.json"));
  m_folder.Write("logs/other_server.json", "// Persistent data\n{\"stats\" : {\"history\" : [");
  const Finished run = Site({"-o", Path("site"), Path("logs")});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "pitboard: " + Path("logs") +
                         "/other_server.json: Not a whole stats file: its JSON ends early (is the "
                         "server still writing it?).\n");
  EXPECT_EQ(FileNames("site"), (Names{"index.html", "2017-12-06_snetterton-100_race1.html",
                                      "2017-12-07_knockhill-international-reverse_practice1.html",
                                      "2017-12-07_knockhill-international-reverse_race1.html",
                                      "2017-12-07_cadwell-park-woodland_practice1.html",
                                      "2017-12-07_cadwell-park-woodland_race1.html"}));
}

TEST_F(SiteCommandTest, APageThatCantBeWrittenIsNamedAndTheRestIsWritten) {
  // A folder where a page goes: the page can't be put there.
  std::filesystem::create_directories(m_folder.Path("site/2024-03-02_anderstorp_race1.html"));
  const Finished run = Site({"-o", Path("site"), EXAMPLES + "race07_weekend"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "pitboard: " + Path("site") +
                         "/2024-03-02_anderstorp_race1.html: Can't write this page: Is a "
                         "directory.\n");
  Names expected = WEEKEND_PAGES;
  expected.insert("index.html");
  EXPECT_EQ(FileNames("site"), expected);
  EXPECT_EQ(SiteFiles("site")["2024-03-02_anderstorp_race1.html"], "(folder)");
}

// A full disk once gave "Can't write this page." and no reason.
TEST_F(SiteCommandTest, APageThatCantBeWrittenSaysWhyInTheSystemsWords) {
  std::filesystem::create_directories(m_folder.Path("site"));
  std::filesystem::create_symlink("/dev/full",
                                  m_folder.Path("site/2024-03-02_anderstorp_race1.html"));
  const Finished run = Site({"-o", Path("site"), EXAMPLES + "race07_weekend"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "pitboard: " + Path("site") +
                         "/2024-03-02_anderstorp_race1.html: Can't write this page: No space left "
                         "on device.\n");
}

TEST_F(SiteCommandTest, ASiteFolderThatCantBeMadeStopsTheRun) {
  m_folder.Write("file", "not a folder");
  const Finished run = Site({"-o", Path("file"), EXAMPLES + "gtr_race.txt"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "pitboard: " + Path("file") + ": Can't make the folder of the site.\n");
  EXPECT_EQ(m_folder.Read("file"), "not a folder");
}

TEST_F(SiteCommandTest, UsageErrorsAndHelp) {
  struct Case {
    std::vector<std::string> arguments;
    std::string error;
  };
  const Case cases[] = {
      {{EXAMPLES + "gtr_race.txt"}, "option --output DIR is needed: the folder of the site"},
      {{"-o", Path("site")},
       "no LOG given (to convert a log named site into a page: pitboard ./site)"},
      {{"-o", Path("site"), "-q", "q.txt", "x.txt"}, "unknown option -q"},
      {{"--title"}, "option --title needs a value"},
  };
  for (const Case& c : cases) {
    const Finished run = Site(c.arguments);
    EXPECT_EQ(run.status, 2) << c.error;
    EXPECT_EQ(run.err, "pitboard: " + c.error + "\nTry 'pitboard site --help'.\n");
  }
  const Finished help = Site({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_THAT(help.out, testing::StartsWith("Usage: pitboard site [OPTIONS] -o DIR LOG...\n"));
  EXPECT_EQ(FileNames(""), Names{});
}

}  // namespace
}  // namespace pitboard
