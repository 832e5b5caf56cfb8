#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace pitboard {

// Values of the session reader, read whole: blanks (spaces, tabs, CR, LF) around
// a value are ignored, anything else that doesn't belong makes it unreadable
// (nullopt). None of them reads a sign: times, counts and distances in a log are
// never negative, and a negative one is what a game writes for "unknown".

// A time of day-free clock shape: "s.fff", "m:ss.fff" or "h:mm:ss.fff", in whole
// milliseconds (further decimals are cut). The fraction may have any number of
// digits, or none.
std::optional<int64_t> ReadTimeMs(std::string_view text);

// Seconds with decimals, "88.546", in whole milliseconds.
std::optional<int64_t> ReadSecondsMs(std::string_view text);

// `ms` when it fits a lap's int32 milliseconds.
std::optional<int32_t> LapMs(std::optional<int64_t> ms);

// A whole number of at most nine digits.
std::optional<int> ReadCount(std::string_view text);

// A decimal number, "5534.2847".
std::optional<double> ReadDecimal(std::string_view text);

// `text` without the blanks at either end.
std::string_view TrimBlanks(std::string_view text);

// Longer than any name, car or reason a game writes: a text read from a file
// is cut to it, so that a file can't fill the memory with copies of one text.
inline constexpr std::size_t MAX_TEXT_BYTES = 1000;

// `utf8` cut to MAX_TEXT_BYTES at the start of a character.
std::string_view CutLongText(std::string_view utf8);

}  // namespace pitboard
