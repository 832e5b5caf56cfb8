// The example logs, and the real ones under examples/reallogs, read as sessions:
// what each holds, checked against what its lines say.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/wide_text.h"
#include "session/events.h"
#include "formats/results_file.h"

namespace pitboard {
namespace {

// Shared beginning of the weekend's log names; each test adds the time and the session, such as
// "19_30_10_Qualify.txt". A std::string, so that literals can be joined to it with +.
const std::string WEEKEND = "race07_weekend/Anderstorp_Cup_2024_03_02_";

// PITBOARD_SOURCE_DIR has to be defined by the build as a string. Turning it into a std::string
// first is what lets + join it to the literal after it.
std::string ExamplePath(const std::string& name) {
  return std::string(PITBOARD_SOURCE_DIR) + "/examples/" + name;
}

// All the logs are read with the same second argument, Windows1252(), while the names the tests
// expect are UTF-8. The path is UTF-8 too and is widened for the reader.
ResultsFile ReadExample(const std::string& name) {
  return ReadResultsFile(Utf8ToWide(ExamplePath(name)), Windows1252());
}

// The one session of a log.
Session ReadOneSession(const std::string& name) {
  ResultsFile log = ReadExample(name);
  // EXPECT, not ASSERT: a fatal gtest check returns without a value, which a function that returns
  // a Session can't do.
  EXPECT_EQ(log.sessions.size(), 1u) << name;
  // Since the check above doesn't stop the function, a log without sessions has to be caught here
  // before sessions[0] is read.
  return log.sessions.empty() ? Session{} : log.sessions[0];
}

// One row per file, run through a single loop; a new example log needs only a new row.
TEST(ExampleSessionsTest, EverySessionWithItsKind) {
  struct SessionCase {
    SessionKind kind;
    std::size_t drivers;
    std::string first;  // classified first
  };
  struct Case {
    std::string file;
    // Held once per file, not per session: both races in a RaceRoom log are expected to carry the
    // same game, track and date.
    std::string game, track, isoDate;
    std::vector<SessionCase> sessions;
  };
  // Names are spelled as UTF-8 bytes. A hex escape takes in as many hex digits as follow it, so
  // "S\xC3\xA9" is closed before "bastien": the b and a would otherwise become part of the escape.
  const Case cases[] = {
      {"gtr2_against_ai.txt",
       "GTR2",
       "2004_Anderstorp",
       "2024-04-13T15:20:44",
       {{SessionKind::Race, 6, "J\xC3\xBCrgen M\xC3\xB6\xC3\x9Fner"}}},
      {WEEKEND + "19_00_05_Practice1.txt",
       "RACE 07",
       "Anderstorp",
       "2024-03-02T19:00:05",
       {{SessionKind::Practice, 4, "Marco Rossi"}}},
      {WEEKEND + "19_30_10_Qualify.txt",
       "RACE 07",
       "Anderstorp",
       "2024-03-02T19:30:10",
       {{SessionKind::Qualifying, 6, "Marco Rossi"}}},
      {WEEKEND + "20_00_15_Race1.txt",
       "RACE 07",
       "Anderstorp",
       "2024-03-02T20:00:15",
       {{SessionKind::Race, 6, "Lena Holm"}}},
      {WEEKEND + "20_30_20_Race2.txt",
       "RACE 07",
       "Anderstorp",
       "2024-03-02T20:30:20",
       {{SessionKind::Race, 6, "Kenji Sato"}}},
      {"raceroom_two_sessions.txt",
       "RaceRoom Racing Experience",
       "Hockenheimring GP",
       "2014-12-20T18:02:11",
       {{SessionKind::Race, 3, "Olli Rantanen"}, {SessionKind::Race, 3, "Nina Weber"}}},
      {"reallogs/race07/1h-Racer_2010_09_20_22_37_09_Race1.txt",
       "RACE 07",
       "Sepang",
       "2010-09-20T22:37:09",
       {{SessionKind::Race, 12, "zaurus_jr"}}},
      {"reallogs/race07/SPEEDV_CLIO_T2_2013_2013_07_16_22_18_32_Qualify.txt",
       "RACE 07",
       "Road_America",
       "2013-07-16T22:18:32",
       {{SessionKind::Qualifying, 20, "Silvio Goes"}}},
      {"reallogs/gtr2/GTRSpain_2011_04_27_20_11_02_UNIDO.txt",
       "GTR2",
       "3Estoril",
       "2011-04-27T20:11:02",
       {{SessionKind::Qualifying, 22, "Vitu"}}},
      {"reallogs/raceroom/race.txt",
       "RaceRoom Racing Experience",
       "Grand Prix",
       "2014-12-18T17:09:04",
       {{SessionKind::Race, 23, "Frank Berndt"}, {SessionKind::Race, 22, "Jamie Green"}}},
      {"reallogs/raceroom/race2.txt",
       "RaceRoom Racing Experience",
       "Grand Prix",
       "2020-05-24T15:40:35",
       {{SessionKind::Race, 26,
         "S\xC3\xA9"
         "bastien Loeb"}}},
  };
  for (const Case& c : cases) {
    const ResultsFile log = ReadExample(c.file);
    // Fatal, as is the size check after it: the inner loop indexes log.sessions by the expected
    // count. The first file to fail here ends the test, leaving the rows after it unchecked.
    ASSERT_EQ(log.status, ResultsStatus::Read) << c.file;
    ASSERT_EQ(log.sessions.size(), c.sessions.size()) << c.file;
    for (std::size_t i = 0; i < c.sessions.size(); ++i) {
      const Session& session = log.sessions[i];
      EXPECT_EQ(session.game, c.game) << c.file;
      EXPECT_EQ(session.track, c.track) << c.file;
      EXPECT_EQ(session.isoDate, c.isoDate) << c.file;
      EXPECT_EQ(session.kind, c.sessions[i].kind) << c.file << " session " << i + 1;
      EXPECT_EQ(session.results.size(), c.sessions[i].drivers) << c.file << " session " << i + 1;
      // at(0) throws on a session without drivers, which gtest reports as a failure, where
      // results[0] would read past the end.
      EXPECT_EQ(session.results.at(0).name, c.sessions[i].first) << c.file << " session " << i + 1;
    }
  }
}

// One expected line of a race classification. It holds no place, since the row's index gives it.
// The tables fill it by position, so a field added or moved here means changing each row of each
// table.
struct RaceRow {
  std::string name;
  DriverStatus status;
  std::string reasonText;
  int laps;
  // The gap is to the winner: 536200 - 535700 = 500 for second place in the weekend's first race.
  // It is empty for the winner himself and for drivers a lap or more down, retired or
  // disqualified.
  std::optional<int64_t> raceTimeMs, gapMs;
  // Whole laps behind the winner: 1 for a driver with 5 laps in a race of 6. A disqualified driver
  // has 0 here, and no time gap either.
  int gapLaps;
  // Measured to the car one place ahead, not to the winner: third place at 541400 is 5200 behind
  // the second's 536200, but 5700 behind the winner.
  std::optional<int64_t> intervalMs;
  // The same in laps: a driver out after 3 laps, behind one with 5, has 2 here, though he is 3
  // behind the winner's 6.
  int intervalLaps;
  // positionsGained is grid minus final place, so 3rd to 6th gives -3. lapsLed counts the 1s in
  // `positions`: {2, 1, 1, 1, 1, 1} gives 5. It is 0 for a driver who never led, but empty when
  // the log has no lap lines to tell.
  std::optional<int> grid, positionsGained, lapsLed;
  std::optional<int64_t> bestLapMs;
  // Counted from 1. Empty when there are no lap times to find the lap in, even if bestLapMs is
  // known.
  std::optional<int> bestLapNumber;
  std::vector<std::optional<int>> positions;  // at the end of each lap
};

// Compares a whole race field by field. The checks in the loop are non-fatal, so one run shows
// each wrong value of each driver.
void ExpectClassification(const Session& race, const std::vector<RaceRow>& rows,
                          const std::string& file) {
  // Keeps the loop from indexing past the shorter list. A fatal check in a helper leaves only the
  // helper: the calling test goes on.
  ASSERT_EQ(race.results.size(), rows.size()) << file;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const DriverResult& d = race.results[i];
    const RaceRow& row = rows[i];
    const std::string where = file + ", place " + std::to_string(i + 1) + ": " + row.name;
    // The rows stand in finishing order, so this checks the stored place against the driver's
    // index in the results.
    EXPECT_EQ(d.position, static_cast<int>(i + 1)) << where;
    EXPECT_EQ(d.name, row.name) << where;
    EXPECT_EQ(d.status, row.status) << where;
    EXPECT_EQ(d.reasonText, row.reasonText) << where;
    EXPECT_EQ(d.laps, row.laps) << where;
    EXPECT_EQ(d.raceTimeMs, row.raceTimeMs) << where;
    EXPECT_EQ(d.gapMs, row.gapMs) << where;
    EXPECT_EQ(d.gapLaps, row.gapLaps) << where;
    EXPECT_EQ(d.intervalMs, row.intervalMs) << where;
    EXPECT_EQ(d.intervalLaps, row.intervalLaps) << where;
    EXPECT_EQ(d.grid, row.grid) << where;
    EXPECT_EQ(d.positionsGained, row.positionsGained) << where;
    EXPECT_EQ(d.lapsLed, row.lapsLed) << where;
    EXPECT_EQ(d.bestLapMs, row.bestLapMs) << where;
    EXPECT_EQ(d.bestLapNumber, row.bestLapNumber) << where;
    // Only the places are taken out of the laps, to compare them in one go. The lengths count too:
    // a driver out after 3 laps must have exactly 3 entries.
    std::vector<std::optional<int>> positions;
    for (const LapResult& lap : d.lapTimes) positions.push_back(lap.position);
    EXPECT_EQ(positions, row.positions) << where;
  }
}

// Short names that keep the rows of the tables readable. NONE fits each optional field, whatever
// type it holds.
constexpr auto FIN = DriverStatus::Finished;
constexpr auto DNF = DriverStatus::Dnf;
constexpr auto DQ = DriverStatus::Dq;
constexpr auto NONE = std::nullopt;

// Grid from the weekend's qualifying session: in the event, not in the log.
TEST(ExampleSessionsTest, Race07WeekendRaceOne) {
  const std::string file = WEEKEND + "20_00_15_Race1.txt";
  Session race = ReadOneSession(file);
  // Shows that the log itself gives no grid, so the grid places expected further down can only
  // have come from GroupEvents.
  for (DriverResult& driver : race.results) EXPECT_EQ(driver.grid, std::nullopt) << driver.name;
  // Qualifying goes in ahead of the race, and the race is then looked for at index 1 of the event.
  std::vector<Session> sessions = {ReadOneSession(WEEKEND + "19_30_10_Qualify.txt"), race};
  const std::vector<Event> events = GroupEvents(std::move(sessions));
  ASSERT_EQ(events.size(), 1u);
  // The grid column repeats the qualifying order: Rossi 1, Holm 2, Nov\xC3\xA1k 3, Sato 4, Berg 5,
  // Dubois 6. Holm wins from 2nd, hence her gain of 1.
  ExpectClassification(events[0].sessions.at(1),
                       {
                           {"Lena Holm",
                            FIN,
                            "Finished",
                            6,
                            535700,
                            NONE,
                            0,
                            NONE,
                            0,
                            2,
                            1,
                            5,
                            87900,
                            5,
                            {2, 1, 1, 1, 1, 1}},
                           {"Marco Rossi",
                            FIN,
                            "Finished",
                            6,
                            536200,
                            500,
                            0,
                            500,
                            0,
                            1,
                            -1,
                            1,
                            88000,
                            4,
                            {1, 2, 2, 2, 2, 2}},
                           // Qualified as "K. Sato": found by his account.
                           {"Kenji Sato",
                            FIN,
                            "Finished",
                            6,
                            541400,
                            5700,
                            0,
                            5200,
                            0,
                            4,
                            1,
                            0,
                            88700,
                            3,
                            {4, 4, 4, 3, 3, 3}},
                           // Lap 4 has no line: its end comes from the elapsed column.
                           {"Jan Berg",
                            FIN,
                            "Finished",
                            6,
                            541700,
                            6000,
                            0,
                            300,
                            0,
                            5,
                            1,
                            0,
                            88900,
                            2,
                            {3, 3, 3, 4, 4, 4}},
                           // No account: found by name.
                           {"Pierre Dubois",
                            FIN,
                            "Finished",
                            5,
                            469300,
                            NONE,
                            1,
                            NONE,
                            1,
                            6,
                            1,
                            0,
                            92000,
                            2,
                            {6, 6, 6, 5, 5}},
                           {"Tom\xC3\xA1\xC5\xA1 Nov\xC3\xA1k",
                            DNF,
                            "Damage from collision",
                            3,
                            NONE,
                            NONE,
                            3,
                            NONE,
                            2,
                            3,
                            -3,
                            0,
                            89500,
                            2,
                            {5, 5, 5}},
                       },
                       file);
}

// Read alone, without GroupEvents: the grid places expected here must come from this log, unlike
// those of the first race.
TEST(ExampleSessionsTest, Race07WeekendRaceTwo) {
  const std::string file = WEEKEND + "20_30_20_Race2.txt";
  ExpectClassification(
      ReadOneSession(file),
      {
          {"Kenji Sato",
           FIN,
           "Finished",
           5,
           449100,
           NONE,
           0,
           NONE,
           0,
           2,
           1,
           2,
           88350,
           3,
           {2, 2, 2, 1, 1}},
          {"Lena Holm",
           FIN,
           "Finished",
           5,
           449500,
           400,
           0,
           400,
           0,
           3,
           1,
           0,
           88200,
           4,
           {4, 3, 3, 3, 2}},
          {"Marco Rossi",
           FIN,
           "Finished",
           5,
           450500,
           1400,
           0,
           1000,
           0,
           4,
           1,
           0,
           88500,
           4,
           {3, 4, 4, 4, 4}},
          {"Pierre Dubois",
           FIN,
           "Finished",
           5,
           462100,
           13000,
           0,
           11600,
           0,
           6,
           2,
           0,
           90900,
           5,
           {5, 5, 5, 5, 5}},
          {"Tom\xC3\xA1\xC5\xA1 Nov\xC3\xA1k",
           DNF,
           "Engine failure",
           0,
           NONE,
           NONE,
           5,
           NONE,
           5,
           5,
           0,
           0,
           NONE,
           NONE,
           {}},
          // Disqualified: last, though he led the first three laps.
          {"Jan Berg", DQ, "DQ", 5, NONE, NONE, 0, NONE, 0, 1, -5, 3, 88300, 2, {1, 1, 1, 2, 3}},
      },
      file);
}

// Without lap lines there are no places per lap, no laps led and no number for the best lap, but
// the best lap time is still expected, as the log states it.
TEST(ExampleSessionsTest, Gtr2RaceWithoutLapLines) {
  const std::string file = "gtr2_against_ai.txt";
  // Laps count before time: Neri's 1120031 is lower than Lindqvist's 1131008, but he did 11 laps
  // to her 12 and is placed behind her. Bernard, out after 7, is 12 - 7 = 5 laps off the winner
  // and 11 - 7 = 4 off Neri.
  ExpectClassification(
      ReadOneSession(file),
      {
          {"J\xC3\xBCrgen M\xC3\xB6\xC3\x9Fner",
           FIN,
           "Finished",
           12,
           1109960,
           NONE,
           0,
           NONE,
           0,
           1,
           0,
           NONE,
           91402,
           NONE,
           {}},
          {"Erik Lund",
           FIN,
           "Finished",
           12,
           1112417,
           2457,
           0,
           2457,
           0,
           2,
           0,
           NONE,
           91878,
           NONE,
           {}},
          {"Sara Lindqvist",
           FIN,
           "Finished",
           12,
           1131008,
           21048,
           0,
           18591,
           0,
           5,
           2,
           NONE,
           92333,
           NONE,
           {}},
          {"Paolo Neri",
           FIN,
           "Finished",
           11,
           1120031,
           NONE,
           1,
           NONE,
           1,
           4,
           0,
           NONE,
           92615,
           NONE,
           {}},
          {"Marc Bernard",
           DNF,
           "Engine failure",
           7,
           NONE,
           NONE,
           5,
           NONE,
           4,
           3,
           -2,
           NONE,
           92101,
           NONE,
           {}},
          {"Hans Vogel", DQ, "DQ", 12, NONE, NONE, 0, NONE, 0, 6, 0, NONE, 92950, NONE, {}},
      },
      file);
}

TEST(ExampleSessionsTest, RealRace07RaceLapByLap) {
  const std::string file = "reallogs/race07/1h-Racer_2010_09_20_22_37_09_Race1.txt";
  const Session race = ReadOneSession(file);
  // Fatal, because the checks below index results up to 5.
  ASSERT_EQ(race.results.size(), 12u);
  // Its lap lines: the elapsed column runs one lap behind; the crossing of the
  // last lap is the race time (to the log's own rounding of the lap times).
  for (const DriverResult& d : race.results) {
    // Must hold before back() is called, which is undefined on an empty vector.
    ASSERT_EQ(d.lapTimes.size(), 9u) << d.name;
    // The crossing is a sum of rounded lap times, so it may differ from the stated race time by 1
    // ms. EXPECT_NEAR works on doubles, hence the casts.
    EXPECT_NEAR(static_cast<double>(*d.lapTimes.back().crossingMs),
                static_cast<double>(*d.raceTimeMs), 1.0)
        << d.name;
    // With all twelve on the same number of laps, the order across the line on the last lap is the
    // final order.
    EXPECT_EQ(d.lapTimes.back().position, d.position) << d.name;
  }
  const DriverResult& winner = race.results[0];
  EXPECT_EQ(winner.name, "zaurus_jr");
  // All nine laps of the race, from first on the grid.
  EXPECT_EQ(winner.lapsLed, 9);
  EXPECT_EQ(winner.grid, 1);  // the fastest QualTime= of the log
  EXPECT_EQ(winner.bestLapMs, 134990);
  EXPECT_EQ(winner.bestLapNumber, 3);
  // Index 5 is sixth place. Here the driver's name and his player account differ, so a mix-up of
  // the two fields would show.
  const DriverResult& oron = race.results[5];
  EXPECT_EQ(oron.name, "oron");
  EXPECT_EQ(oron.player, "oron_yas");
  // Lap 1 ended at 2:36.853 after the start: tenth of the twelve to cross.
  EXPECT_EQ(oron.lapTimes[0].crossingMs, 156853);
  EXPECT_EQ(oron.lapTimes[0].position, 10);
  // Crossings are counted from the start, not per lap: lap 2 took 292736 - 156853 = 135883 ms.
  EXPECT_EQ(oron.lapTimes[1].crossingMs, 292736);
  EXPECT_EQ(race.results[1].name, "nawo");
  EXPECT_EQ(race.results[1].gapMs, 12949);
  EXPECT_EQ(race.results[1].grid, 4);
  // From 4th on the grid to 2nd: 4 - 2 = 2.
  EXPECT_EQ(race.results[1].positionsGained, 2);
}

// The lap without a line keeps an empty entry at the front, so that index + 1 remains the lap
// number and the best lap is numbered 9.
TEST(ExampleSessionsTest, RealGtr2SessionStartsAtLapTwo) {
  const Session session = ReadOneSession("reallogs/gtr2/GTRSpain_2011_04_27_20_11_02_UNIDO.txt");
  const DriverResult& fastest = session.results[0];
  EXPECT_EQ(fastest.name, "Vitu");
  EXPECT_EQ(fastest.bestLapMs, 98613);
  EXPECT_EQ(fastest.bestLapNumber, 9);
  EXPECT_EQ(fastest.lapTimes.at(0).ms, std::nullopt);  // the out lap has no line
  EXPECT_EQ(session.results[1].name, "Busi");
  EXPECT_EQ(session.results[1].gapMs, 207);
  // In qualifying a driver has no race to finish; he counts as Finished.
  EXPECT_EQ(session.results[1].status, DriverStatus::Finished);
}

TEST(ExampleSessionsTest, RealRaceRoomFileOfTwoRaces) {
  const ResultsFile log = ReadExample("reallogs/raceroom/race.txt");
  // Fatal, because sessions[1] is read next.
  ASSERT_EQ(log.sessions.size(), 2u);
  const Session& second = log.sessions[1];
  // Every slot section is written twice: each driver counts once.
  EXPECT_EQ(second.results[0].name, "Jamie Green");
  EXPECT_EQ(second.results[0].raceTimeMs, 123553);
  // Empty rather than 0: not known, as opposed to never having led.
  EXPECT_EQ(second.results[0].lapsLed, std::nullopt);
  EXPECT_EQ(log.sessions[0].results[0].penalty, 5);

  const ResultsFile quit = ReadExample("reallogs/raceroom/race2.txt");
  // A race in which nobody has a race time: all are Dnf, yet the session is kept and its drivers
  // are still put in order.
  for (const DriverResult& d : quit.sessions.at(0).results) {
    EXPECT_EQ(d.status, DriverStatus::Dnf) << d.name;
    EXPECT_EQ(d.raceTimeMs, std::nullopt) << d.name;
  }
}

TEST(ExampleSessionsTest, OurRaceRoomFileEmptyFirstSessionAndARepeatedSection) {
  const ResultsFile log = ReadExample("raceroom_two_sessions.txt");
  ASSERT_EQ(log.sessions.size(), 2u);
  const Session& first = log.sessions[0];
  // indexInFile is not the index in log.sessions: the first session kept stands at 0 there but has
  // 1 here.
  EXPECT_EQ(first.indexInFile, 1);
  EXPECT_EQ(first.results[1].name, "Nina Weber");
  EXPECT_EQ(first.results[1].raceTimeMs, 487125);  // the later section holds
  EXPECT_EQ(first.results[1].laps, 5);
  const Session& second = log.sessions[1];
  EXPECT_EQ(second.results[2].name, "Olli Rantanen");
  EXPECT_EQ(second.results[2].status, DriverStatus::Dnf);  // his race time is negative
  // A retired driver still gets his distance to the winner in laps.
  EXPECT_EQ(second.results[2].gapLaps, 1);
}

}  // namespace
}  // namespace pitboard
