// Runs `pitboard site` as a user would, over the example logs.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "support/command_run.h"
#include "support/test_folder.h"

namespace pitboard {
namespace {

using testing::HasSubstr;
using Names = std::set<std::string>;

// Runs the pitboard program with its `site` command and checks what a user would see: the exit
// status, both output streams and the files written. The fixture's Site method starts the program,
// and its file helpers turn a finished site into sets and maps that compare in one step. Tests
// prepare their logs in the work folder first, run the command, then read the results back from
// that same folder. The expected status is 0 for a clean run, 1 when an input or a page fails, and
// 2 for wrong usage.
const std::string EXAMPLES = std::string(PITBOARD_SOURCE_DIR) + "/examples/";
// A page's name joins the day, the track and the session with underscores, so the two races of one
// day differ in their last part, race1 and race2.
const Names WEEKEND_PAGES = {
    "2024-03-02_anderstorp_practice1.html", "2024-03-02_anderstorp_qualifying1.html",
    "2024-03-02_anderstorp_race1.html", "2024-03-02_anderstorp_race2.html"};
const std::string MONZA_PAGE = "2006-11-04_monza_race1.html";
// The drivers' and records' files every site has.
const Names HUB_FILES = {"index.html", "records.html", "drivers.json", "records.json"};

// GoogleTest constructs the fixture anew for each test, so no test can count on files another one
// left behind.
class SiteCommandTest : public testing::Test {
 protected:
  // The arguments are taken by value because the command's name is inserted at their front; a
  // caller can run the same vector twice and get the same command line.
  Finished Site(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "site");
    return RunCommand(PITBOARD_CLI, arguments, m_capture);
  }

  std::string Path(const std::string& name) const { return m_folder.Path(name).string(); }

  // Every file of the site folder `name` with its bytes.
  std::map<std::string, std::string> SiteFiles(const std::string& name) const {
    // The map orders files by name, so two listings compare equal whatever order the directory is
    // walked in.
    std::map<std::string, std::string> files;
    // The walk doesn't go into subfolders, and it throws when the folder doesn't exist, which
    // fails the calling test.
    for (const auto& entry : std::filesystem::directory_iterator(m_folder.Path(name))) {
      const std::string file = entry.path().filename().string();
      // A folder has no bytes to read, so a fixed mark stands in for them and its name still shows
      // in the listing.
      files[file] = entry.is_regular_file() ? m_folder.Read(name + "/" + file) : "(folder)";
    }
    return files;
  }

  // The files of the site folder `name` but its drivers' pages.
  Names FileNames(const std::string& name) const {
    Names names;
    for (const auto& [file, bytes] : SiteFiles(name)) {
      // Searching backwards from position 0 can match only at the start, so this is a prefix test.
      // The hyphen matters: "driver-" drops the drivers' pages, while "drivers.json" has an s in
      // that place and stays.
      if (file.rfind("driver-", 0) != 0) names.insert(file);
    }
    return names;
  }

  TestFolder m_folder{"work"};
  // Kept apart from the work folder, so that nothing captured from a run can appear among the
  // files a test lists there.
  TestFolder m_capture{"capture"};
};

TEST_F(SiteCommandTest, PagesOfLogsAndFoldersAndAnIndexTheSameOnEveryRun) {
  const std::vector<std::string> arguments = {"-o", Path("site"), EXAMPLES + "race07_weekend",
                                              EXAMPLES + "gtr_race.txt"};
  const Finished run = Site(arguments);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, Path("site") + "/index.html\n");
  EXPECT_EQ(run.err, "");
  // Four weekend pages, the Monza page and four hub files make nine names. Comparing whole sets
  // catches an extra file as well as a lacking one.
  Names expected = WEEKEND_PAGES;
  expected.insert({MONZA_PAGE});
  expected.insert(HUB_FILES.begin(), HUB_FILES.end());
  EXPECT_EQ(FileNames("site"), expected);

  const std::string index = m_folder.Read("site/index.html");
  for (const std::string& page : expected) {
    // The JSON files and the index itself need no link here, which leaves six pages: the five
    // sessions and records.html.
    if (page.ends_with(".html") && page != "index.html") {
      EXPECT_THAT(index, HasSubstr("href=\"" + page + "\"")) << page;
    }
  }
  // The newest event first; each page's title is its folder's name.
  EXPECT_LT(index.find("anderstorp"), index.find("monza"));
  EXPECT_THAT(m_folder.Read("site/2024-03-02_anderstorp_race2.html"),
              HasSubstr("<p><a href=\"index.html\">race07_weekend</a></p>"));
  // Each session of the weekend links to the others; the race alone at Monza to none.
  for (const std::string& page : WEEKEND_PAGES) {
    const std::string bytes = m_folder.Read("site/" + page);
    for (const std::string& other : WEEKEND_PAGES) {
      // Both sides are booleans: the link is absent exactly when a page is compared with itself.
      // Of the 16 pairs, 4 must have no link and 12 must have one.
      EXPECT_EQ(bytes.find("<li><a href=\"" + other + "\">") == std::string::npos, page == other)
          << page << " -> " << other;
    }
    EXPECT_THAT(bytes, HasSubstr("<li aria-current=\"page\">")) << page;
  }
  EXPECT_THAT(m_folder.Read("site/" + MONZA_PAGE),
              testing::Not(HasSubstr("Sessions of this event")));

