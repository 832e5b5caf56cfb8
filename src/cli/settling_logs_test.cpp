/*
 * Checks the waiting times of logs with made-up clock values, so no test sleeps. The cases cover a
 * log that keeps growing, one found unfinished and one found locked.
 */
#include "cli/settling_logs.h"

#include <gtest/gtest.h>

namespace pitboard {
namespace {

TEST(SettlingLogsTest, ChecksALogOnceItHasBeenStillForTheQuietTime) {
  SettlingLogs logs;
  EXPECT_FALSE(logs.TimeToNextCheck(0));
  logs.Notice(L"a.txt", 1000);
  logs.Notice(L"a.txt", 1300);  // still growing: the wait starts again
  EXPECT_EQ(logs.TimeToNextCheck(1300), QUIET_MS);
  // The first notice alone would be due at 1500; the second moved the check to 1800, so 1799 is
  // still too early.
  EXPECT_TRUE(logs.TakeDue(1300 + QUIET_MS - 1).empty());
  const std::vector<SettlingLogs::Due> due = logs.TakeDue(1300 + QUIET_MS);
  ASSERT_EQ(due.size(), 1u);
  EXPECT_EQ(due[0].path, L"a.txt");
  EXPECT_EQ(due[0].lastChangeMs, 1300);
  EXPECT_FALSE(logs.TimeToNextCheck(2000)) << "a due log is taken out";
}

TEST(SettlingLogsTest, AnUnfinishedLogWaitsForTheGiveUpTimeUnlessItChanges) {
  SettlingLogs logs;
  logs.Notice(L"a.txt", 0);
  logs.Notice(L"b.txt", 200);
  const std::vector<SettlingLogs::Due> due = logs.TakeDue(QUIET_MS);
  ASSERT_EQ(due.size(), 1u);
  logs.WaitForRest(due[0]);
  // b.txt changed at 200 and is due at 700, 200 ms from now; a.txt now waits until 5000.
  EXPECT_EQ(logs.TimeToNextCheck(QUIET_MS), 200) << "b.txt is due first";
  ASSERT_EQ(logs.TakeDue(200 + QUIET_MS).size(), 1u);
  EXPECT_EQ(logs.TimeToNextCheck(1000), GIVE_UP_MS - 1000);
  EXPECT_EQ(logs.TakeDue(GIVE_UP_MS).size(), 1u);

  logs.Notice(L"d.txt", 0);
  logs.TryAgain(logs.TakeDue(QUIET_MS)[0], 2000);  // locked: again soon, its change kept
  EXPECT_EQ(logs.TimeToNextCheck(2000), QUIET_MS);
  EXPECT_EQ(logs.TakeDue(2000 + QUIET_MS)[0].lastChangeMs, 0);

  logs.Notice(L"c.txt", 0);
  logs.WaitForRest(logs.TakeDue(QUIET_MS)[0]);
  logs.Notice(L"c.txt", 3000);  // it grew after all: the quiet time again
  // The new change replaces the check at 5000 with one at 3500.
  EXPECT_EQ(logs.TimeToNextCheck(3000), QUIET_MS);
}

}  // namespace
}  // namespace pitboard
