/*
 * Checks the order of the qualifying, race and best-lap tables in two ways. Tables of cases fill a
 * SlotTable, sort it by a key function and compare the slotIds that come out. A random test then
 * holds the functions that take two records against the same rules written out on the texts.
 */
#include "report/sort_rules.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "report/exchange_sort.h"
#include "support/test_support.h"
#include "timing/compare_times.h"

namespace pitboard {
namespace {

// One driver of a case. The time goes into whichever record field the test names, and laps stay 0
// where the order doesn't depend on them.
struct Entry {
  int32_t slotId;
  std::string_view time;
  int32_t laps = 0;
};

struct Case {
  std::string_view name;
  std::vector<Entry> entries;   // in table order before the sort
  std::vector<int32_t> sorted;  // slotIds after it
};

// Joins the case's name and its entries for the failure message, as in "one driver [6 -- 0]".
std::string Describe(const Case& c) {
  std::string text(c.name);
  for (const Entry& e : c.entries) {
    text += " [" + std::to_string(e.slotId) + " " + std::string(e.time) + " " +
            std::to_string(e.laps) + "]";
  }
  return text;
}

// Sorts the entries by `keyOf`, the time stored in the field `time`.
template <std::size_t N, typename KeyOf>
void ExpectSorted(const Case& c, char (SlotRecord::*time)[N], KeyOf keyOf) {
  SlotTable table{};
  // Entries are added in the order written, which the cases about level records rely on.
  for (const Entry& e : c.entries) {
    SlotRecord& record = AddDriver(table, e.slotId);
    StoreText(record.*time, e.time);
    record.lapsCompleted = e.laps;
  }
  ExchangeSort(table, keyOf);
  // Comparing the whole sequence also catches a wrong order among level records.
  EXPECT_EQ(SlotIds(table), c.sorted) << Describe(c);
}

// A trailing newline must not affect the rank, so 2 and 5 are level at 1:30.000 and slotId
// decides. In the long shape 1:00:00.000 is 3,600,000 ms, one more than 59:59.999, so slot 2
// leads.
TEST(SortRulesTest, QualifyingOrder) {
  const Case cases[] = {
      {"shortest first", {{3, "1:31.000\n"}, {1, "1:30.500\n"}, {2, "1:30.900\n"}}, {1, 2, 3}},
      {"level by slotId", {{5, "1:30.000"}, {2, "1:30.000\n"}, {9, "1:29.000"}}, {9, 2, 5}},
      {"no time last, by slotId",
       {{4, "--"}, {1, "--"}, {7, "2:00.000"}, {3, "1:59.000"}},
       {3, 7, 1, 4}},
      {"long shape", {{1, "1:00:00.000"}, {2, "59:59.999"}}, {2, 1}},
      {"one driver", {{6, "--"}}, {6}},
  };
  for (const Case& c : cases) ExpectSorted(c, &SlotRecord::qualTime, QualifyingKey);
}

// Level drivers must keep their entry order here: three DNF rows stay 5, 2, 9, where slotId would
// give 2, 5, 9. Laps outrank disqualification, so a "DQ" with 10 laps stands ahead of a time with
// 9.
TEST(SortRulesTest, RaceClassification) {
  const Case cases[] = {
      {"more laps first", {{1, "20:00.000", 9}, {2, "21:00.000", 10}}, {2, 1}},
      {"equal laps by race time",
       {{1, "21:00.000\n", 10}, {2, "20:59.999\n", 10}, {3, "1:00:00.000", 10}},
       {2, 1, 3}},
      {"DNF ahead of times", {{1, "20:00.000", 10}, {2, "DNF", 10}}, {2, 1}},
      {"disqualified after the rest, by slotId",
       {{7, "DQ", 10}, {3, "DQ", 10}, {5, "25:00.000", 10}, {4, "DNF", 10}},
       {4, 5, 3, 7}},
      {"DQ anywhere in the text", {{2, "1DQ", 10}, {6, "x", 10}, {1, "DQ\n", 10}}, {6, 1, 2}},
      {"disqualified with more laps ahead", {{1, "20:00.000", 9}, {2, "DQ", 10}}, {2, 1}},
      {"disqualified by laps then slotId",
       {{1, "DQ", 8}, {9, "DQ", 9}, {4, "DQ", 9}, {2, "20:00.000", 8}},
       {4, 9, 2, 1}},
      {"level keeps the previous order",
       {{5, "DNF", 10}, {2, "DNF", 10}, {9, "DNF", 10}},
       {5, 2, 9}},
      {"level times keep the previous order", {{3, "20:00.000", 3}, {1, "20:00.000\n", 3}}, {3, 1}},
      {"negative laps behind zero", {{1, "DNF", -1}, {2, "DNF", 0}}, {2, 1}},
  };
  for (const Case& c : cases) ExpectSorted(c, &SlotRecord::raceTime, RaceKey);
}

// Slot 4 is one millisecond faster than the two level laps, which slotId then puts as 2, 5.
TEST(SortRulesTest, FastestLapOrder) {
  const Case cases[] = {
      {"shortest first", {{3, "1:31.000"}, {1, "1:30.500"}}, {1, 3}},
      {"level by slotId", {{5, "1:30.000"}, {2, "1:30.000"}, {4, "1:29.999"}}, {4, 2, 5}},
      {"no lap last, by slotId", {{8, "--"}, {2, "--"}, {5, "1:40.000"}}, {5, 2, 8}},
  };
  for (const Case& c : cases) ExpectSorted(c, &SlotRecord::bestLap, FastestLapKey);
}

// The rules as written on the texts, with CompareTimes: the keys must order
// every pair of records as these do.
bool TextAheadByTime(std::string_view time, std::string_view previousTime, int32_t slotId,
                     int32_t previousSlotId) {
  // Rank 1 means the first time is the better one, rank 0 that the two are level.
  const int rank = CompareTimes(time, previousTime);
  return rank == 1 || (rank == 0 && slotId < previousSlotId);
}

bool TextAheadInRace(const SlotRecord& record, const SlotRecord& previous) {
  if (record.lapsCompleted != previous.lapsCompleted) {
    return record.lapsCompleted > previous.lapsCompleted;
  }
  if (IsDisqualified(previous)) {
    return !IsDisqualified(record) || record.slotId < previous.slotId;
  }
  return CompareTimes(FieldText(record.raceTime), FieldText(previous.raceTime)) == 1;
}

TEST(SortRulesTest, KeysOrderRandomRecordsAsTheTextRulesDo) {
  // The fixed seed makes each run draw the same pairs, so a failure can be repeated.
  std::mt19937 random(2004u);
  const std::vector<std::string> times = {
      "1:48.123", " 1:48.123", "1:48.123\n", "1:48.124", "0:01:48.123", "DNF", "DQ", "--",
      "xDQ", "1:--.5", "", "59.1", "1:23", "7:42:11.123\n", "99999999999:00.000", "1:2:3:4.5"};
  const auto pick = [&] { return times[random() % times.size()]; };
  for (int i = 0; i < 20000; ++i) {
    SlotRecord a{};
    SlotRecord b{};
    for (SlotRecord* r : {&a, &b}) {
      // Small ranges make equal slotIds and equal laps frequent, which exercises the tie branches.
      r->slotId = static_cast<int32_t>(random() % 4);
      // The cast comes before the subtraction, so the draws 0, 1, 2 become -1, 0, 1 rather than
      // wrapping around as unsigned.
      r->lapsCompleted = static_cast<int32_t>(random() % 3) - 1;
      StoreText(r->qualTime, pick());
      StoreText(r->raceTime, pick());
      StoreText(r->bestLap, pick());
    }
    const std::string pair = std::string(FieldText(a.raceTime)) + "|" + std::string(FieldText(b.raceTime));
    EXPECT_EQ(AheadInRace(a, b), TextAheadInRace(a, b)) << pair;
    EXPECT_EQ(AheadInQualifying(a, b),
              TextAheadByTime(FieldText(a.qualTime), FieldText(b.qualTime), a.slotId, b.slotId));
    EXPECT_EQ(AheadOnFastestLap(a, b),
              TextAheadByTime(FieldText(a.bestLap), FieldText(b.bestLap), a.slotId, b.slotId));
  }
}

}  // namespace
}  // namespace pitboard
