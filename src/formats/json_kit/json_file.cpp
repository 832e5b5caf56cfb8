/*
 * Does the work JSON readers share before and around their own keys. The sniffs search a file's
 * head as text without parsing it, IsWholeJson parses and keeps nothing, and StreamJsonFile
 * decodes, streams to the sinks and words a failure. Whatever takes raw bytes passes them through
 * JsonTextOf first; the view it returns may point into `storage`, which therefore has to live as
 * long as the view.
 */
#include "formats/json_kit/json_file.h"

#include <algorithm>

#include "formats/json_kit/json_text.h"

namespace pitboard {
namespace {

constexpr std::string_view BLANKS = " \t\r\n";
constexpr std::string_view TOO_DEEP = "Not a results file: its JSON nests too deep.";

// True when the first of `text` but blanks is a "{".
bool OpensObject(std::string_view text) {
  const std::size_t first = text.find_first_not_of(BLANKS);
  return first != std::string_view::npos && text[first] == '{';
}

// True when `key`, in quotes and followed by a colon, is in `text`.
bool HasKey(std::string_view text, std::string_view key) {
  std::string quoted(1, '"');
  quoted.append(key).push_back('"');
  // A match without a colon is a value, so the search goes on: in {"a": "laps", "laps": 1} the
  // second one counts.
  for (std::size_t at = text.find(quoted); at != std::string_view::npos;
       at = text.find(quoted, at + 1)) {
    const std::size_t next = text.find_first_not_of(BLANKS, at + quoted.size());
    if (next != std::string_view::npos && text[next] == ':') return true;
  }
  return false;
}

// "Not valid JSON: it breaks at line 3, column 17."
std::string MalformedProblem(std::string_view text, std::size_t at, std::size_t firstLine) {
  const std::string_view before = text.substr(0, at);
  const std::size_t lineStart = before.rfind('\n');
  const std::size_t line =
      firstLine + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
  // Columns count from 1, in bytes of the decoded text. With the error at offset 15 and the last
  // line break before it at 12, the column is 15 - 13 + 1 = 3.
  const std::size_t column = at - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
  return "Not valid JSON: it breaks at line " + std::to_string(line) + ", column " +
         std::to_string(column) + ".";
}

}  // namespace

bool IsJsonObjectHolding(std::string_view head, std::span<const std::string_view> texts) {
  std::string storage;
  const std::string_view text = JsonTextOf(head, Windows1252(), storage);
  return OpensObject(text) && std::any_of(texts.begin(), texts.end(), [&](std::string_view wanted) {
           return text.find(wanted) != text.npos;
         });
}

bool IsJsonObjectWithKey(std::string_view head, std::span<const std::string_view> keys) {
  std::string storage;
  const std::string_view text = JsonTextOf(head, Windows1252(), storage);
  return OpensObject(text) && std::any_of(keys.begin(), keys.end(),
                                          [&](std::string_view key) { return HasKey(text, key); });
}

bool IsJsonObjectFirstKey(std::string_view head, std::span<const std::string_view> keys) {
  std::string storage;
  const std::string_view text = JsonTextOf(head, Windows1252(), storage);
  if (!OpensObject(text)) return false;
  const std::size_t member = text.find_first_not_of(BLANKS, text.find('{') + 1);
  if (member == std::string_view::npos) return false;
  const std::string_view rest = text.substr(member);
  return std::any_of(keys.begin(), keys.end(), [&](std::string_view key) {
    // The size test keeps the closing quote within range: "laps" needs 6 characters with its
    // quotes. No colon is asked for, so a head cut right after the key still matches.
    return rest.size() > key.size() + 1 && rest[0] == '"' && rest.substr(1).starts_with(key) &&
           rest[key.size() + 1] == '"';
  });
}

bool IsWholeJson(std::string_view bytes) {
  std::string storage;
  // Without sinks the parse runs for its outcome alone.
  return StreamRecords(JsonTextOf(bytes, Windows1252(), storage), {}).outcome == JsonOutcome::Whole;
}

std::optional<std::string> JsonReadingProblem(const JsonReading& reading, std::string_view text,
                                              std::string_view endsEarly, std::size_t firstLine) {
  switch (reading.outcome) {
    case JsonOutcome::Whole:
      return std::nullopt;
    case JsonOutcome::Cut:
      return std::string(endsEarly);
    case JsonOutcome::TooDeep:
      return std::string(TOO_DEEP);
    case JsonOutcome::Malformed:
      return MalformedProblem(text, reading.errorAt, firstLine);
  }
  // Reached only by a value that none of the cases names.
  return std::nullopt;
}

std::optional<std::string> StreamJsonFile(std::string_view bytes, const CodePage& fallback,
                                          std::span<RecordSink* const> sinks,
                                          std::string_view endsEarly, std::size_t firstLine) {
  std::string storage;
  const std::string_view text = JsonTextOf(bytes, fallback, storage);
  // The error's offset counts in the decoded text, so that is passed on and not `bytes`; in a
  // UTF-16 file the two differ.
  return JsonReadingProblem(StreamRecords(text, sinks), text, endsEarly, firstLine);
}

}  // namespace pitboard
