#include "season/standings.h"

#include <gtest/gtest.h>

#include <sstream>

#include "season/points_presets.h"
#include "support/season_sessions.h"

namespace pitboard {
namespace {

using namespace pitboard::testing;

// "1 Ann 43": position, name and points of each line of a table.
std::string TableText(const std::vector<DriverStanding>& drivers) {
  std::ostringstream text;
  for (const DriverStanding& driver : drivers) {
    text << driver.position << " " << driver.name << " " << driver.points << "\n";
  }
  return text.str();
}

// Each round as "points" or "points@place", "(...)" when dropped, "-" when missed,
// "-5" after it for points deducted.
std::string RoundsText(const DriverStanding& driver) {
  std::ostringstream text;
  for (const RoundScore& round : driver.rounds) {
    std::ostringstream cell;
    if (!round.raced) {
      cell << "-";
    } else {
      cell << round.points;
      if (round.place) cell << "@" << *round.place;
    }
    if (round.deducted) cell << "-" << round.deducted;
    text << (round.dropped ? "(" + cell.str() + ")" : cell.str()) << " ";
  }
  return text.str();
}

League Rules(std::string_view preset) {
  League league;
  league.name = "Test Cup";
  league.points.places = *PresetPoints(preset);
  return league;
}

TEST(StandingsTest, PresetsGiveThePointsOfEachPlace) {
  struct Case {
    std::string_view preset;
    std::vector<int> points;  // for places 1 to 11
  };
  const Case cases[] = {
      {"fia-2010", {25, 18, 15, 12, 10, 8, 6, 4, 2, 1, 0}},
      {"fia-2003", {10, 8, 6, 5, 4, 3, 2, 1, 0, 0, 0}},
      {"fia-1991", {10, 6, 4, 3, 2, 1, 0, 0, 0, 0, 0}},
  };
  std::vector<DriverResult> field;
  for (char c = 'A'; c <= 'K'; ++c) field.push_back(Car(std::string("Driver ") + c));
  for (const Case& c : cases) {
    const Standings standings = ComputeStandings(Rules(c.preset), {MakeRound("R1", {Race(field)})});
    ASSERT_EQ(standings.drivers.size(), c.points.size()) << c.preset;
    for (std::size_t i = 0; i < c.points.size(); ++i) {
      EXPECT_EQ(standings.drivers[i].points, c.points[i]) << c.preset << " place " << i + 1;
      EXPECT_EQ(standings.drivers[i].rounds[0].place, static_cast<int>(i + 1)) << c.preset;
    }
  }
  EXPECT_FALSE(PresetPoints("fia-2020"));
}

TEST(StandingsTest, LevelOnPointsAndPlacesShareAPositionInNameOrder) {
  const League league = Rules("fia-2010");
  const Standings standings =
      ComputeStandings(league, {MakeRound("R1", {Race({Car("Bea"), Car("Ann"), Car("Cid")})}),
                                MakeRound("R2", {Race({Car("Ann"), Car("Bea"), Car("Cid")})})});
  EXPECT_EQ(TableText(standings.drivers), "1 Ann 43\n1 Bea 43\n3 Cid 30\n");
  EXPECT_EQ(standings.rounds, (std::vector<std::string>{"R1", "R2"}));
}

TEST(StandingsTest, BonusesForPoleFastestLapAndLapsLed) {
  // Qualifying: Bea on pole. Race: Bea led lap 1, Ann laps 2 and 3 and won;
  // Cid retired with the race's fastest lap, so scores the bonus but no place.
  League league = Rules("fia-2003");
  league.points.pole = 1;
  league.points.fastestLap = 1;
  league.points.lapLed = 2;
  const Round round = MakeRound(
      "R1",
      {Qualifying({Best(Car("Bea"), 60000), Best(Car("Ann"), 60100), Best(Car("Cid"), 60200)}),
       Race({LapPlaces(Best(Car("Ann", 3), 61000), {2, 1, 1}),
             LapPlaces(Best(Car("Bea", 3), 61100), {1, 2, 2}),
             LapPlaces(Dnf(Best(Car("Cid", 2), 60900)), {3, 3})})});
  const Standings standings = ComputeStandings(league, {round});
  // Ann 10 + 2 led; Bea 8 + 1 pole + 2 led; Cid 0 + 1 fastest lap.
  EXPECT_EQ(TableText(standings.drivers), "1 Ann 12\n2 Bea 11\n3 Cid 1\n");
}

TEST(StandingsTest, PoleFromTheGridWhenTheRoundHasNoQualifying) {
  League league = Rules("fia-1991");
  league.points.pole = 3;
  const Round round =
      MakeRound("R1", {Race({Grid(Car("Ann"), 2), Grid(Car("Bea"), 1), Car("Cid")})});
  // Ann 10; Bea 6 + 3 pole; Cid 4.
  EXPECT_EQ(TableText(ComputeStandings(league, {round}).drivers), "1 Ann 10\n2 Bea 9\n3 Cid 4\n");
}

TEST(StandingsTest, ClassifiedDriversScoreByTheRules) {
  // A 20-lap race: Ann won, Bea retired after 18 laps, Cid after 17, Dan was
  // disqualified with every lap run.
  const Session race =
      Race({Car("Ann", 20), Dnf(Car("Bea", 18)), Dnf(Car("Cid", 17)), Dq(Car("Dan", 20))});
  struct Case {
    bool classifiedOnly;
    std::optional<double> share;
    std::string table;
  };
  const Case cases[] = {
      {true, std::nullopt, "1 Ann 10\n2 Bea 0\n3 Cid 0\n4 Dan 0\n"},  // finishers only
      {true, 0.9, "1 Ann 10\n2 Bea 8\n3 Cid 0\n4 Dan 0\n"},           // 18 laps needed
      {false, std::nullopt, "1 Ann 10\n2 Bea 8\n3 Cid 6\n4 Dan 0\n"},
  };
  for (const Case& c : cases) {
    League league = Rules("fia-2003");
    league.points.classifiedOnly = c.classifiedOnly;
    league.points.minLapsShare = c.share;
    EXPECT_EQ(TableText(ComputeStandings(league, {MakeRound("R1", {race})}).drivers), c.table)
        << c.classifiedOnly << " " << c.share.value_or(-1);
  }
  // A disqualification is no place: it counts for nothing in a tie.
  const Standings standings = ComputeStandings(Rules("fia-2003"), {MakeRound("R1", {race})});
  EXPECT_FALSE(standings.drivers[3].rounds[0].place);
  EXPECT_TRUE(standings.drivers[3].rounds[0].disqualified);
}

TEST(StandingsTest, DropWorstDropsMissedRoundsFirstAndCountsEveryPlaceInTies) {
  League league = Rules("fia-2003");
  league.dropWorst = 1;
  const std::vector<Round> rounds = {
      MakeRound("R1", {Race({Car("Ann"), Car("Bea"), Car("Cid"), Dnf(Car("Dan"))})}),
      MakeRound("R2", {Race({Car("Bea"), Car("Cid")})}),
      MakeRound("R3", {Race({Car("Cid"), Car("Ann"), Car("Bea")})}),
  };
  const Standings standings = ComputeStandings(league, rounds);
  // Ann 10 + 8 (missed R2 dropped); Bea 8 + 10 (R3's 6 dropped); Cid 10 + 8
  // (R1's 6 dropped). Level on 18: Bea and Cid have a win, a second and a
  // third, Ann no third. Dan scored 0 in R1 and missed R2 and R3: R2 is dropped.
  EXPECT_EQ(TableText(standings.drivers), "1 Bea 18\n1 Cid 18\n3 Ann 18\n4 Dan 0\n");
  EXPECT_EQ(RoundsText(standings.drivers[0]), "8@2 10@1 (6@3) ");
  EXPECT_EQ(RoundsText(standings.drivers[1]), "(6@3) 8@2 10@1 ");
  EXPECT_EQ(RoundsText(standings.drivers[2]), "10@1 (-) 8@2 ");
  EXPECT_EQ(RoundsText(standings.drivers[3]), "0@4 (-) - ");
}

TEST(StandingsTest, PointsDeductedCountEvenInADroppedRound) {
  League league = Rules("fia-2010");
  league.dropWorst = 1;
  Penalty penalty;
  penalty.round = "R2";
  penalty.session = "race 1";
  penalty.driver = "Bea";
  penalty.points = 5;
  league.penalties = {penalty};
  const Standings standings =
      ComputeStandings(league, {MakeRound("R1", {Race({Car("Bea"), Car("Ann")})}),
                                MakeRound("R2", {Race({Car("Ann"), Car("Bea")})})});
  // Bea: 25, her 18 of R2 dropped, less 5. Ann: 25, her 18 of R1 dropped.
  EXPECT_EQ(TableText(standings.drivers), "1 Ann 25\n2 Bea 20\n");
  EXPECT_EQ(RoundsText(standings.drivers[1]), "25@1 (18@2-5) ");
}

TEST(StandingsTest, EachClassIsScoredOnItsOwn) {
  League league = Rules("fia-1991");
  league.classes = {{"GTS", {"Ferrari 250*", "Shelby*"}}, {"GTC", {"Mini*"}}};
  const Round round = MakeRound(
      "R1", {Race({Vehicle(Car("Fay"), "Ferrari 250 GTO"), Vehicle(Car("Max"), "Mini Cooper S"),
                   Vehicle(Car("Sam"), "Shelby Cobra"), Vehicle(Car("Mia"), "Mini Cooper S"),
                   Vehicle(Car("Lou"), "Lotus Elan")})});
  const Standings standings = ComputeStandings(league, {round});
  EXPECT_EQ(TableText(standings.drivers), "1 Fay 10\n2 Max 6\n3 Sam 4\n4 Mia 3\n5 Lou 2\n");
  EXPECT_EQ(standings.drivers[0].className, "GTS");
  EXPECT_FALSE(standings.drivers[4].className);
  ASSERT_EQ(standings.classes.size(), 2u);
  EXPECT_EQ(standings.classes[0].name, "GTS");
  EXPECT_EQ(TableText(standings.classes[0].drivers), "1 Fay 10\n2 Sam 6\n");
  EXPECT_EQ(standings.classes[0].drivers[1].rounds[0].place, 2);
  EXPECT_EQ(standings.classes[1].name, "GTC");
  EXPECT_EQ(TableText(standings.classes[1].drivers), "1 Max 10\n2 Mia 6\n");
}

TEST(StandingsTest, WithoutLeagueClassesTheFilesClassesAreScored) {
  const auto carOf = [](std::string name, std::string carClass) {
    DriverResult driver = Vehicle(Car(std::move(name)), "Ferrari 250 GTO");
    driver.carClass = std::move(carClass);
    return driver;
  };
  const std::vector<Round> rounds = {
      MakeRound("R1", {Race({carOf("Fay", "LMP2"), carOf("Max", "GT3"), carOf("Sam", "LMP2"),
                             carOf("Mia", "GT3"), Car("Lou")})}),
      MakeRound("R2", {Race({carOf("Max", "GT3"), carOf("Eve", "GTE")})}),
  };
  const Standings asRead = ComputeStandings(Rules("fia-1991"), rounds);
  ASSERT_EQ(asRead.classes.size(), 3u);  // in the order they first appear
  EXPECT_EQ(asRead.classes[0].name, "LMP2");
  EXPECT_EQ(TableText(asRead.classes[0].drivers), "1 Fay 10\n2 Sam 6\n");
  EXPECT_EQ(asRead.classes[1].name, "GT3");
  EXPECT_EQ(TableText(asRead.classes[1].drivers), "1 Max 20\n2 Mia 6\n");
  EXPECT_EQ(asRead.classes[2].name, "GTE");
  EXPECT_EQ(asRead.drivers[0].className, "GT3");  // Max: 6 + 10
  EXPECT_FALSE(asRead.drivers.back().className);   // Lou has none

  // The league's own classes go by their patterns, whatever the files say.
  League league = Rules("fia-1991");
  league.classes = {{"Ferraris", {"Ferrari*"}}};
  const Standings named = ComputeStandings(league, rounds);
  ASSERT_EQ(named.classes.size(), 1u);
  EXPECT_EQ(named.classes[0].name, "Ferraris");

  // One class in the files is no class table: it would be the drivers' table again.
  const Standings oneClass = ComputeStandings(
      Rules("fia-1991"), {MakeRound("R1", {Race({carOf("Fay", "GT3"), carOf("Max", "GT3")})})});
  EXPECT_TRUE(oneClass.classes.empty());
  EXPECT_FALSE(oneClass.drivers[0].className);
}

TEST(StandingsTest, TeamsScoreTheirDriversPlacesAndBonusesWithoutDrops) {
  League league = Rules("fia-2003");
  league.dropWorst = 1;
  league.points.fastestLap = 1;
  league.teams = {{"Works", {"Cid"}}};  // overrides Cid's Team=
  const std::vector<Round> rounds = {
      MakeRound("R1", {Race({Team(Car("Ann"), "Red"), Team(Best(Car("Cid"), 59000), "Blue"),
                             Team(Car("Bea"), "Red")})}),
      MakeRound("R2", {Race({Team(Car("Cid"), "Blue"), Team(Car("Ann"), "Red"), Car("Dan")})}),
  };
  const Standings standings = ComputeStandings(league, rounds);
  // Red: Ann 10 + 8, Bea 6. Works: Cid 8 + 1 + 10. Dan has no team.
  ASSERT_EQ(standings.teams.size(), 2u);
  EXPECT_EQ(standings.teams[0].name, "Red");
  EXPECT_EQ(standings.teams[0].points, 24);
  EXPECT_EQ(standings.teams[1].name, "Works");
  EXPECT_EQ(standings.teams[1].points, 19);
  // Drivers, one result dropped: Ann 10, Cid 10, Bea 6, Dan 6 (level in pairs).
  EXPECT_EQ(TableText(standings.drivers), "1 Ann 10\n1 Cid 10\n3 Bea 6\n3 Dan 6\n");
  EXPECT_EQ(standings.drivers[1].team, "Works");
  EXPECT_FALSE(standings.drivers.back().team);
}

TEST(StandingsTest, AliasesJoinOneDriverWhoScoresHisBetterCarOnly) {
  League league = Rules("fia-2010");
  league.aliases = {{"Jacky Martens", {"jmartens", "J. Martens"}}};
  const std::vector<Round> rounds = {
      MakeRound("R1", {Race({Car("J. Martens"), Car("Tom"), Car("Other")})}),
      // The same player in two cars: 2nd under his account, 4th by his name.
      MakeRound("R2", {Race({Car("Other"), Player(Car("Jack"), "jmartens"), Car("Tom"),
                             Car("Jacky Martens")})}),
  };
  const Standings standings = ComputeStandings(league, rounds);
  // Jacky 25 + 18; Other 15 + 25; Tom 18 + 15 (3rd stays 3rd).
  EXPECT_EQ(TableText(standings.drivers), "1 Jacky Martens 43\n2 Other 40\n3 Tom 33\n");
  EXPECT_EQ(standings.drivers[0].rounds[1].places, std::vector<int>{2});
}

TEST(StandingsTest, OneAccountUnderTwoNamesIsOneDriverAndOneNameOnTwoAccountsIsTwo) {
  const Standings standings = ComputeStandings(
      Rules("fia-2010"),
      {MakeRound("R1", {Race({Player(Car("Kim"), "kim77"), Player(Car("Kim"), "kimr")})}),
       MakeRound("R2", {Race({Player(Car("Kimi R."), "kimr")})})});
  // kimr: 18, then 25 as "Kimi R." (his latest name).
  EXPECT_EQ(TableText(standings.drivers), "1 Kimi R. 43\n2 Kim 25\n");
}

}  // namespace
}  // namespace pitboard
