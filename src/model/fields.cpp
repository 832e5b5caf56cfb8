/*
 * Cuts a line into fields from left to right with one cursor; finding the nth or the last field
 * runs a new splitter from the start of the line.
 */
#include "model/fields.h"

namespace pitboard {
namespace {

// Separator sets hold a few bytes; a plain loop beats a library search per byte.
bool IsSeparator(char c, std::string_view separators) {
  for (char separator : separators) {
    if (c == separator) return true;
  }
  return false;
}

}  // namespace

std::optional<std::string_view> FieldSplitter::Next(std::string_view separators) {
  if (separators.size() == 1) return Next(separators[0]);
  std::size_t start = pos_;
  while (start < line_.size() && IsSeparator(line_[start], separators)) ++start;
  if (start == line_.size()) {
    pos_ = start;
    return std::nullopt;
  }
  std::size_t end = start + 1;
  while (end < line_.size() && !IsSeparator(line_[end], separators)) ++end;
  // Steps over just the separator that ended the field: "a,,b" cut at commas gives "a" and leaves
  // pos_ at 2, where the next call skips the second comma.
  pos_ = end < line_.size() ? end + 1 : end;
  return line_.substr(start, end - start);
}

std::optional<std::string_view> NthField(std::string_view line, int number,
                                         std::string_view separators) {
  FieldSplitter splitter(line);
  std::optional<std::string_view> field;
  // A number below 1 runs no step and gives nullopt, as a line with too few fields does.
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
