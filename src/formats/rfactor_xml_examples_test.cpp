// The real files under examples/reallogs/rfactor, read through the entry that
// every command reads through: what each holds, checked against the file.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "formats/results_file.h"
#include "framework/wide_text.h"

namespace pitboard {
namespace {

// Checks with EXPECT, since gtest's ASSERT macros return no value and can't stand in a function
// that returns a Session. A failed read is reported under the file's name and gives an empty
// Session, so [0] isn't applied to an empty list.
Session ReadExample(const std::string& name) {
  const std::string path = std::string(PITBOARD_SOURCE_DIR) + "/examples/reallogs/rfactor/" + name;
  ResultsFile file = ReadResultsFile(Utf8ToWide(path), Windows1252());
  EXPECT_EQ(file.status, ResultsStatus::Read) << name << ": " << file.problem;
  EXPECT_EQ(file.sessions.size(), 1u) << name;
  return file.sessions.empty() ? Session{} : file.sessions[0];
}

// The reference points into `session.results`, so the session must outlive it; the tests below
// keep theirs in a local. An unknown name fails the test but still gives the first result, because
// end() can't be dereferenced.
const DriverResult& Named(const Session& session, const std::string& name) {
  const auto found = std::find_if(session.results.begin(), session.results.end(),
                                  [&](const DriverResult& result) { return result.name == name; });
  EXPECT_NE(found, session.results.end()) << name;
  return found == session.results.end() ? session.results.front() : *found;
}

TEST(RfactorXmlExamplesTest, EveryFileWithItsGameKindAndWinner) {
  struct Case {
    std::string file;
    std::string game;
    SessionKind kind;
    std::size_t results;
    std::string first;
    std::size_t classes;
    std::size_t incidents;
    std::size_t penalties;
  };
  const Case cases[] = {
      {"lmu/2024_10_24_23_38_59-61R1.xml", "Le Mans Ultimate", SessionKind::Race, 18,
       "Pasquale Diana", 1, 46, 0},
      {"rfactor2/race_with_penalties.xml", "rFactor 2", SessionKind::Race, 5, "sushi", 1, 0, 4},
      {"rfactor2/race_changed_with_swaps.xml", "rFactor 2", SessionKind::Race, 5,
       "Paul Schuman / Malek1th / Nick Woodbury", 1, 0, 0},
      {"rfactor2/gpvwc_quali-example.xml", "rFactor 2", SessionKind::Qualifying, 25,
       "Vadim Cheremukhin", 5, 22, 0},
      {"rfactor2/practice_with_compound_info.xml", "rFactor 2", SessionKind::Practice, 10,
       "Jack Basford", 1, 2, 0},
      {"rfactor1/race.xml", "rFactor", SessionKind::Race, 5, "Will Munney", 1, 18, 6},
      {"automobilista/race.xml", "Automobilista", SessionKind::Race, 15, "Maurice", 2, 3, 0},
  };
  for (const Case& c : cases) {
    const Session session = ReadExample(c.file);
    EXPECT_EQ(session.game, c.game) << c.file;
    EXPECT_EQ(session.kind, c.kind) << c.file;
    // An ASSERT, unlike the checks around it: front() below needs a result. A wrong count ends the
    // test without reading the files after this one, while the other checks let one run show each
    // value that differs.
    ASSERT_EQ(session.results.size(), c.results) << c.file;
    EXPECT_EQ(session.results.front().name, c.first) << c.file;
    std::set<std::string> classes;
    // Drivers without a class share one entry in the set, so a file that names no class counts as
    // 1, not 0.
    for (const DriverResult& result : session.results) classes.insert(result.carClass.value_or(""));
    EXPECT_EQ(classes.size(), c.classes) << c.file;
    EXPECT_EQ(session.incidents.size(), c.incidents) << c.file;
    EXPECT_EQ(session.penalties.size(), c.penalties) << c.file;
  }
}

// Le Mans Ultimate: every lap's `et` rounded to hundredths after the first, a
// winner's untimed lap, contacts reported from both cars, three retirements.
TEST(RfactorXmlExamplesTest, LeMansUltimateRace) {
  const Session race = ReadExample("lmu/2024_10_24_23_38_59-61R1.xml");
  const DriverResult& winner = race.results[0];
  EXPECT_EQ(winner.raceTimeMs, 1410617);
  EXPECT_EQ(winner.lapsLed, 14);
  // The 14th lap ends at 1410628, 11 ms after the race time above, so a race time taken from the
  // last crossing would fail this test.
  EXPECT_EQ(winner.lapTimes[13].crossingMs, 1410628);
  // The outer parentheses keep the macro from splitting its arguments at the commas in the braces.
  EXPECT_EQ(winner.lapTimes[0].sectorsMs,
            (std::vector<std::optional<int32_t>>{42274, 27124, 36432}));
  EXPECT_EQ(winner.lapTimes[0].compound, "Soft");
  const DriverResult& delcoigne = Named(race, "Vincent Delcoigne");
  // An untimed lap keeps its slot: index 3 is still lap 4, and its position is still known.
  EXPECT_EQ(delcoigne.lapTimes[3].ms, std::nullopt);
  EXPECT_EQ(delcoigne.lapTimes[3].position, 3);
  EXPECT_EQ(Named(race, "Sergio Sanchez").reasonText, "Suspension");
  EXPECT_EQ(Named(race, "Tobias Rosendahl").status, DriverStatus::Dnf);
  EXPECT_TRUE(Named(race, "Tobias Rosendahl").lapTimes[12].pit);
  const Incident& first = race.incidents.front();
  EXPECT_EQ(first.driver, "Ewen Dobet");
  EXPECT_EQ(first.other, "Vincent Delcoigne");
  // Doubles compared exactly: a strength rounded through a float on its way here would fail.
  EXPECT_EQ(first.strength, 735.97);
  EXPECT_EQ(first.reports, 3);
  EXPECT_EQ(first.lap, 1);
}

TEST(RfactorXmlExamplesTest, RfactorTwoPenaltiesAndSwaps) {
  const Session penalties = ReadExample("rfactor2/race_with_penalties.xml");
  const DriverResult& mauserrifle = Named(penalties, "mauserrifle");
  EXPECT_EQ(mauserrifle.position, 3);
  // 1269145 ms without the penalty, plus 35000.
  EXPECT_EQ(mauserrifle.raceTimeMs, 1304145);  // 35 seconds added for a penalty not served
  EXPECT_EQ(mauserrifle.pitStops, 1);
  // The loop passes on an empty list as well; the table test above holds the count at 4.
  for (const SessionPenalty& penalty : penalties.penalties)
    EXPECT_EQ(penalty.driver, "mauserrifle");
  EXPECT_EQ(Named(penalties, "Malek1th").gapLaps, 2);

  const Session swaps = ReadExample("rfactor2/race_changed_with_swaps.xml");
  const DriverResult& shared = swaps.results[0];
  ASSERT_EQ(shared.drivers.size(), 3u);
  EXPECT_EQ(shared.drivers[1].name, "Malek1th");
  EXPECT_EQ(shared.drivers[1].laps, 4);
  EXPECT_EQ(shared.lapTimes[3].driver, 1);
  // A car with one driver has an empty list, not a list of one.
  EXPECT_TRUE(Named(swaps, "Jo Bonnier").drivers.empty());
  // The accented letter is spelled as its UTF-8 bytes, so the encoding of this source file doesn't
  // matter; the escape ends after A9 because "r" is no hex digit.
  EXPECT_EQ(swaps.results[2].name, "G\xC3\xA9rard larrousse");
}

TEST(RfactorXmlExamplesTest, QualifyingOfFiveClasses) {
  const Session qualifying = ReadExample("rfactor2/gpvwc_quali-example.xml");
  EXPECT_EQ(Named(qualifying, "Mark Fuller").classPosition, 7);
  EXPECT_EQ(Named(qualifying, "Caitlin Penny").classPosition, 1);
  // Last of the 25 results: a driver without a time is still listed and ranked.
  EXPECT_EQ(Named(qualifying, "Yoeri Gijsen").position, 25);  // no timed lap
  // A driver who left keeps his incidents under the stream's name; an out lap
  // without `et` is the lap of a contact before the first timed lap.
  const auto left = std::find_if(qualifying.incidents.begin(), qualifying.incidents.end(),
                                 [](const Incident& i) { return i.driver == "Fredrik Lejon"; });
  EXPECT_NE(left, qualifying.incidents.end());
  for (const Incident& incident : qualifying.incidents) {
    if (incident.driver == "Fabian Rudde") {
      EXPECT_EQ(incident.lap, 1);
    }
  }
}

}  // namespace
}  // namespace pitboard
