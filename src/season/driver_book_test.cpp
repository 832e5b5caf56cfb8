/*
 * Tests how drivers are recognised, how DriverBook gathers their careers and how track records are
 * computed from the book. The tests build small sessions with helpers, add them, call Finish and
 * then query. Many expectations depend on drivers being numbered in the order first met, so the
 * order of cars and of Add calls matters. Several tests add sessions out of date order to show
 * that results follow the dates.
 */
#include "season/driver_book.h"

#include <gtest/gtest.h>

#include <set>

#include "season/track_records.h"
#include "support/season_sessions.h"

namespace pitboard {
namespace {

using namespace pitboard::testing;

// Takes the session by value and returns the changed copy, so calls can be nested around
// Classified.
Session Dated(Session session, std::string date, std::string track = "Monza") {
  session.isoDate = std::move(date);
  session.track = std::move(track);
  return session;
}

// Adds `session` as the only session of its event, in season `season`.
uint32_t Add(DriverBook& book, const Session& session, std::string season = "2026") {
  // The index also names the page, so the third session added is on "page2.html".
  const uint32_t index = book.AddSession(session);
  book.PlaceSession(index, "page" + std::to_string(index) + ".html", "Event", "Race",
                    std::move(season));
  return index;
}

std::string NameOfKey(const DriverBook& book, const std::string& key) {
  for (const BookDriver& driver : book.drivers()) {
    if (driver.key == key) return driver.name;
  }
  // An unknown key gives a text that can't pass for an expected name, so the failure is easy to
  // read.
  return "(none)";
}

// The league entry is reached by its main name, by a listed alias and by an account, ignoring case
// and outer spaces. Without an entry the account decides, trimmed, and an empty account falls back
// to the name. The non-ASCII letter stays as written.
TEST(DriverIdentityTest, OneDriverByAccountAliasOrNameAlikeInCaseAndSpaces) {
  const DriverIdentity identity({{"Ann Smith", {"ann_s", "STEAM1"}}});
  const struct {
    DriverResult driver;
    std::string key;
  } cases[] = {
      {Car("Ann Smith"), "alias:ann smith"},
      {Car("  ANN_S "), "alias:ann smith"},
      {Player(Car("Whoever"), "steam1"), "alias:ann smith"},
      {Player(Car("Bob"), " 7656 "), "account:7656"},
      {Player(Car("Bob"), ""), "name:bob"},
      {Car(" bob  "), "name:bob"},
      {Car("Bj\xC3\xB6rn"), "name:bj\xC3\xB6rn"},
  };
  for (const auto& c : cases) EXPECT_EQ(identity.KeyOf(c.driver), c.key) << c.driver.name;
  // Case is ignored but a space doesn't stand for an underscore, so "ann s" isn't the alias
  // "ann_s".
  EXPECT_FALSE(identity.Names("ann s", Car("Ann Smith")));
  EXPECT_TRUE(identity.Names("ANN_S", Car("Ann Smith")));
}

TEST(DriverIdentityTest, FileStemsAreStableSafeAndApart) {
  const std::string stems[] = {DriverFileStem("name:a/b"), DriverFileStem("name:a_b"),
                               DriverFileStem("name:A b"), DriverFileStem("name:../..\\x"),
                               DriverFileStem("account:7656")};
  EXPECT_EQ(stems[0], DriverFileStem("name:a/b"));
  // Five keys must give five stems, although "a/b", "a_b" and "A b" look alike once their
  // separators are replaced.
  EXPECT_EQ(std::set<std::string>(std::begin(stems), std::end(stems)).size(), 5u);
  for (const std::string& stem : stems) {
    // Limits stems to lower-case letters, digits and hyphens, so a key like "../..\\x" can put no
    // dot or slash into a file name.
    EXPECT_EQ(stem.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-"), std::string::npos)
        << stem;
  }
  EXPECT_EQ(stems[0].substr(0, 4), "a-b-");
  EXPECT_EQ(stems[4].substr(0, 5), "7656-");
}

// The newest session is added first, so a name taken by order of adding would end up as "OldName".
TEST(DriverBookTest, AnAccountSeenWithSeveralNamesIsOneDriverShownByHisLatest) {
  DriverBook book{DriverIdentity({})};
  Add(book, Dated(Classified(SessionKind::Race, {Player(Car("NewName"), "42"), Car("Bea")}),
                  "2026-05-01T20:00:00"));
  Add(book, Dated(Classified(SessionKind::Race, {Player(Car("OldName"), "42"), Car("bea ")}),
                  "2026-01-01T20:00:00"));
  // Same name, another account: another driver.
  Add(book, Dated(Classified(SessionKind::Race, {Player(Car("Bea"), "43")}), "2026-02-01"));
  book.Finish();
  ASSERT_EQ(book.drivers().size(), 3u);
  EXPECT_EQ(NameOfKey(book, "account:42"), "NewName");
  // The list of names follows the order first met, not the dates, so the newer name comes first
  // here.
  EXPECT_EQ(book.drivers()[0].names, (std::vector<std::string>{"NewName", "OldName"}));
  EXPECT_EQ(NameOfKey(book, "name:bea"), "Bea");
  // Drivers 1 and 2 are both shown as "Bea", one known by name and one by account 43, and need
  // separate pages.
  EXPECT_NE(book.drivers()[1].stem, book.drivers()[2].stem);
}

// Ann wins the 2025 race from grid 2 and is disqualified in third place from grid 1 in 2026. The
// qualifying session between them must add nothing to her totals.
TEST(DriverBookTest, TotalsCountRacesOnlyPerSeasonAndOverall) {
  DriverBook book{DriverIdentity({})};
  Session first = Dated(
      Classified(SessionKind::Race, {Grid(Best(Car("Ann"), 90'000), 2),
                                     Grid(Best(Car("Bob"), 89'000), 1), Dnf(Grid(Car("Cid"), 3))}),
      "2025-06-01");
  first.results[0].lapsLed = 7;
  // One incident with two names counts once for each of the two drivers.
  Incident contact;
  contact.driver = "Ann";
  contact.other = "Bob";
  first.incidents.push_back(contact);
  Add(book, first, "2025");
  Add(book, Dated(Classified(SessionKind::Qualifying, {Car("Cid"), Car("Ann")}), "2026-03-01"),
      "2026");
  Add(book,
      Dated(Classified(SessionKind::Race, {Car("Bob"), Car("Cid"), Dq(Grid(Car("Ann"), 1))}),
            "2026-03-01T20:00:00"),
      "2026");
  book.Finish();
  // Ann is the first result of the first session, which makes her driver 0; Bob is 1 and Cid 2.
  const uint32_t ann = 0;
  ASSERT_EQ(book.drivers()[ann].name, "Ann");
  const CareerTotals all = book.TotalsOf(ann);
  EXPECT_EQ(all.starts, 2);
  EXPECT_EQ(all.wins, 1);
  EXPECT_EQ(all.podiums, 1);  // not when disqualified
  // The pole comes from grid 1 in the 2026 race and survives the disqualification.
  EXPECT_EQ(all.poles, 1);
  EXPECT_EQ(all.fastestLaps, 0);
  EXPECT_EQ(all.lapsLed, 7);
  EXPECT_EQ(all.finishes, 1);
  EXPECT_EQ(all.retirements, 0);
  EXPECT_EQ(all.incidents, 1);
  // Places 1 and 3 sum to 4 over two starts; the grid places 2 and 1 sum to 3 over two races.
  EXPECT_EQ(all.AverageFinish(), 2.0);
  EXPECT_EQ(all.AverageGrid(), 1.5);
  EXPECT_EQ(book.TotalsOf(ann, std::string("2025")).wins, 1);
  EXPECT_EQ(book.TotalsOf(ann, std::string("2026")).wins, 0);
  EXPECT_EQ(book.SeasonsOf(ann), (std::vector<std::string>{"2025", "2026"}));
  EXPECT_EQ(book.TotalsOf(1).fastestLaps, 1);
  EXPECT_EQ(book.TotalsOf(2).retirements, 1);
  // Newest first, the qualifying session among them.
  const std::vector<uint32_t> newest = book.StartsNewestFirst(ann);
  // The race and the qualifying share a day, but the race's date has a time after it. The longer
  // text sorts later, so the race is the newest.
  ASSERT_EQ(newest.size(), 3u);
  EXPECT_EQ(book.starts()[newest[0]].session, 2u);
  EXPECT_EQ(book.starts()[newest[2]].session, 0u);
  EXPECT_EQ(ResultLink(book, book.starts()[newest[0]]), "page2.html#driver-3");
}

// Neither race result has a grid place, so the pole goes to Bob, who led qualifying, and not to
// Ann, who won the race. The sessions are undated: the order passed to GiveEventPoles is what
// counts.
TEST(DriverBookTest, ARaceWithoutAGridGivesThePoleToTheEventsQualifyingFirst) {
  DriverBook book{DriverIdentity({})};
  const uint32_t qualifying =
      Add(book, Classified(SessionKind::Qualifying, {Car("Bob"), Car("Ann")}));
  const uint32_t race = Add(book, Classified(SessionKind::Race, {Car("Ann"), Car("Bob")}));
  book.GiveEventPoles({qualifying, race});
  book.Finish();
  EXPECT_EQ(book.TotalsOf(0).poles, 1);  // Bob, met first
  EXPECT_EQ(book.TotalsOf(1).poles, 0);
}

TEST(DriverBookTest, RivalsAreWhoHeRacedMostWithHowOftenEachWasAhead) {
  DriverBook book{DriverIdentity({})};
  Add(book, Classified(SessionKind::Race, {Car("Bob"), Car("Ann"), Car("Cid")}));
  Add(book, Classified(SessionKind::Race, {Car("Ann"), Car("Bob")}));
  Add(book, Classified(SessionKind::Practice, {Car("Cid"), Car("Ann")}));
  book.Finish();
  // Bob shares two races with Ann and beats her in the first. Cid shares one and finishes behind;
  // the practice session where he was ahead of her is left out.
  const std::vector<Rival> rivals = book.RivalsOf(1, 5);  // Ann
  ASSERT_EQ(rivals.size(), 2u);
  EXPECT_EQ(book.drivers()[rivals[0].driver].name, "Bob");
  EXPECT_EQ(rivals[0].races, 2);
  EXPECT_EQ(rivals[0].ahead, 1);
  EXPECT_EQ(book.drivers()[rivals[1].driver].name, "Cid");
  EXPECT_EQ(rivals[1].races, 1);
  EXPECT_EQ(rivals[1].ahead, 0);
}

TEST(TrackRecordsTest, EachClassAndKindKeepsItsRecordAndWhoHeldItBefore) {
  DriverBook book{DriverIdentity({})};
  auto gt3 = [](DriverResult driver) {
    driver.carClass = "GT3";
    return driver;
  };
  // Added out of date order: the records follow the dates.
  Add(book, Dated(Classified(SessionKind::Race, {gt3(Best(Car("Cid"), 88'000))}), "2026-03-01"),
      "2026");
  // Bob's car has no class here, and its record is looked up below under the vehicle name "Clio".
  Add(book,
      Dated(Classified(SessionKind::Race,
                       {gt3(Best(Car("Ann"), 90'000)), Vehicle(Best(Car("Bob"), 95'000), "Clio")}),
            "2025-01-01"),
      "2025");
  Add(book,
      Dated(Classified(SessionKind::Race,
                       {gt3(Best(Car("Bob"), 89'000)), gt3(Best(Car("Ann"), 89'000))}),
            "2025-02-01"),
      "2025");
  // This lap of 80,000 ms is faster than all the others, so it would take the record if practice
  // counted.
  Add(book, Dated(Classified(SessionKind::Practice, {gt3(Best(Car("Ann"), 80'000))}), "2025-03-01"),
      "2025");
  Add(book,
      Dated(Classified(SessionKind::Qualifying, {gt3(Best(Car("Ann"), 87'000))}), "2025-03-01",
            "Spa"),
      "2025");
  book.Finish();
  const TrackRecords records = ComputeTrackRecords(book);
  // Finds a record by all four parts of its identity; a season of nullopt asks for the all-time
  // record. The pointer leads into `records`, which outlives its uses here.
  auto find = [&](std::optional<std::string> season, std::string track, std::string carClass,
                  RecordKind kind) -> const TrackRecord* {
    for (const TrackRecord& record : records.records) {
      if (record.season == season && record.track == track && record.carClass == carClass &&
          record.kind == kind)
        return &record;
    }
    return nullptr;
  };
  // Lists a record's holders in the order stored, each with his lap, so that one comparison checks
  // names, times and sequence.
  auto holders = [&](const TrackRecord* record) {
    std::vector<std::string> names;
    for (const uint32_t start : record->history) {
      names.push_back(book.drivers()[book.starts()[start].driver].name + " " +
                      std::to_string(*book.starts()[start].bestLapMs));
    }
    return names;
  };
  const TrackRecord* monza = find(std::nullopt, "Monza", "GT3", RecordKind::Race);
  ASSERT_NE(monza, nullptr);
  // Ann's equal lap after Bob's doesn't take it; practice laps count for none.
  EXPECT_EQ(holders(monza), (std::vector<std::string>{"Ann 90000", "Bob 89000", "Cid 88000"}));
  ASSERT_NE(find(std::nullopt, "Monza", "Clio", RecordKind::Race), nullptr);
  ASSERT_NE(find(std::nullopt, "Spa", "GT3", RecordKind::Qualifying), nullptr);
  const TrackRecord* monza2025 = find(std::string("2025"), "Monza", "GT3", RecordKind::Race);
  ASSERT_NE(monza2025, nullptr);
  // Cid's lap of 88,000 ms was driven in 2026, so the 2025 history ends with Bob.
  EXPECT_EQ(holders(monza2025), (std::vector<std::string>{"Ann 90000", "Bob 89000"}));
  EXPECT_EQ(records.records.front().season, std::nullopt);
  // A start that sets both an all-time and a season record is listed once, as Cid's lap is.
  EXPECT_EQ(records.setters.size(), 5u);  // Ann, Bob's Clio, Bob, Cid, Ann at Spa
}

// The laps of one race were once taken in classification order, so that the
// winner's slower lap stood as a record the faster laps behind him then broke.
TEST(TrackRecordsTest, SlowerLapsOfTheSameSessionNeverHeldTheRecord) {
  DriverBook book{DriverIdentity({})};
  // The winner has the slowest lap: 91,000, then 90,000 and 89,500 ms behind him. Just the last of
  // these may enter the history.
  Add(book, Dated(Classified(SessionKind::Race, {Best(Car("Ann"), 91'000), Best(Car("Bob"), 90'000),
                                                 Best(Car("Cid"), 89'500)}),
                  "2026-03-01"));
  // Dan's 89,000 ms also beats Cid's lap, but Eve's 88,000 ms in the same race keeps him out.
  Add(book,
      Dated(Classified(SessionKind::Race, {Best(Car("Dan"), 89'000), Best(Car("Eve"), 88'000)}),
            "2026-04-01"));
  book.Finish();
  const TrackRecords records = ComputeTrackRecords(book);
  ASSERT_EQ(records.records.size(), 2u);  // all-time and 2026
  for (const TrackRecord& record : records.records) {
    std::vector<std::string> holders;
    for (const uint32_t start : record.history) {
      holders.push_back(book.drivers()[book.starts()[start].driver].name);
    }
    // Both races fall in 2026, so the all-time and the season record have the same history.
    EXPECT_EQ(holders, (std::vector<std::string>{"Cid", "Eve"}));
  }
  std::vector<std::string> setters;
  for (const uint32_t start : records.setters) {
    setters.push_back(book.drivers()[book.starts()[start].driver].name);
  }
  EXPECT_EQ(setters, (std::vector<std::string>{"Cid", "Eve"}));
}

TEST(TrackRecordsTest, ALayoutInBracketsIsSplitFromTheTrack) {
  using Split = std::pair<std::string, std::optional<std::string>>;
  // The brackets and the space before them are dropped from both parts.
  EXPECT_EQ(SplitLayout("vallelunga (club_circuit)"), Split("vallelunga", "club_circuit"));
  EXPECT_EQ(SplitLayout("Monza"), Split("Monza", std::nullopt));
  // With nothing ahead of the bracket there is no track name to split off, so the text stays
  // whole.
  EXPECT_EQ(SplitLayout("(odd)"), Split("(odd)", std::nullopt));
}

}  // namespace
}  // namespace pitboard