  // This takes names and bytes, drivers' pages included, so anything that varies between runs,
  // such as a time of building, would fail the comparison after the second run.
  const auto first = SiteFiles("site");
  EXPECT_EQ(Site(arguments).status, 0);
  EXPECT_EQ(SiteFiles("site"), first);
}

TEST_F(SiteCommandTest, TheIndexNamesEachClassPodiumAndFastestLap) {
  // Of a race of one class, its podium; of a race of two, each class's too.
  const Finished run = Site({"-o", Path("site"), EXAMPLES + "gtr_race.txt",
                             std::string(PITBOARD_SOURCE_DIR) + "/tests/fixtures"});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string index = m_folder.Read("site/index.html");
  EXPECT_THAT(index, HasSubstr("<span class=\"note\">won by Marco Bellini, then "));
  const std::size_t podiums = index.find("<ul class=\"podiums\">");
  // Stops here when the list isn't found, because substr throws when its start is past the end.
  ASSERT_NE(podiums, std::string::npos) << index;
  // Cuts from the list's opening tag to the first closing tag after it, so the checks below can't
  // be met by text elsewhere in the index.
  const std::string classes = index.substr(podiums, index.find("</ul>", podiums) - podiums);
  for (const char* carClass : {"<li><b>Hypercar</b> won by ", "<li><b>LMGT3</b> won by "}) {
    EXPECT_THAT(classes, HasSubstr(carClass));
  }
  // A line a class, each with its fastest lap.
  EXPECT_EQ(std::count(classes.begin(), classes.end(), '\n'), 3) << classes;
  // The second search starts at LMGT3, so a fastest lap named only before that class doesn't
  // satisfy it.
  EXPECT_EQ(classes.find("; fastest lap: ") != std::string::npos &&
                classes.find("; fastest lap: ", classes.find("LMGT3")) != std::string::npos,
            true)
      << classes;
}

TEST_F(SiteCommandTest, ALogNamedTwiceCountsOnce) {
  const std::string log = EXAMPLES + "race07_weekend/Anderstorp_Cup_2024_03_02_20_00_15_Race1.txt";
  // The same log comes in three times: by name, through its folder, and by name again. The
  // expected files are those of the folder alone, and the repeats draw no message.
  const Finished run = Site({"-o", Path("site"), log, EXAMPLES + "race07_weekend", log});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  Names expected = WEEKEND_PAGES;
  expected.insert(HUB_FILES.begin(), HUB_FILES.end());
  EXPECT_EQ(FileNames("site"), expected);
}

TEST_F(SiteCommandTest, AFolderGivesTheLogsOfItsFoldersButNotOfTheSiteInIt) {
  const std::filesystem::path season = m_folder.Path("season");
  // The round folders are made before the copies: copy_file doesn't create missing folders, and
  // copy creates at most the last one, not its parent.
  std::filesystem::create_directories(season / "round1");
  std::filesystem::copy(EXAMPLES + "race07_weekend", season / "round1");
  std::filesystem::create_directories(season / "round2");
  std::filesystem::copy_file(EXAMPLES + "gtr_race.txt", season / "round2/gtr_race.txt");
  const std::vector<std::string> arguments = {"-o", Path("season/site"), Path("season")};
  for (int run = 1; run <= 2; ++run) {
    // The second run reads the folder with the site, and its JSON files, in it.
    const Finished built = Site(arguments);
    EXPECT_EQ(built.status, 0) << run;
    // On the second run this also shows that nothing in the site, such as drivers.json, was
    // reported as a log that can't be read.
    EXPECT_EQ(built.err, "") << run;
    Names expected = WEEKEND_PAGES;
    expected.insert({MONZA_PAGE});
    expected.insert(HUB_FILES.begin(), HUB_FILES.end());
    EXPECT_EQ(FileNames("season/site"), expected) << run;
  }
}

