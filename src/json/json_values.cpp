/*
 * Replaces control characters in the strings of a JSON tree, on its own copy, before dumping it as
 * text.
 */
#include "json/json_values.h"

#include "text/control_characters.h"

namespace pitboard {
namespace {

void ReplaceControlCharactersIn(json& value) {
  if (value.is_string()) {
    std::string& text = value.get_ref<std::string&>();
    if (HasControlCharacter(text)) text = ReplaceControlCharacters(text);
    return;
  }
  if (!value.is_structured()) return;
  // Iterating an object visits its values, so field names stay as they are.
  for (json& element : value) ReplaceControlCharactersIn(element);
}

}  // namespace

std::string JsonText(json value, int indent) {
  ReplaceControlCharactersIn(value);
  return value.dump(indent, ' ', false, json::error_handler_t::replace);
}

}  // namespace pitboard
