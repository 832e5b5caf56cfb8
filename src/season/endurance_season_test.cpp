// The example endurance season (examples/endurance_league): real results of
// Assetto Corsa Competizione and Le Mans Ultimate with shared cars, scored
// against points worked out by hand.
#include <gtest/gtest.h>

#include <sstream>

#include "framework/wide_text.h"
#include "season/season_loader.h"
#include "season/standings.h"
#include "text/code_page.h"

namespace pitboard {
namespace {

const std::string LEAGUE_FILE =
    std::string(PITBOARD_SOURCE_DIR) + "/examples/endurance_league/league.toml";

// "Name points: points@place/deducted ..." for each row, down to `rows`.
template <typename Row>
std::string TableText(const std::vector<Row>& table, std::size_t rows) {
  std::ostringstream text;
  for (std::size_t i = 0; i < table.size() && i < rows; ++i) {
    const Row& row = table[i];
    text << row.position << " " << row.name << " " << row.points << ":";
    for (const RoundScore& round : row.rounds) {
      text << " ";
      if (!round.raced) {
        text << "-";
        continue;
      }
      text << round.points;
      if (round.place) text << "@" << *round.place;
      if (round.deducted) text << "/-" << round.deducted;
    }
    text << "\n";
  }
  return text.str();
}

class EnduranceSeasonTest : public testing::Test {
 protected:
  void SetUp() override {
    SeasonLoad load = LoadSeason(Utf8ToWide(LEAGUE_FILE), Windows1252());
    ASSERT_TRUE(load.season) << load.error;
    m_season = std::move(*load.season);
  }
  Standings Compute() const { return ComputeStandings(m_season.league, m_season.rounds); }

  Season m_season;
};

// Points 10-8-6-5-4-3-2-1, pole and fastest lap +1, a quarter of his car's laps to score.
// Sprint (ACC, alone): Andrea Mel 10, Alberto For 8, Federico Siv 6 + 1 fastest lap.
// Two drivers (ACC): car 82 wins, 10: Andrea Mel drove 22 of its 23 laps and
//   scores, Second Driver 1 (5 needed) and doesn't; Alberto 8, Federico 6 + 1.
// Fuji (LMU, no qualifying, so the pole from the grid): car 54 of AF Corse wins
//   from pole with the fastest lap, 12, for Pasquale Diana (9 of 14 laps) and
//   Andrea Mel (5), who loses 3 to the stewards; car 85 of Iron Dames, 5th on
//   the road, drops 2 places for Second Driver's release: 7th, 2, for Matthieu
//   Gautron (12 laps) alone, Second Driver having driven 2 (3 needed).
TEST_F(EnduranceSeasonTest, EveryDriverOfACrewScoresAsTheLeagueFileSays) {
  const Standings standings = Compute();
  EXPECT_EQ(TableText(standings.drivers, 11),
            "1 Andrea Mel 29: 10@1 10@1 12@1/-3\n"
            "2 Alberto For 16: 8@2 8@2 -\n"
            "3 Federico Siv 14: 7@3 7@3 -\n"
            "4 Pasquale Diana 12: - - 12@1\n"
            "5 Thiago Furini 8: - - 8@2\n"
            "6 Vincent Delcoigne 6: - - 6@3\n"
            "7 Stefan Tapper 5: - - 5@4\n"
            "8 Chris Zink 4: - - 4@5\n"
            "9 Lorenzo Sasso 3: - - 3@6\n"
            "10 Matthieu Gautron 2: - - 2@7\n"
            "11 didier didco2000 1: - - 1@8\n");
  // He raced twice in a crew and never drove enough of its laps to score.
  EXPECT_EQ(TableText(std::vector<DriverStanding>{standings.drivers.back()}, 1),
            "22 Second Driver 0: - 0 0\n");
}

TEST_F(EnduranceSeasonTest, EachCarScoresOncePerRaceAsAnEntryAndForItsTeam) {
  const Standings standings = Compute();
  // Car 82 (no team in the files) under its latest crew; the two cars 85 of
  // Iron Dames in one race are two entries.
  EXPECT_EQ(TableText(standings.entries, 10),
            "1 Andrea Mel / Second Driver 20: 10@1 10@1 -\n"
            "2 Alberto For 16: 8@2 8@2 -\n"
            "3 Federico Siv 14: 7@3 7@3 -\n"
            "4 AF Corse 9: - - 12@1/-3\n"
            "5 Project 1 - AO 8: - - 8@2\n"
            "6 ORT by TF 6: - - 6@3\n"
            "7 Proton Competition 5: - - 5@4\n"
            "8 Northwest AMR 4: - - 4@5\n"
            "9 Iron Dames 3: - - 3@6\n"
            "10 Iron Dames 2: - - 2@7\n");
  EXPECT_EQ(standings.entries[0].number, "82");
  EXPECT_EQ(standings.entries[0].crew, (std::vector<std::string>{"Andrea Mel", "Second Driver"}));
  EXPECT_EQ(standings.entries[3].crew, (std::vector<std::string>{"Pasquale Diana", "Andrea Mel"}));
  EXPECT_EQ(standings.entries[9].crew,
            (std::vector<std::string>{"Second Driver", "Matthieu Gautron"}));

  // AF Corse: car 54's 12 once, not once for each of its drivers, and car 21's 0.
  // Proton: 5 + 1; Iron Dames: 3 + 2.
  std::ostringstream teams;
  for (std::size_t i = 0; i < 6; ++i) {
    teams << standings.teams[i].position << " " << standings.teams[i].name << " "
          << standings.teams[i].points << "\n";
  }
  EXPECT_EQ(teams.str(),
            "1 AF Corse 12\n2 Project 1 - AO 8\n3 ORT by TF 6\n4 Proton Competition 6\n"
            "5 Iron Dames 5\n6 Northwest AMR 4\n");
}

TEST_F(EnduranceSeasonTest, SplitPointsShareEachCarsPointsBetweenTheDriversWhoScore) {
  m_season.league.points.crewPoints = CrewPoints::Split;
  const Standings standings = Compute();
  // Car 54's 12 halved: Andrea Mel 10 + 10 + 6 - 3, Pasquale Diana 6. Car 82
  // and car 85 each had one driver who scores, who keeps it all.
  // Pasquale Diana is level with Vincent Delcoigne on 6, and ahead with a win.
  EXPECT_EQ(TableText(standings.drivers, 6),
            "1 Andrea Mel 23: 10@1 10@1 6@1/-3\n"
            "2 Alberto For 16: 8@2 8@2 -\n"
            "3 Federico Siv 14: 7@3 7@3 -\n"
            "4 Thiago Furini 8: - - 8@2\n"
            "5 Pasquale Diana 6: - - 6@1\n"
            "6 Vincent Delcoigne 6: - - 6@3\n");
  EXPECT_EQ(TableText(standings.entries, 1), "1 Andrea Mel / Second Driver 20: 10@1 10@1 -\n");
}

}  // namespace
}  // namespace pitboard
