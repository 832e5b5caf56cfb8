/*
 * Checks the JSON text made from results logs, which go through the real reader and grouping
 * first. Only the first test compares the text byte for byte, so it alone notices a change in
 * field order or line breaks; the others parse the text back and look at values.
 */
#include "json/events_json.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "formats/results_file.h"
#include "session/events.h"

namespace pitboard {
namespace {

using nlohmann::json;

// A file that can't be opened reads as an empty string. Binary mode keeps line ends as stored,
// which the byte comparison needs on Windows.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<Event> EventsOf(const std::string& bytes, const std::string& file) {
  ResultsFile log = ReadResultsBytes(bytes, file, Windows1252());
  return GroupEvents(std::move(log.sessions));
}

// A small document checked by hand: two races of one file, one with a
// repeated section and a negative race time, no lap lines.
TEST(JsonDocumentTest, MatchesTheCheckedDocument) {
  const std::string source = std::string(PITBOARD_SOURCE_DIR);
  const std::string log = ReadFile(source + "/examples/raceroom_two_sessions.txt");
  const std::string expected = ReadFile(source + "/src/json/testdata/raceroom_two_sessions.json");
  // Stops at a missing expected file instead of reporting the whole document as a difference.
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(EventsJson(EventsOf(log, "raceroom_two_sessions.txt")), expected);
}

// The log counts laps from 0, so its `Lap=(1,...)` is lap 2 in the document, and lap 1 is present
// with a null time. 1:30.000 is 90000 ms and 0:03:05.000 is 185000 ms; lap 2 ends at the race
// time, so lap 1 ended at 185000 - 90000 = 95000.
TEST(JsonDocumentTest, UnknownValuesAreNullAndLapsNumberedFromOne) {
  const std::vector<Event> events = EventsOf(
      "[Slot004]\nDriver=Solo\nLaps=2\nLap=(1,10.0,1:30.000)\nRaceTime=0:03:05.000\n", "solo.txt");
  const json document = json::parse(EventsJson(events));
  const json& event = document.at("events").at(0);
  EXPECT_TRUE(event.at("game").is_null());
  EXPECT_TRUE(event.at("track").is_null());
  EXPECT_TRUE(event.at("date").is_null());
  const json& session = event.at("sessions").at(0);
  EXPECT_EQ(session.at("kind"), "race");
  EXPECT_EQ(session.at("number"), 1);
  EXPECT_EQ(session.at("file"), "solo.txt");
  const json& result = session.at("results").at(0);
  EXPECT_EQ(result.at("position"), 1);
  EXPECT_EQ(result.at("slot"), 4);
  EXPECT_EQ(result.at("status"), "finished");
  EXPECT_TRUE(result.at("player").is_null());
  EXPECT_TRUE(result.at("reason").is_null());
  EXPECT_EQ(result.at("raceTimeMs"), 185000);
  EXPECT_TRUE(result.at("gapMs").is_null());
  EXPECT_EQ(result.at("bestLapMs"), 90000);
  EXPECT_EQ(result.at("bestLapNumber"), 2);
  const json& laps = result.at("lapTimes");
  // Must stop the test on failure, since indexing a const array past its end is undefined.
  ASSERT_EQ(laps.size(), 2u);
  EXPECT_EQ(laps[0].at("lap"), 1);
  EXPECT_TRUE(laps[0].at("ms").is_null());
  // Lap 1 has no time, yet ended one lap time before the race time.
  EXPECT_EQ(laps[0].at("crossingMs"), 95000);
  EXPECT_EQ(laps[1].at("lap"), 2);
  EXPECT_EQ(laps[1].at("ms"), 90000);
}

TEST(JsonDocumentTest, DatesAreIsoWhereTheyRead) {
  const std::vector<Event> readable =
      EventsOf("TimeString=2010/09/20 22:37:09\n[Slot0]\nDriver=A\nRaceTime=DQ\n", "a.txt");
  const json document = json::parse(EventsJson(readable));
  EXPECT_EQ(document["events"][0]["date"], "2010-09-20");
  // The event keeps only the day, while its session also keeps the time of day.
  EXPECT_EQ(document["events"][0]["sessions"][0]["date"], "2010-09-20T22:37:09");
  const std::vector<Event> unreadable =
      EventsOf("TimeString=Sunday night\n[Slot0]\nDriver=A\nRaceTime=DQ\n", "a.txt");
  EXPECT_EQ(json::parse(EventsJson(unreadable))["events"][0]["date"], "Sunday night");
}

TEST(JsonDocumentTest, BytesThatAreNotUtf8BecomeReplacementCharacters) {
  // Log texts are decoded; a file name on Linux may still hold any byte.
  const std::vector<Event> events =
      EventsOf("[Slot0]\nDriver=\"Quoted\" \\ <name>\nRaceTime=DQ\n", "caf\xE9.txt");
  const std::string text = EventsJson(events);
  const json document = json::parse(text);
  // E9 opens a three-byte UTF-8 sequence that the dot breaks off, so that one byte becomes U+FFFD,
  // written EF BF BD.
  EXPECT_EQ(document["events"][0]["sessions"][0]["file"], "caf\xEF\xBF\xBD.txt");
  // Quotes and a backslash rule out the writer's direct path, so this name is escaped by the
  // library.
  EXPECT_EQ(document["events"][0]["sessions"][0]["results"][0]["name"], "\"Quoted\" \\ <name>");
}

TEST(JsonDocumentTest, AnEmptyListOfEventsIsADocumentToo) {
  // Compared as parsed values because the writer puts line breaks inside even an empty list.
  EXPECT_EQ(json::parse(EventsJson({})), json::parse(R"({"events":[]})"));
}

}  // namespace
}  // namespace pitboard
