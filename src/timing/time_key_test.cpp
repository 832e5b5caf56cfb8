/*
 * Holds the time keys to the comparison they stand in for: CompareTimeKeys over two MakeTimeKey
 * results must equal CompareTimes on the same two texts. A fixed list of odd texts is tried in
 * every pairing, then random pairs mix free texts with near-regular times.
 */
#include "timing/time_key.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "timing/compare_times.h"

namespace pitboard {
namespace {

void ExpectSameRank(const std::string& a, const std::string& b) {
  EXPECT_EQ(CompareTimeKeys(MakeTimeKey(a), MakeTimeKey(b)), CompareTimes(a, b))
      << '"' << a << "\" vs \"" << b << '"';
}

// Times of the shapes a log writes, and the odd ones a log can hold.
const std::vector<std::string> ODD_TIMES = {
    "1:23.456", "1:23.456\n", " 1:23.456", "0:45:10.100", "45:10.100", "1:23.5", "1:23.05",
    "1:23.4", "1:23.40", "59.123", "1:23", "1:02:03", "1:", "", "DNF", "DQ", "--", "x DNF x",
    "1:--.000", "DNF DQ", "--DNF", "1:00:00.000", "99999999999:00.000", "9999999999:00.000",
    "999999999:00.000", "1:23.4.5", "1:23.4:5", "1:2:3:4.5", "1.5:3", "-1:23.456", "+1:23.456",
    "1:-3.000", "1::23.456", ":1:23.456", "1:23.", "1:23..5", "1:23.456 ", "1\t:23.456",
    "0:00.000", "0:00.001", "1:23.456\r", "12:34:56:78.9", "1:2.3", " 1:48.123", "  12:48.123\n", "123:48.123", "1:4.123", "1:48.12", "1:48.1234", "a:48.123",
    "1:48:123", "1.48.123", "1:4a.123", "1:48.12a", "\n1:48.123",
};

TEST(TimeKeyTest, RanksOddTimesAsCompareTimesDoes) {
  // The pairs come in both orders and include each text with itself, so signs and ties are both
  // checked.
  for (const std::string& a : ODD_TIMES) {
    for (const std::string& b : ODD_TIMES) ExpectSameRank(a, b);
  }
}

// Random texts over the bytes that times, markers and separators are made of,
// most of them close to the shapes a log writes.
TEST(TimeKeyTest, RanksRandomTimesAsCompareTimesDoes) {
  // A fixed seed repeats the same sequence, so a failing pair comes back on the next run.
  std::mt19937 random(20070123u);
  const std::string alphabet = "0123456789:.:.0123456789 -DNFQ\n+x";
  const auto text = [&] {
    std::string t;
    const int length = static_cast<int>(random() % 14);
    for (int i = 0; i < length; ++i) t += alphabet[random() % alphabet.size()];
    return t;
  };
  const auto time = [&] {
    // std::to_string adds no leading zeros, so "5:7.42" misses ReadLapTimeShape and takes the
    // general path, while "5:17.420" takes the inline one.
    std::string t = std::to_string(random() % 120) + ":" + std::to_string(random() % 70) + "." +
                    std::to_string(random() % 1000);
    if (random() % 4 == 0) t = std::to_string(random() % 12) + ":" + t;
    if (random() % 4 == 0) t = " " + t;
    if (random() % 4 == 0) t += "\n";
    return t;
  };
  for (int i = 0; i < 40000; ++i) {
    // Shape 0 makes a free text of the first, shape 2 of the second, and shape 1 of neither.
    const int shape = static_cast<int>(random() % 3);
    const std::string a = shape == 0 ? text() : time();
    const std::string b = shape == 2 ? text() : time();
    ExpectSameRank(a, b);
    ExpectSameRank(b, a);
  }
}

}  // namespace
}  // namespace pitboard
