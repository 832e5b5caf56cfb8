// Runs `pitboard site --league` as a user would: the example league's season of
// six rounds end to end, and league files with a mistake, which must leave the
// previous site whole.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "support/command_run.h"
#include "support/test_folder.h"

namespace pitboard {
namespace {

using testing::HasSubstr;

const std::string EXAMPLES = std::string(PITBOARD_SOURCE_DIR) + "/examples/";
// The season's site must hold 6 * 4 = 24 session pages.
constexpr std::size_t ROUNDS = 6;
constexpr std::size_t SESSIONS_PER_ROUND = 4;

// GoogleTest makes a new fixture for each test, so no test sees another's site. The league files
// and the site go into one folder and the captured output into another, which keeps the captured
// files out of the counts of the site's files.
class LeagueSiteTest : public testing::Test {
 protected:
  // Takes the list by value because it puts the subcommand in front; the caller's own list stays
  // as it was.
  Finished Site(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "site");
    return RunCommand(PITBOARD_CLI, arguments, m_capture);
  }

  std::string Path(const std::string& name) const { return m_folder.Path(name).string(); }

  TestFolder m_folder{"work"};
  TestFolder m_capture{"capture"};
};

// Gives the first driver of that name, or null when there is none. The pointer leads into
// `drivers`, so the document that holds them must outlive it; the tests keep theirs in a named
// variable.
const nlohmann::json* DriverNamed(const nlohmann::json& drivers, const std::string& name) {
  for (const nlohmann::json& driver : drivers) {
    if (driver["name"] == name) return &driver;
  }
  return nullptr;
}

TEST_F(LeagueSiteTest, TheExampleSeasonEndToEnd) {
  const Finished run = Site({"--league", EXAMPLES + "league/league.toml", "-o", Path("site")});
  // An ASSERT, because everything below reads files that only a successful run writes.
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, Path("site/index.html") + "\n");
  EXPECT_EQ(run.err, "");
  std::size_t sessionPages = 0;
  for (const auto& entry : std::filesystem::directory_iterator(m_folder.Path("site"))) {
    // rfind with position 0 can match at the start of the name only, so this adds 1 for
    // "round03-monza_race1.html" and 0 for "index.html".
    sessionPages += entry.path().filename().string().rfind("round", 0) == 0;
  }
  EXPECT_EQ(sessionPages, ROUNDS * SESSIONS_PER_ROUND);

  const nlohmann::json standings = nlohmann::json::parse(m_folder.Read("site/standings.json"));
  EXPECT_EQ(standings["league"], "Nordic Touring Cup 2026");
  ASSERT_EQ(standings["rounds"].size(), ROUNDS);
  EXPECT_EQ(standings["rounds"][2]["name"], "Monza");
  const nlohmann::json& drivers = standings["drivers"];
  EXPECT_EQ(drivers.size(), 14u);
  // Starts at the largest value so that the first driver passes; drivers with equal points pass
  // too.
  int previous = INT32_MAX;
  for (const nlohmann::json& driver : drivers) {
    // Points fall down the table, and each is the sum of the results kept.
    EXPECT_LE(driver["points"].get<int>(), previous);
    previous = driver["points"];
    int counted = 0;
    int dropped = 0;
    for (const nlohmann::json& result : driver["results"]) {
      // A dropped result gives no points, but what was deducted from it still counts. Results of
      // 10, 6 (dropped) and 8 with 3 deducted would make 10 + 0 + 8 - 3 = 15.
      counted += result["dropped"] ? 0 : result["points"].get<int>();
      counted -= result["deducted"].get<int>();
      dropped += result["dropped"] ? 1 : 0;
    }
    EXPECT_EQ(counted, driver["points"]) << driver["name"];
    // In this league every driver loses exactly one result, even one who raced all the rounds.
    EXPECT_EQ(dropped, 1) << driver["name"];
  }
  // The alias joins Marco's new account: one driver, who raced all six rounds,
  // with the 3 points the stewards took at Valencia.
  const nlohmann::json* marco = DriverNamed(drivers, "Marco Rossi");
  // Stops the test before the pointer is used, as a missing driver would be a null pointer.
  ASSERT_NE(marco, nullptr);
  EXPECT_EQ(DriverNamed(drivers, "M. Rossi"), nullptr);
  for (const nlohmann::json& result : (*marco)["results"]) EXPECT_TRUE(result["raced"]);
  EXPECT_EQ((*marco)["results"][4]["deducted"], 3);
  const nlohmann::json* sofia = DriverNamed(drivers, "Sofia Nowak");
  ASSERT_NE(sofia, nullptr);
  EXPECT_TRUE((*sofia)["results"][5]["disqualified"]);
  // The team table puts both Holms in Holm Racing; classes by car.
  EXPECT_EQ((*DriverNamed(drivers, "Ewa Holm"))["team"], "Holm Racing");
  EXPECT_EQ((*DriverNamed(drivers, "Tomas Novak"))["class"], "Super 1600");
  ASSERT_EQ(standings["classes"].size(), 2u);
  // Positions within a class start at 1, whatever place the driver has in the table of all
  // drivers.
  EXPECT_EQ(standings["classes"][1]["drivers"][0]["position"], 1);