TEST_F(SiteCommandTest, FoldersWithoutAnyResultsFileAreSaidSoAndWriteNothing) {
  std::filesystem::create_directories(m_folder.Path("empty/round1"));
  // Gives the walk a file to pass over. Found inside a folder, it isn't named in the error, unlike
  // the notes.txt that a later test gives by its own path.
  m_folder.Write("empty/round1/notes.md", "no results here\n");
  const Finished run = Site({"-o", Path("site"), Path("empty")});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            "pitboard: No results file found in the folders given, nor in the folders within "
            "them.\n");
  EXPECT_EQ(run.out, "");
  // Even the empty folder of the site mustn't be made when there is nothing to put in it.
  EXPECT_FALSE(std::filesystem::exists(m_folder.Path("site")));
}

// `text` as the pages write it.
std::string Escaped(const std::string& text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      case '\'':
        escaped += "&#39;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

// Replaces the first `from` in `text` with `to`.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  return text.replace(text.find(from), from.size(), to);
}

TEST_F(SiteCommandTest, DriversAreLinkedFromEveryPageAndTwoAccountsOfOneNameAreTwoDrivers) {
  // An absolute path reads as itself.
  const std::string race = m_folder.Read(EXAMPLES + "gtr_race.txt");
  // The second log differs from the first in one driver's account and in the day, so the
  // differences checked below come from these two edits.
  std::string other = Replaced(race, "Lobby Username=jmb17", "Lobby Username=another");
  // The later day gives the second race a page name of its own and makes it the newer of the two,
  // which the checks of Tom Harris's sessions and of the records rely on.
  other = Replaced(other, "TimeString=2006/11/04", "TimeString=2006/11/05");
  std::filesystem::create_directory(m_folder.Path("logs"));
  m_folder.Write("logs/a_race.txt", race);
  m_folder.Write("logs/b_race.txt", other);
  const Finished run = Site({"-o", Path("site"), Path("logs")});
  ASSERT_EQ(run.status, 0) << run.err;

  const nlohmann::json drivers =
      nlohmann::json::parse(m_folder.Read("site/drivers.json"))["drivers"];
  std::vector<nlohmann::json> marcos;
  for (const nlohmann::json& driver : drivers) {
    const std::string page = driver["page"];
    EXPECT_THAT(m_folder.Read("site/" + page),
                HasSubstr("<h1>" + Escaped(driver["name"].get<std::string>()) + "</h1>"));
    EXPECT_THAT(m_folder.Read("site/index.html"), HasSubstr("href=\"" + page + "\""));
    if (driver["name"] == "Marco Bellini") marcos.push_back(driver);
  }
  // Must hold before the two elements are indexed below.
  ASSERT_EQ(marcos.size(), 2u);
  // Same name but different accounts: the ids differ, and each Marco has one start instead of one
  // driver having two.
  EXPECT_NE(marcos[0]["id"], marcos[1]["id"]);
  EXPECT_EQ(marcos[0]["starts"], 1);
  // A driver without an account is his name: one driver in both races.
  const nlohmann::json* tom = nullptr;
  for (const nlohmann::json& driver : drivers) {
    // Points into `drivers`, which is const and outlives the pointer's use, so the element stays
    // in place.
    if (driver["name"] == "Tom Harris") tom = &driver;
  }
  ASSERT_NE(tom, nullptr);
  EXPECT_EQ((*tom)["starts"], 2);
  const std::string session = (*tom)["sessions"][0]["page"];
  // The newer race comes first in a driver's sessions, and the link leads to a driver's place
  // within the page, not just to its top.
  EXPECT_EQ(session.rfind("2006-11-05_monza_race1.html#driver-", 0), 0u) << session;
  const std::string page = m_folder.Read("site/2006-11-05_monza_race1.html");
  // The way back: the session's page links to the driver's page that drivers.json names.
  EXPECT_THAT(page, HasSubstr("href=\"" + (*tom)["page"].get<std::string>() + "\""));
  EXPECT_THAT(page, HasSubstr("href=\"records.html#track-monza\""));

  const nlohmann::json records =
      nlohmann::json::parse(m_folder.Read("site/records.json"))["records"];
  ASSERT_FALSE(records.empty());
  EXPECT_EQ(records[0]["track"], "Monza");
  EXPECT_EQ(records[0]["kind"], "race");
  // The same laps a day later tie the records: the first stands.
  EXPECT_EQ(records[0]["date"].get<std::string>().substr(0, 10), "2006-11-04");
}

// The angle brackets in the title show that it is escaped on the index and on a session's page
// alike.
TEST_F(SiteCommandTest, TitleGivenHeadsEveryPage) {
  const Finished run =
      Site({"--title", "Winter <Cup>", "-o", Path("site"), EXAMPLES + "gtr_race.txt"});
  EXPECT_EQ(run.status, 0);
  // c_str() gives both elements the type const char*; a braced list of a literal and a std::string
  // has no single type for the loop to deduce.
  for (const std::string page : {"index.html", MONZA_PAGE.c_str()}) {
    EXPECT_THAT(m_folder.Read("site/" + page), HasSubstr("Winter &lt;Cup&gt;")) << page;
  }
}

