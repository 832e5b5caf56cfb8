/*
 * Looks up fields by number or from the end, scanning the line from its start with a new
 * FieldSplitter on each call.
 */
#include "text/fields.h"

namespace pitboard {

std::optional<std::string_view> NthField(std::string_view line, int number,
                                         std::string_view separators) {
  FieldSplitter splitter(line);
  std::optional<std::string_view> field;
  // A `number` of 0 or less skips the loop and gives nullopt.
  for (int i = 0; i < number; ++i) {
    field = splitter.Next(separators);
    if (!field) break;
  }
  return field;
}

LastField FindLastField(std::string_view line, std::string_view separators) {
  LastField last;
  FieldSplitter splitter(line);
  while (const auto field = splitter.Next(separators)) {
    last.text = *field;
    ++last.count;
  }
  return last;
}

}  // namespace pitboard
