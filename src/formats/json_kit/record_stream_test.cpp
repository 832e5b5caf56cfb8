/*
 * Checks StreamRecords through a sink that writes each value it takes as one line of text, so a
 * single comparison covers order, path number, element indexes and content. The tests look in turn
 * at what is delivered, at how a text cut short is told from a broken one, and at where an error
 * is reported. The sink only appends, so each reading gets a fresh one.
 */
#include "formats/json_kit/record_stream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pitboard {
namespace {

constexpr std::string_view TYPE[] = {"type"};
constexpr std::string_view LAP[] = {"session", "laps", ANY_ELEMENT};
constexpr std::string_view PLAYER[] = {"sessions", ANY_ELEMENT, "players", ANY_ELEMENT};
// The order here gives the path numbers in the expected lines: 0 for TYPE, 1 for LAP, 2 for
// PLAYER. A RecordPath is a span that owns no keys, so the arrays must outlive it.
constexpr RecordPath PATHS[] = {TYPE, LAP, PLAYER};

// Writes down what it is given: "path [elements] value".
class Recorder final : public RecordSink {
 public:
  std::span<const RecordPath> Paths() const override { return PATHS; }
  void RootKey(std::string_view key) override { rootKeys.emplace_back(key); }
  void Take(std::size_t path, std::span<const std::size_t> elements,
            nlohmann::json value) override {
    std::string line = std::to_string(path) + " [";
    // Each index is followed by a comma, so elements 1 and 0 read "[1,0,]" and a path through no
    // array reads "[]".
    for (const std::size_t element : elements) line += std::to_string(element) + ",";
    taken.push_back(line + "] " + value.dump());
  }

  std::vector<std::string> rootKeys;
  std::vector<std::string> taken;
};

JsonReading Read(std::string_view text, Recorder& recorder) {
  RecordSink* const sinks[] = {&recorder};
  return StreamRecords(text, sinks);
}

TEST(RecordStreamTest, GivesTheValuesAtItsPathsAndNothingElse) {
  Recorder recorder;
  // The root's "laps" and the "type" within "deep" end like a path but don't match it from the
  // root, so neither is taken. The empty first "players" delivers nothing, yet its session still
  // counts, which makes the player's indexes 1 and 0.
  const JsonReading reading = Read(
      R"({"type": "Q", "session": {"laps": [{"t": 1, "t": 2}, 7], "other": [{"t": 3}]},
          "laps": [{"t": 4}], "sessions": [{"players": []}, {"players": [{"n": ["a"]}]}],
          "type": "R", "deep": {"type": "X"}})",
      recorder);
  EXPECT_EQ(reading.outcome, JsonOutcome::Whole);
  const std::vector<std::string> taken = {
      "0 [] \"Q\"", "1 [0,] {\"t\":2}", "1 [1,] 7", "2 [1,0,] {\"n\":[\"a\"]}", "0 [] \"R\"",
  };
  EXPECT_EQ(recorder.taken, taken);
  const std::vector<std::string> rootKeys = {"type", "session", "laps", "sessions", "type", "deep"};
  EXPECT_EQ(recorder.rootKeys, rootKeys);
}

TEST(RecordStreamTest, EveryCutOfAWholeDocumentIsCutNotMalformed) {
  const std::string whole =
      R"({"type": "R", "session": {"laps": [{"t": 12.5e1, "ok": true, "no": null}]},
          "n": "\u00e9\"", "x": false})";
  // Starts with the empty text and ends one byte short of the whole, so the cuts also fall inside
  // a number, a literal and an escape.
  for (std::size_t size = 0; size < whole.size(); ++size) {
    Recorder recorder;
    EXPECT_EQ(Read(whole.substr(0, size), recorder).outcome, JsonOutcome::Cut)
        << whole.substr(0, size);
  }
  Recorder recorder;
  EXPECT_EQ(Read(whole + " \r\n", recorder).outcome, JsonOutcome::Whole);
}

TEST(RecordStreamTest, TellsWhereTextIsNoJson) {
  struct Case {
    std::string text;
    JsonOutcome outcome;
    std::size_t errorAt;
  };
  // Offsets count from 0 and name the offending byte: in the first text the "x" is byte 6. Depth
  // counts levels outside and within a record together: in the last text four are open before the
  // run of "[", so its 61st bracket is one too many.
  const Case cases[] = {
      {R"({"a": x})", JsonOutcome::Malformed, 6},
      {R"({"a": 1}})", JsonOutcome::Malformed, 8},
      {R"({"a": 1} {"b": 2})", JsonOutcome::Malformed, 9},
      {"{\"a\": \"\x01\"}", JsonOutcome::Malformed, 7},
      {std::string(MAX_JSON_DEPTH, '[') + std::string(MAX_JSON_DEPTH, ']'), JsonOutcome::Whole, 0},
      {std::string(MAX_JSON_DEPTH + 1, '['), JsonOutcome::TooDeep, 0},
      {R"({"sessions": [{"players": [)" + std::string(MAX_JSON_DEPTH, '['), JsonOutcome::TooDeep,
       0},
  };
  for (const Case& c : cases) {
    Recorder recorder;
    const JsonReading reading = Read(c.text, recorder);
    EXPECT_EQ(reading.outcome, c.outcome) << c.text;
    EXPECT_EQ(reading.errorAt, c.errorAt) << c.text;
  }
}

}  // namespace
}  // namespace pitboard
