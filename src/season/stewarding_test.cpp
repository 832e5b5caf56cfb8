/*
 * Runs the stewards' decisions on one small race with known times, grids and slots. The order
 * tests build a fresh race, apply the orders and compare the outcome, mostly as one text per
 * session so that position, gap, grid and places gained are checked together. The incident test
 * only asks for the reason a decision doesn't fit, and leaves the classification alone.
 */
#include "season/stewarding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "session/classification.h"

namespace pitboard {
namespace {

constexpr int64_t MINUTE_MS = 60000;

// The status isn't set here; the tests leave it to ClassifySession.
DriverResult Finisher(std::string name, int slot, int64_t raceTimeMs, int laps = 10) {
  DriverResult driver;
  driver.slot = slot;
  driver.name = std::move(name);
  driver.laps = laps;
  driver.raceTimeText = "set";
  driver.raceTimeMs = raceTimeMs;
  return driver;
}

// A 10-lap race as read: Ann wins by 5 s from Bea, Cid 3 s behind her, Dan
// retired after 9 laps. Grids as an event's qualifying gave them.
Session TestRace() {
  Session race;
  race.kind = SessionKind::Race;
  // Listed out of finishing order, so the expected order can only come from classifying.
  race.results = {Finisher("Cid", 3, 20 * MINUTE_MS + 8000), Finisher("Ann", 1, 20 * MINUTE_MS),
                  Finisher("Bea", 2, 20 * MINUTE_MS + 5000)};
  DriverResult dan;
  dan.slot = 4;
  dan.name = "Dan";
  dan.laps = 9;
  dan.raceTimeText = "DNF";
  race.results.push_back(dan);
  ClassifySession(race);
  // Grids run against the finishing order: Ann 4, Bea 3, Cid 2, Dan 1. They are set after
  // classifying, so places gained need the renumbering below: Ann +3 from 4th to 1st, Dan -3 from
  // 1st to 4th.
  for (DriverResult& driver : race.results) driver.grid = 5 - driver.slot;
  RenumberClassification(race);
  return race;
}

Penalty Decision(int64_t seconds, int positions, bool dq) {
  Penalty penalty;
  penalty.timeMs = seconds * 1000;
  penalty.positions = positions;
  penalty.dq = dq;
  return penalty;
}

// "Cid 2 +3000 g2 +0" per driver: name, position, race time behind the
// leader (a driver moved down by the stewards may be ahead on time), grid and
// places gained.
std::string Classification(const Session& session) {
  // The "+" before a gap is fixed text, so a driver ahead of the leader on time reads "+-3000".
  // Places gained print their own minus, and are read unchecked: a driver with a grid must have
  // been renumbered.
  std::ostringstream text;
  for (const DriverResult& driver : session.results) {
    text << driver.name << " " << driver.position;
    if (driver.status == DriverStatus::Dq) text << " DQ";
    if (driver.gapMs) text << " +" << *driver.gapMs;
    if (driver.grid)
      text << " g" << *driver.grid << (*driver.positionsGained >= 0 ? " +" : " ")
           << *driver.positionsGained;
    text << "\n";
  }
  return text.str();
}

TEST(StewardingTest, PenaltiesChangeTheClassificationBeforeTheNotesTellIt) {
  struct Case {
    const char* name;
    std::vector<PenaltyOrder> orders;
    std::string classification;
    std::string notes;  // driver: position before > after
  };
  // In the first case Ann's 20:00 becomes 20:10, behind Bea's 20:05 and Cid's 20:08, so the gaps
  // are 3000 and 5000. In the second Bea is ordered down 3 places but has only 2 drivers behind
  // her. In the third Ann's disqualification leaves Bea, Cid, Dan, Ann; Bea's 5 places shrink to
  // 2, and her gap to the new leader Cid is 5000 - 8000 = -3000.
  const Case cases[] = {
      {"ten seconds drop the winner behind Cid",
       {{1, Decision(10, 0, false)}},
       "Bea 1 g3 +2\nCid 2 +3000 g2 +0\nAnn 3 +5000 g4 +1\nDan 4 g1 -3\n",
       "Ann 1>3 "},
      {"two places lost, past a retirement too",
       {{2, Decision(0, 3, false)}},
       "Ann 1 g4 +3\nCid 2 +8000 g2 +0\nDan 3 g1 -2\nBea 4 +5000 g3 -1\n",
       "Bea 2>4 "},
      {"a disqualification goes last and nobody drops behind it",
       {{1, Decision(0, 0, true)}, {2, Decision(0, 5, false)}},
       "Cid 1 g2 +1\nDan 2 g1 -1\nBea 3 +-3000 g3 +0\nAnn 4 DQ g4 +0\n",
       "Ann 1>4 Bea 2>3 "},
      {"a time penalty on a retirement changes nothing",
       {{4, Decision(30, 0, false)}},
       "Ann 1 g4 +3\nBea 2 +5000 g3 +1\nCid 3 +8000 g2 -1\nDan 4 g1 -3\n",
       "Dan 4>4 "},
      {"no further action changes nothing",
       {{2, Decision(0, 0, false)}},
       "Ann 1 g4 +3\nBea 2 +5000 g3 +1\nCid 3 +8000 g2 -1\nDan 4 g1 -3\n",
       "Bea 2>2 "},
  };
  for (const Case& c : cases) {
    // ApplyPenalties changes the session in place, so each case needs its own race.
    Session race = TestRace();
    const std::vector<PenaltyNote> notes = ApplyPenalties(race, c.orders);
    EXPECT_EQ(Classification(race), c.classification) << c.name;
    std::ostringstream noteText;
    for (const PenaltyNote& note : notes) {
      noteText << note.driver << " " << note.positionBefore << ">" << note.positionAfter << " ";
    }
    EXPECT_EQ(noteText.str(), c.notes) << c.name;
  }
}

TEST(StewardingTest, ADisqualificationHoldsOverTheStatusAFileGave) {
  Session race = TestRace();
  // Stands in for a file that states each status. Ann's would hold over the "DQ" text and keep her
  // classified if the penalty didn't replace it too.
  for (DriverResult& driver : race.results) driver.statusAsRead = driver.status;
  ApplyPenalties(race, {{1, Decision(0, 0, true)}});
  EXPECT_EQ(race.results.back().name, "Ann");
  EXPECT_EQ(race.results.back().status, DriverStatus::Dq);
}

TEST(StewardingTest, ADecisionAnswersAnIncidentOfItsDriver) {
  Session race = TestRace();
  // The second incident has no other car, which leads to the "wall or object" wording.
  race.incidents = {{.timeMs = 61000, .lap = 2, .driver = "Ann", .other = std::string("Bea"),
                     .kind = IncidentKind::CarContact, .strength = 310.5, .reports = 2},
                    {.timeMs = 95000, .lap = 3, .driver = "Dan", .kind = IncidentKind::ObjectContact,
                     .strength = 1200.0}};
  // Gives a reference into the race's results and doesn't check for a missing name, so the cases
  // may only name its four drivers.
  const auto driver = [&](std::string_view name) -> const DriverResult& {
    return *std::find_if(race.results.begin(), race.results.end(),
                         [&](const DriverResult& d) { return d.name == name; });
  };
  struct Case {
    std::string_view driver;
    int incident;
    std::optional<std::string> problem;
  };
  // Numbers 0 and 3 lie just outside the two incidents. Cid is in the race but in neither
  // incident, and Ann is refused for the one she wasn't in.
  const Case cases[] = {
      {"Ann", 1, std::nullopt},
      {"Bea", 1, std::nullopt},  // the other car
      {"Dan", 2, std::nullopt},
      {"Cid", 1, "incident 1 is \"Ann\" and \"Bea\": \"Cid\" isn't in it"},
      {"Ann", 2, "incident 2 is \"Dan\" and a wall or object: \"Ann\" isn't in it"},
      {"Ann", 3, "no incident 3: it has 2"},
      {"Ann", 0, "no incident 0: it has 2"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IncidentProblem(race, driver(c.driver), c.incident), c.problem)
        << c.driver << " " << c.incident;
  }
  // With no incidents at all, number 1 gets the message about the file instead of a count of 0.
  race.incidents.clear();
  EXPECT_EQ(IncidentProblem(race, driver("Ann"), 1),
            "no incident 1: its file reports no incidents");
}

}  // namespace
}  // namespace pitboard
