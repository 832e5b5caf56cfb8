#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <string_view>

namespace pitboard {

// Reads a JSON document in one pass without building it whole: only the values
// a reader asks for (a lap, a car's result line) are built, one at a time, and
// handed over. So memory follows what is kept of a file, not the file's tree.

// A path from the document's root to a value: object keys, and ANY_ELEMENT for
// each element of an array.
inline constexpr std::string_view ANY_ELEMENT = "[]";
using RecordPath = std::span<const std::string_view>;

// Deeper nesting than this is no results file; it ends the reading.
inline constexpr std::size_t MAX_JSON_DEPTH = 64;

// Takes the values at its paths.
class RecordSink {
 public:
  virtual ~RecordSink() = default;

  // The paths of the values it takes. No path may lead into another's value.
  virtual std::span<const RecordPath> Paths() const = 0;
  // A key of the root object, each time it occurs.
  virtual void RootKey(std::string_view key) = 0;
  // The value at Paths()[path]. `elements` holds, for each ANY_ELEMENT of the
  // path, the index of the element it went through. Where an object repeats a
  // key, each value is handed over in turn (within a value, the last holds).
  virtual void Take(std::size_t path, std::span<const std::size_t> elements,
                    nlohmann::json value) = 0;
};

enum class JsonOutcome {
  Whole,      // one complete JSON value, and nothing after it but blanks
  Cut,        // valid up to where the text ends too early: still being written
  Malformed,  // not JSON
  TooDeep,    // nested deeper than MAX_JSON_DEPTH
};

struct JsonReading {
  JsonOutcome outcome = JsonOutcome::Whole;
  std::size_t errorAt = 0;  // Malformed: the byte offset in the text where it breaks
};

// Reads `text` (UTF-8), giving each sink the values at its paths as they
// close. On any outcome but Whole the sinks hold what came before the fault.
JsonReading StreamRecords(std::string_view text, std::span<RecordSink* const> sinks);

}  // namespace pitboard