  const std::string monza = m_folder.Read("site/round03-monza_race1.html");
  // The three bytes are the UTF-8 form of the typographic apostrophe. The blank after \x99 also
  // ends the escape, which would otherwise take in hex digits that follow it.
  EXPECT_THAT(monza, HasSubstr("Stewards\xE2\x80\x99 decisions"));
  EXPECT_THAT(monza, HasSubstr("Track limits at the first chicane"));
  const std::string index = m_folder.Read("site/index.html");
  EXPECT_THAT(index, HasSubstr("href=\"round03-monza_race1.html\""));
  EXPECT_THAT(index, HasSubstr("<del>"));
  // No car was shared: no cars' table, and standings.json as it always was.
  EXPECT_THAT(index, testing::Not(HasSubstr("Cars&#39; standings")));
  EXPECT_FALSE(standings.contains("entries"));
}

// The points themselves are checked by hand in src/season/endurance_season_test.cpp;
// here, that the site and the post carry the drivers of each crew and the cars.
TEST_F(LeagueSiteTest, ASeasonOfSharedCarsHasTheCarsStandingsBesideTheDrivers) {
  // An absolute path, used again below by the post, so that both commands read the same season.
  const std::string league = EXAMPLES + "endurance_league/league.toml";
  const Finished run = Site({"--league", league, "-o", Path("site")});
  ASSERT_EQ(run.status, 0) << run.err;
  const nlohmann::json standings = nlohmann::json::parse(m_folder.Read("site/standings.json"));
  EXPECT_EQ(standings["drivers"][0]["name"], "Andrea Mel");
  // The crew's members stand in the drivers' table one by one, and the joint name the crew raced
  // under must not appear there as a driver of its own.
  EXPECT_NE(DriverNamed(standings["drivers"], "Second Driver"), nullptr);
  EXPECT_EQ(DriverNamed(standings["drivers"], "Pasquale Diana / Andrea Mel"), nullptr);
  // A car's row carries its crew twice: joined by " / " as the name, and as a list for programs to
  // read.
  const nlohmann::json& car = standings["entries"][0];
  EXPECT_EQ(car["number"], "82");
  EXPECT_EQ(car["name"], "Andrea Mel / Second Driver");
  EXPECT_EQ(car["crew"], (nlohmann::json{"Andrea Mel", "Second Driver"}));
  EXPECT_EQ(car["points"], 20);
  EXPECT_EQ(car["results"][1]["place"], 1);
  EXPECT_EQ(standings["teams"][0]["name"], "AF Corse");
  EXPECT_EQ(standings["teams"][0]["points"], 12);
  ASSERT_EQ(standings["classes"].size(), 2u);
  EXPECT_EQ(standings["classes"][1]["name"], "GTE");
  // A row's name can be the team's, as here, or the crew's, as for car 82 above.
  EXPECT_EQ(standings["classes"][1]["entries"][0]["name"], "AF Corse");

  const std::string index = m_folder.Read("site/index.html");
  EXPECT_THAT(index, HasSubstr("<caption>Cars&#39; standings</caption>"));
  // The car's name heads the row and its crew follows in the next cell, joined by commas. Matching
  // both cells as one string proves that they belong to the same row.
  EXPECT_THAT(index, HasSubstr("<th scope=\"row\" class=\"driver\">AF Corse</th>"
                               "<td>Pasquale Diana, Andrea Mel</td>"));

  const Finished post = RunCommand(
      PITBOARD_CLI,
      {"post", "--league", league, EXAMPLES + "endurance_league/fuji/2024_10_24_23_38_59-61R1.xml"},
      m_capture);
  EXPECT_EQ(post.status, 0) << post.err;
  // The three bytes are an em dash in UTF-8. The line end in the expected text makes sure that
  // nothing follows the points.
  EXPECT_THAT(post.out,
              HasSubstr("**Standings after Fuji:**\n1. Andrea Mel \xE2\x80\x94 29 points\n"));
  // The default format is Markdown, so "#" and "/" are escaped; each doubled backslash here is a
  // single one in the post.
  EXPECT_THAT(post.out, HasSubstr("**Cars after Fuji:**\n1. \\#82 Andrea Mel \\/ Second Driver "));
}