// A file that opens but holds no log costs only itself: the status is 1, yet the site is built
// from the other log and its index is printed. Contrast the next test, where an input that can't
// be opened stops all writing.
TEST_F(SiteCommandTest, FilesThatAreNotLogsAreNamedAndLeftOut) {
  m_folder.Write("notes.txt", "Pit stop on lap 12.\n");
  const Finished run = Site({"-o", Path("site"), Path("notes.txt"), EXAMPLES + "gtr_race.txt"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "pitboard: " + Path("notes.txt") +
                         ": Not a result log: it has no driver section ([SlotNNN]).\n");
  EXPECT_EQ(run.out, Path("site") + "/index.html\n");
  Names expected = HUB_FILES;
  expected.insert(MONZA_PAGE);
  EXPECT_EQ(FileNames("site"), expected);
}

// A mistyped path or a folder without permission once rewrote the index with
// no events: the earlier listing was lost.
TEST_F(SiteCommandTest, AnInputThatCantBeReadLeavesTheSiteAsItWas) {
  ASSERT_EQ(Site({"-o", Path("site"), EXAMPLES + "gtr_race.txt"}).status, 0);
  const std::string index = m_folder.Read("site/index.html");
  // The good log after the missing path doesn't rescue the run: nothing is printed and the index
  // keeps its bytes.
  const Finished run = Site({"-o", Path("site"), Path("missing"), EXAMPLES + "gtr_race.txt"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "pitboard: " + Path("missing") +
                         ": Can't open this file: No such file or directory.\n");
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(m_folder.Read("site/index.html"), index);
  // Checked before the run too, so that the same check afterwards speaks for the run itself.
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
  // The brackets opened here are never closed, as in a file whose writing stopped midway.
  m_folder.Write("logs/other_server.json", "// Persistent data\n{\"stats\" : {\"history\" : [");
  const Finished run = Site({"-o", Path("site"), Path("logs")});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "pitboard: " + Path("logs") +
                         "/other_server.json: Not a whole stats file: its JSON ends early (is the "
                         "server still writing it?).\n");
  // Five session pages from three events: a race alone at Snetterton, then practice and race at
  // each of the other two tracks, both on the following day.
  EXPECT_EQ(FileNames("site"), (Names{"index.html", "2017-12-06_snetterton-100_race1.html",
                                      "2017-12-07_knockhill-international-reverse_practice1.html",
                                      "2017-12-07_knockhill-international-reverse_race1.html",
                                      "2017-12-07_cadwell-park-woodland_practice1.html",
                                      "2017-12-07_cadwell-park-woodland_race1.html",
                                      "drivers.json", "records.html", "records.json"}));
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
  expected.insert(HUB_FILES.begin(), HUB_FILES.end());
  // The set is the full one although a page failed, because the folder in its place is listed
  // under the same name; the next check tells the two apart.
  EXPECT_EQ(FileNames("site"), expected);
  EXPECT_EQ(SiteFiles("site")["2024-03-02_anderstorp_race1.html"], "(folder)");
}

// A full disk once gave "Can't write this page." and no reason.
TEST_F(SiteCommandTest, APageThatCantBeWrittenSaysWhyInTheSystemsWords) {
  std::filesystem::create_directories(m_folder.Path("site"));
  // On Linux /dev/full opens normally and fails each write with "no space left", so this reaches
  // an error of writing, where the folder in the test above gives another reason. The page has to
  // be written through its own name to meet the device: renaming a finished file onto it would
  // replace the link.
  std::filesystem::create_symlink("/dev/full",
                                  m_folder.Path("site/2024-03-02_anderstorp_race1.html"));
  const Finished run = Site({"-o", Path("site"), EXAMPLES + "race07_weekend"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "pitboard: " + Path("site") +
                         "/2024-03-02_anderstorp_race1.html: Can't write this page: No space left "
                         "on device.\n");
}

TEST_F(SiteCommandTest, ASiteFolderThatCantBeMadeStopsTheRun) {
  // A plain file already has the name meant for the site's folder; the run must stop and leave its
  // contents alone.
  m_folder.Write("file", "not a folder");
  const Finished run = Site({"-o", Path("file"), EXAMPLES + "gtr_race.txt"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "pitboard: " + Path("file") + ": Can't make the folder of the site.\n");
  EXPECT_EQ(m_folder.Read("file"), "not a folder");
}

TEST_F(SiteCommandTest, UsageErrorsAndHelp) {
  struct Case {
    std::vector<std::string> arguments;
    // The message without the program's name before it and the help hint after it, which the loop
    // adds for each case.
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
  // The empty name lists the work folder itself: neither the usage errors nor the help left a file
  // or folder there.
  EXPECT_EQ(FileNames(""), Names{});
}

}  // namespace
}  // namespace pitboard
