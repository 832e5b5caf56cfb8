#include "model/lap_line.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace pitboard {
namespace {

// What the reader makes of a lap line: "key" for a line to be read for its keys,
// "-" for a plain lap line without all its fields, else "index|time".
using Cut = std::string;

// The line in a buffer followed by `after`, as LineReader leaves a line.
Cut CutOf(const std::string& line, const std::string& after = std::string(32, ',')) {
  const std::string buffer = line + after;
  std::optional<LapFields> fields;
  if (!CutPlainLapLine(std::string_view(buffer.data(), line.size()), fields)) return "key";
  if (!fields) return "-";
  return std::string(fields->index) + "|" + std::string(fields->time);
}

// The same cut the plain way: strtok at ",", "," and ")" after "Lap=(".
Cut ExpectedCut(const std::string& line) {
  const std::string start = "Lap=(";
  if (line.compare(0, start.size(), start) != 0) return "key";
  std::string rest = line.substr(start.size());
  if (rest.find_first_of("=[") != std::string::npos) return "key";
  std::string fields[3];
  const char separators[] = {',', ',', ')'};
  for (int i = 0; i < 3; ++i) {
    const std::size_t first = rest.find_first_not_of(separators[i]);
    if (first == std::string::npos) return "-";
    const std::size_t last = rest.find(separators[i], first);
    fields[i] = rest.substr(first, last == std::string::npos ? std::string::npos : last - first);
    rest = last == std::string::npos ? "" : rest.substr(last + 1);
  }
  return fields[0] + "|" + fields[2];
}

TEST(LapLineTest, CutsAsStrtokCutsAndLeavesKeyLinesAlone) {
  const std::string wide = "Lap=(12, 1234567.125, 1:49.499)" + std::string(20, ' ') + "\n";
  const std::pair<std::string, Cut> cases[] = {
      {"Lap=(1, 117.682, 1:49.499)\n", "1| 1:49.499"},
      {"Lap=(0, -1.000, 1:57.682)", "0| 1:57.682"},
      {"Lap=(,,3,,x,)))9:99.999)\n", "3|9:99.999"},  // runs of separators skipped
      {"Lap=(3, 4, 1:50.000\n", "3| 1:50.000\n"},    // no ")": the time runs to the end
      {"Lap=(3, 4)\n", "-"},                         // no time
      {"Lap=(3, 4, )\n", "3| "},                     // a blank is a time
      {"Lap=(\n", "-"},                              // ... but a line end is one field
      {"Lap=(", "-"},
      {"Lap=(1, 2, 1:49.499) Laps=3\n", "key"},  // another key after the lap
      {"Lap=(1, 2, [1:49.499])\n", "key"},
      {"Laps=(1, 2, 3)\n", "key"},
      {"lap=(1, 2, 3)\n", "key"},
      {wide, "12| 1:49.499"},  // past one block of bytes
      {wide + "=", "key"},
  };
  for (const auto& [line, cut] : cases) {
    EXPECT_EQ(CutOf(line), cut) << line;
    EXPECT_EQ(ExpectedCut(line), cut) << line;
  }
}

TEST(LapLineTest, BytesPastTheLineAreNeverTakenAsItsOwn) {
  // Lines of every length around one block, of the bytes that matter, with
  // separators and key marks just past their end.
  std::mt19937 random(20261215);
  const std::string alphabet = ",,,)))==[  19:.\n";
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  for (int round = 0; round < 20000; ++round) {
    std::string line = "Lap=(";
    const std::size_t length = round % 45;
    for (std::size_t i = 0; i < length; ++i) line += alphabet[pick(random)];
    std::string after;
    for (int i = 0; i < 32; ++i) after += alphabet[pick(random)];
    ASSERT_EQ(CutOf(line, after), ExpectedCut(line)) << '"' << line << '"';
  }
}

}  // namespace
}  // namespace pitboard