TEST_F(LeagueSiteTest, ManySeasonsMakeOneSiteWithDriversAcrossThemAll) {
  // The pattern is an absolute path into the example season, so the Monza logs belong to both
  // leagues: they are round 3 of the one and round 1 of the other.
  m_folder.Write("winter.toml", "name = \"Winter Cup\"\n[[round]]\nname = \"Monza\"\nlogs = [\"" +
                                    EXAMPLES + "league/round03_Monza/*.txt\"]\n");
  const Finished run = Site({"--league", EXAMPLES + "league/league.toml", "--league",
                             Path("winter.toml"), "-o", Path("site")});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, Path("site/index.html") + "\n");
  const std::string index = m_folder.Read("site/index.html");
  // With more than one season, each has a table page named after it, and index.html links to them
  // all.
  EXPECT_THAT(index, HasSubstr("href=\"nordic-touring-cup.html\""));
  EXPECT_THAT(index, HasSubstr("href=\"winter-cup.html\""));
  EXPECT_THAT(index, HasSubstr("href=\"records.html\""));
  const std::string winter = m_folder.Read("site/winter-cup.html");
  // The season's name stands before the round, so that the first rounds of two seasons don't land
  // on the same page.
  EXPECT_THAT(winter, HasSubstr("href=\"winter-cup_round01-monza_race1.html\""));
  EXPECT_THAT(m_folder.Read("site/winter-cup_round01-monza_race1.html"),
              HasSubstr("<a href=\"winter-cup.html\">Winter Cup</a>"));
  EXPECT_EQ(nlohmann::json::parse(m_folder.Read("site/winter-cup_standings.json"))["league"],
            "Winter Cup");

  const nlohmann::json drivers =
      nlohmann::json::parse(m_folder.Read("site/drivers.json"))["drivers"];
  const nlohmann::json* marco = DriverNamed(drivers, "Marco Rossi");
  ASSERT_NE(marco, nullptr);
  // Twelve races of the cup and the Winter Cup's two, newest first.
  EXPECT_EQ((*marco)["starts"], 14);
  // The list is turned into text, so one search finds the alias wherever it stands. The driver's
  // page thus keeps the names that were joined into one.
  EXPECT_THAT((*marco)["names"].dump(), HasSubstr("M. Rossi"));
  // A set, because many sessions name the same season; only the two different names are left to
  // compare.
  std::set<std::string> seasons;
  for (const nlohmann::json& session : (*marco)["sessions"]) seasons.insert(session["season"]);
  EXPECT_EQ(seasons, (std::set<std::string>{"Nordic Touring Cup", "Winter Cup"}));
  // "page" holds a file name relative to the site's folder, so the folder is put before it.
  EXPECT_THAT(m_folder.Read("site/" + (*marco)["page"].get<std::string>()),
              HasSubstr("<th scope=\"row\">Winter Cup</th>"));
}

