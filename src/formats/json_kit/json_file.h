#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "formats/json_kit/record_stream.h"
#include "text/code_page.h"

namespace pitboard {

// What every JSON reader does the same way around its own keys: the sniff of a
// file's first bytes, the whole-file check and the words for a reading that failed.

// True when `head`, the first bytes of a file, open a JSON object and hold one
// of `texts` anywhere. The head is read as JsonTextOf reads the file (UTF-16 too).
bool IsJsonObjectHolding(std::string_view head, std::span<const std::string_view> texts);

// True when `head` opens a JSON object and holds one of `keys` as a key: in
// quotes and followed by a colon.
bool IsJsonObjectWithKey(std::string_view head, std::span<const std::string_view> keys);

// True when the first key of the object `head` opens is one of `keys`.
bool IsJsonObjectFirstKey(std::string_view head, std::span<const std::string_view> keys);

// True when `bytes`, read as JsonTextOf reads them, are one whole JSON value:
// the check that a file is written completely.
bool IsWholeJson(std::string_view bytes);

// What a reader tells the user of a reading of `text` that is not Whole, or
// nothing when it is. `endsEarly` is its words for a file cut off (who may
// still be writing it). A malformed text's line numbers start at `firstLine`:
// "Not valid JSON: it breaks at line 3, column 17."
std::optional<std::string> JsonReadingProblem(const JsonReading& reading, std::string_view text,
                                              std::string_view endsEarly,
                                              std::size_t firstLine = 1);

// Reads the file `bytes` as JsonTextOf reads them (texts that aren't UTF-8 by
// `fallback`), handing `sinks` their records: JsonReadingProblem's words when
// the reading is not Whole, else nothing.
std::optional<std::string> StreamJsonFile(std::string_view bytes, const CodePage& fallback,
                                          std::span<RecordSink* const> sinks,
                                          std::string_view endsEarly, std::size_t firstLine = 1);

}  // namespace pitboard
