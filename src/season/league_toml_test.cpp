/*
 * Feeds ParseLeagueFile small league texts held in the tests and checks either the League it
 * returns or the mistake it reports. One long text covers the successful read of many keys at
 * once, two shorter tests cover scales, defaults and penalties tied to incidents, and a table of
 * broken texts covers the messages. The logs named in these texts needn't exist for the tests to
 * pass. Several expectations are line numbers, so the layout of the texts matters as much as their
 * content.
 */
#include "season/league_toml.h"

#include <gtest/gtest.h>

namespace pitboard {
namespace {

constexpr std::string_view FULL_LEAGUE = R"(name = "GT Legends Historic Cup 2026"
title = "Historic Cup"
points = [10, 8, 6, 5, 4, 3, 2, 1]
drop_worst = 1
min_laps_share = 0.9
crew_points = "split"
crew_min_laps_share = 0.25
[bonus]
pole = 1
fastest_lap = 1
lap_led = 2
[[round]]
name = "Spa"
logs = ["spa/*_Race1.txt", "spa/*_Qualify.txt"]
[[round]]
name = "Monza"
logs = ["monza/race.txt"]
[classes]
GTS = ["Ferrari 250*", "Shelby*"]
GTC = ["Mini*"]
[aliases]
"Jacky Martens" = ["jmartens", "J. Martens"]
[teams]
"Scuderia Rossa" = ["Jacky Martens", "Tony Fox"]
[[penalty]]
round = "Spa"
session = "race 1"
driver = "Tony Fox"
seconds = 10
reason = "Track limits"
[[penalty]]
round = "Monza"
session = "race"
driver = "jmartens"
points = 5
positions = 2
dq = true
reason = "Unsafe rejoin"
)";

TEST(LeagueTomlTest, ReadsEveryKeyOfTheFullExample) {
  const LeagueFileRead read = ParseLeagueFile(FULL_LEAGUE);
  // Must be an assert and not an expect: the next line dereferences the optional, so a failed read
  // has to end the test here, with the parser's line and message printed.
  ASSERT_TRUE(read.league) << read.error.line << ": " << read.error.message;
  const League& league = *read.league;
  EXPECT_EQ(league.name, "GT Legends Historic Cup 2026");
  EXPECT_EQ(league.title, "Historic Cup");
  EXPECT_EQ(league.points.places, (std::vector<int>{10, 8, 6, 5, 4, 3, 2, 1}));
  EXPECT_EQ(league.dropWorst, 1);
  // No key in the text bears this name, so this pins what the league gets without asking for it.
  EXPECT_TRUE(league.points.classifiedOnly);
  EXPECT_EQ(league.points.minLapsShare, 0.9);
  EXPECT_EQ(league.points.crewPoints, CrewPoints::Split);
  EXPECT_EQ(league.points.crewMinLapsShare, 0.25);
  EXPECT_EQ(league.points.pole, 1);
  EXPECT_EQ(league.points.fastestLap, 1);
  EXPECT_EQ(league.points.lapLed, 2);
  ASSERT_EQ(league.rounds.size(), 2u);
  EXPECT_EQ(league.rounds[0].name, "Spa");
  EXPECT_EQ(league.rounds[0].logs,
            (std::vector<std::string>{"spa/*_Race1.txt", "spa/*_Qualify.txt"}));
  // The line kept for a round is that of its [[round]] header, not of its name or logs.
  EXPECT_EQ(league.rounds[1].line, 15);
  ASSERT_EQ(league.classes.size(), 2u);  // in the file's order, not by name
  EXPECT_EQ(league.classes[0].name, "GTS");
  EXPECT_EQ(league.classes[0].vehiclePatterns,
            (std::vector<std::string>{"Ferrari 250*", "Shelby*"}));
  EXPECT_EQ(league.classes[1].name, "GTC");
  ASSERT_EQ(league.aliases.size(), 1u);
  EXPECT_EQ(league.aliases[0].aliases, (std::vector<std::string>{"jmartens", "J. Martens"}));
  ASSERT_EQ(league.teams.size(), 1u);
  EXPECT_EQ(league.teams[0].name, "Scuderia Rossa");
  ASSERT_EQ(league.penalties.size(), 2u);
  // Seconds in the file become milliseconds in the league: 10 gives 10000.
  EXPECT_EQ(league.penalties[0].timeMs, 10000);
  EXPECT_EQ(league.penalties[0].reason, "Track limits");
  EXPECT_EQ(league.penalties[0].line, 25);
  // One penalty can carry several decisions together: here championship points, lost positions and
  // a disqualification all come from the second [[penalty]].
  EXPECT_EQ(league.penalties[1].points, 5);
  EXPECT_EQ(league.penalties[1].positions, 2);
  EXPECT_TRUE(league.penalties[1].dq);
}

TEST(LeagueTomlTest, PointsByPresetAndTheDefault) {
  // The scale's name is replaced by its list of points during the read, so the league holds
  // numbers whether the file gave a name or a list.
  const LeagueFileRead preset = ParseLeagueFile(
      "name = \"L\"\npoints = \"fia-1991\"\n[[round]]\nname = \"R\"\nlogs = [\"r.txt\"]\n");
  ASSERT_TRUE(preset.league);
  EXPECT_EQ(preset.league->points.places, (std::vector<int>{10, 6, 4, 3, 2, 1}));
  const LeagueFileRead byDefault =
      ParseLeagueFile("name = \"L\"\n[[round]]\nname = \"R\"\nlogs = [\"r.txt\"]\n");
  ASSERT_TRUE(byDefault.league);
  // 25 is the first place of "fia-2010", the default preset; the other two presets start at 10, so
  // this one value tells them apart.
  EXPECT_EQ(byDefault.league->points.places.front(), 25);
  EXPECT_EQ(byDefault.league->dropWorst, 0);
  EXPECT_EQ(byDefault.league->points.crewPoints, CrewPoints::Each);
  // With the key left out the share stays unset, which is distinct from a share of 0.
  EXPECT_FALSE(byDefault.league->points.crewMinLapsShare);
}

// A decision may name the incident it answers; naming one, it may take no
// penalty at all (no further action).
TEST(LeagueTomlTest, PenaltiesNameTheIncidentTheyAnswer) {
  // The first penalty has an incident and a time, the second an incident and a reason only. The
  // second is accepted because of its incident: the table below has a penalty with a reason but no
  // incident, and that one is refused.
  const LeagueFileRead read = ParseLeagueFile(
      "name = \"L\"\n[[round]]\nname = \"R\"\nlogs = [\"r.xml\"]\n"
      "[[penalty]]\nround = \"R\"\nsession = \"race\"\ndriver = \"A\"\nincident = 3\n"
      "seconds = 5\n"
      "[[penalty]]\nround = \"R\"\nsession = \"race\"\ndriver = \"B\"\nincident = 4\n"
      "reason = \"Racing incident\"\n");
  ASSERT_TRUE(read.league) << read.error.line << ": " << read.error.message;
  const std::vector<Penalty>& penalties = read.league->penalties;
  ASSERT_EQ(penalties.size(), 2u);
  EXPECT_EQ(penalties[0].incident, 3);
  EXPECT_EQ(penalties[0].timeMs, 5000);
  EXPECT_EQ(penalties[1].incident, 4);
  // A decision of no further action reads as zero time, no disqualification and zero points, not
  // as a missing penalty.
  EXPECT_EQ(penalties[1].timeMs, 0);
  EXPECT_FALSE(penalties[1].dq);
  EXPECT_EQ(penalties[1].points, 0);
}

TEST(LeagueTomlTest, MistakesNameTheirLine) {
  constexpr std::string_view ROUND = "[[round]]\nname = \"R\"\nlogs = [\"r.txt\"]\n";
  struct Case {
    std::string text;
    // Zero where something is missing from the file as a whole, such as its name or its rounds, as
    // no single line is at fault.
    int line;
    // Only a part of the message to look for, so wording around it may change without breaking the
    // case.
    std::string message;
  };
  const Case cases[] = {
      {"name = \"L\"\ndrop_wrost = 1\n" + std::string(ROUND), 2,
       "unknown key \"drop_wrost\" in the league file"},
      {"name = \"L\"\n" + std::string(ROUND) + "log = [\"x\"]\n", 5,
       "unknown key \"log\" in [[round]]"},
      {"name = \"L\"\n[bonus]\npoles = 1\n" + std::string(ROUND), 3,
       "unknown key \"poles\" in [bonus]"},
      {"name = \"L\"\npoints = \"fia-2020\"\n" + std::string(ROUND), 2,
       "points: no scale named \"fia-2020\""},
      {"name = \"L\"\npoints = [10, \"8\"]\n" + std::string(ROUND), 2,
       "each place's points must be a whole number"},
      {"name = \"L\"\ndrop_worst = -1\n" + std::string(ROUND), 2,
       "drop_worst must be a whole number from 0"},
      {"name = \"L\"\nmin_laps_share = 90\n" + std::string(ROUND), 2,
       "min_laps_share must be a number from 0 to 1"},
      {"name = \"L\"\ncrew_points = \"shared\"\n" + std::string(ROUND), 2,
       "crew_points must be \"each\" or \"split\""},
      {"name = \"L\"\ncrew_min_laps_share = 1.5\n" + std::string(ROUND), 2,
       "crew_min_laps_share must be a number from 0 to 1"},
      {"name = 5\n" + std::string(ROUND), 1, "name must be a text"},
      {"name = \"L\"\n", 0, "the league needs its rounds"},
      {std::string(ROUND), 0, "the league needs a name"},
      {"name = \"L\"\n" + std::string(ROUND) + std::string(ROUND), 5, "a second round named \"R\""},
      {"name = \"L\"\n[[round]]\nname = \"R\"\n", 2, "round \"R\" needs its logs"},
      {"name = \"L\"\n" + std::string(ROUND) +
           "[[penalty]]\nround = \"R\"\nsession = \"race\"\ndriver = \"D\"\nreason = \"x\"\n",
       5, "[[penalty]] needs a decision"},
      {"name = \"L\"\n" + std::string(ROUND) +
           "[[penalty]]\nround = \"R\"\ndriver = \"D\"\ndq = true\n",
       5, "[[penalty]] needs its session"},
      {"name = \"L\"\n" + std::string(ROUND) +
           "[[penalty]]\nround = \"R\"\nsession = \"race\"\ndriver = \"D\"\nseconds = -5\n",
       9, "seconds must be a number of seconds above 0"},
      {"name = \"L\"\n" + std::string(ROUND) +
           "[[penalty]]\nround = \"R\"\nsession = \"race\"\ndriver = \"D\"\nincident = 0\n",
       9, "incident must be a whole number from 1"},
      {"name = \"L\n", 1, ""},  // TOML's own message
  };
  for (const Case& c : cases) {
    const LeagueFileRead read = ParseLeagueFile(c.text);
    EXPECT_FALSE(read.league) << c.text;
    EXPECT_EQ(read.error.line, c.line) << c.text << "\n" << read.error.message;
    // An empty expected text is found at position 0 of any message, so the last case passes here
    // whatever the TOML parser says; the check after this one still requires some message.
    EXPECT_NE(read.error.message.find(c.message), std::string::npos) << c.text << "\n"
                                                                     << read.error.message;
    EXPECT_FALSE(read.error.message.empty()) << c.text;
  }
}

}  // namespace
}  // namespace pitboard