TEST_F(LeagueSiteTest, AMistakeNamesItsLineAndLeavesThePreviousSiteWhole) {
  // Works on a copy, so that a file that is no log can be put among the logs without touching the
  // example.
  std::filesystem::copy(EXAMPLES + "race07_weekend", m_folder.Path("weekend"));
  m_folder.Write("weekend/notes.txt", "Shopping list\r\nmilk\r\n");
  // This pattern also matches notes.txt and so makes the round fail. The one below names the
  // qualifying and race files only, where "?" stands for the one digit in Race1 and Race2.
  const std::string round = "[[round]]\nname = \"Anderstorp\"\nlogs = [\"weekend/*.txt\"]\n";
  const std::string qualifying =
      "[[round]]\nname = \"Anderstorp\"\nlogs = [\"weekend/*_Qualify.txt\", "
      "\"weekend/*_Race?.txt\"]\n";
  // Left without a penalty of its own, so that each case can end it with the key it is about.
  // Adding "session" again makes the duplicate key.
  const std::string penalty =
      "[[penalty]]\nround = \"Anderstorp\"\nsession = \"race 1\"\ndriver = \"Lena Holm\"\nreason = "
      "\"x\"\n";
  struct Case {
    std::string league;
    std::string message;  // after "pitboard: FILE"
  };
  const Case cases[] = {
      {"name = \"Cup\"\ndrop_wrost = 1\n" + qualifying,
       ":2: unknown key \"drop_wrost\" in the league file"},
      {"name = \"Cup\"\n[[round]]\nname = \"A\"\nlogs = [\"weekend/race.txt\"]\n",
       ":4: round \"A\": log \"weekend/race.txt\": no such file"},
      {"name = \"Cup\"\n[[round]]\nname = \"A\"\nlogs = [\"weekend/*_Race9.txt\"]\n",
       ":4: round \"A\": log \"weekend/*_Race9.txt\": matches no file"},
      {"name = \"Cup\"\n[[round]]\nname = \"A\"\nlogs = [\"week*/*.txt\"]\n",
       ":4: round \"A\": log \"week*/*.txt\": \"*\" and \"?\" may stand in the file name only"},
      {"name = \"Cup\"\n" + round,
       ":4: round \"Anderstorp\": " + Path("weekend/notes.txt") + ": Not a result log"},
      {"name = \"Cup\"\n" + qualifying +
           "[[penalty]]\nround = \"Anderstorp\"\nsession = \"race 1\"\n"
           "driver = \"Tony Fox\"\nseconds = 10\nreason = \"Track limits\"\n",
       ":5: penalty: no driver \"Tony Fox\" in round \"Anderstorp\", race 1"},
      {"name = \"Cup\"\n" + qualifying +
           "[[penalty]]\nround = \"Spa\"\nsession = \"race 1\"\ndriver = \"Lena Holm\"\ndq = "
           "true\n",
       ":5: penalty: no round named \"Spa\""},
      {"name = \"Cup\"\n" + qualifying + penalty + "session = \"race 3\"\ndq = true\n",
       ":10: Error while parsing key-value pair: cannot redefine existing string 'session'"},
      {"name = \"Cup\"\n" + qualifying +
           "[[penalty]]\nround = \"Anderstorp\"\nsession = \"race 3\"\ndriver = \"Lena Holm\"\ndq "
           "= true\n",
       ":5: penalty: round \"Anderstorp\" has no session \"race 3\" (it has qualifying 1, race 1, "
       "race 2)"},
      {"name = \"Cup\"\n" + qualifying +
           "[[penalty]]\nround = \"Anderstorp\"\nsession = \"qualifying\"\ndriver = \"Lena "
           "Holm\"\nseconds = 3\n",
       ":5: penalty: seconds are added to a race time, and \"qualifying\" is not a race"},
      {"name = \"Cup\"\n" + qualifying + penalty + "incident = 1\n",
       ":5: penalty: round \"Anderstorp\", race 1: no incident 1: its file reports no incidents"},
  };
  // Builds the good site that every case below then tries to replace.
  ASSERT_EQ(Site({"--league", EXAMPLES + "league/league.toml", "-o", Path("site")}).status, 0);
  const std::string index = m_folder.Read("site/index.html");
  // A default-made directory_iterator is the end of any listing, so this is the number of entries
  // directly in the site's folder.
  const auto count = [&] {
    return std::distance(std::filesystem::directory_iterator(m_folder.Path("site")), {});
  };
  const auto files = count();
  for (const Case& c : cases) {
    // Each case replaces the league file at the same path. Its "weekend/..." patterns are taken
    // from the folder of that file, which is why the weekend was copied beside it.
    m_folder.Write("league.toml", c.league);
    const Finished run = Site({"--league", Path("league.toml"), "-o", Path("site")});
    EXPECT_EQ(run.status, 1) << c.league;
    // Only the start of the message is given in some cases, such as "Not a result log", hence a
    // search instead of an equality.
    EXPECT_THAT(run.err, HasSubstr("pitboard: " + Path("league.toml") + c.message)) << c.league;
    EXPECT_EQ(run.out, "") << c.league;
    // The same index and the same number of files show that the failed run neither replaced the
    // first page nor left new or half-written ones behind.
    EXPECT_EQ(m_folder.Read("site/index.html"), index) << c.league;
    EXPECT_EQ(count(), files) << c.league;
  }
}

}  // namespace
}  // namespace pitboard
