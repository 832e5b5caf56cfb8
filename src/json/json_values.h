#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace pitboard {

// What both JSON documents are built of.

// Keeps the fields in the order docs/json.md gives them.
using json = nlohmann::ordered_json;

// `value`, or null when there is none: a value a log doesn't give is null.
template <typename T>
json OrNull(const std::optional<T>& value) {
  return value ? json(*value) : json(nullptr);
}

// `value` as JSON text, `indent` as nlohmann's dump takes it; every string
// with its control characters as U+FFFD (ReplaceControlCharacters), as the
// pages and posts write them.
std::string JsonText(json value, int indent = -1);

}  // namespace pitboard
