#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "session/session.h"

namespace pitboard {

// Reading the values of a server's results: every reader asks for a value by
// key and takes what it finds; a value missing or of another type reads as
// nullopt, never as an error.

using Json = nlohmann::json;

// The member `key` of `object`; null when `object` isn't an object or lacks it.
const Json* Member(const Json& object, std::string_view key);

// Member of a member: Member(Member(object, first), second), null where either is.
const Json* Member(const Json& object, std::string_view first, std::string_view second);

// A number as a whole number (a fraction rounded to the nearest); nullopt for
// anything else and for a number out of int64's range.
std::optional<int64_t> IntegerOf(const Json* value);

// A string with the blanks and line ends around it taken off; nullopt for
// anything else, and for a string that is empty then.
std::optional<std::string> TextOf(const Json* value);

// A boolean; nullopt for anything else.
std::optional<bool> FlagOf(const Json* value);

// A time in milliseconds: a number above 0 and below `noTimeFrom`, the value
// from which on the game means "no time"; nullopt for anything else.
std::optional<int32_t> TimeOf(const Json* value, int64_t noTimeFrom);

// The elements of an array; empty for anything else.
const std::vector<Json>& ElementsOf(const Json* value);

// The name of `file` without its folders (after "/" or "\") and its extension.
std::string_view FileStem(std::string_view file);

// The kind a server's word for a session names, any case, maybe with a number
// after it: "R", "RACE" (race), "Q", "QUALIFY" (qualifying), "FP", "PRACTICE"
// (practice), "WARMUP". Nullopt when it names none.
std::optional<SessionKind> KindFromWord(std::string_view word);

// The kind the last "_" piece of a results file's name names ("..._R.json",
// "..._QUALIFY.json"), as KindFromWord reads it.
std::optional<SessionKind> KindFromFileSuffix(std::string_view file);

}  // namespace pitboard
