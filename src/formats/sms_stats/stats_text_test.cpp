#include "formats/sms_stats/stats_text.h"

#include <gtest/gtest.h>

namespace pitboard {
namespace {

TEST(StatsTextTest, OnlyWholeLinesStartingWithSlashesAreDropped) {
  struct Case {
    std::string bytes;
    std::string json;
    std::size_t firstLine;
  };
  const Case cases[] = {
      {"// Persistent data\n// Automatically maintained\n\n{}", "\n{}", 3},
      {"// a\r\n// b\r\n{\"a\" : 1}\r\n", "{\"a\" : 1}\r\n", 3},
      {"\xEF\xBB\xBF// a\n{}", "{}", 2},
      // Names hold "//": inside a line they stay.
      {"// a\n{\"name\" : \"//x// y\",\n  \"server\" : \"a//b\"}",
       "{\"name\" : \"//x// y\",\n  \"server\" : \"a//b\"}", 2},
      // A comment line further down is emptied; one after blanks is no comment line.
      {"{\n// later\r\n\"a\" : 1}\n//", "{\n\n\"a\" : 1}\n", 1},
      {"{\n  // indented\n}", "{\n  // indented\n}", 1},
      {"// only a comment", "", 2},
      {"", "", 1},
  };
  for (const Case& c : cases) {
    std::string storage;
    const StatsJson json = StatsJsonOf(c.bytes, storage);
    EXPECT_EQ(json.text, c.json) << c.bytes;
    EXPECT_EQ(json.firstLine, c.firstLine) << c.bytes;
  }
}

}  // namespace
}  // namespace pitboard
