#include "model/fields.h"

namespace pitboard {

std::optional<std::string_view> FieldSplitter::Next(std::string_view separators) {
  const std::size_t start = line_.find_first_not_of(separators, pos_);
  if (start == std::string_view::npos) {
    pos_ = line_.size();
    return std::nullopt;
  }
  std::size_t end = line_.find_first_of(separators, start);
  if (end == std::string_view::npos) end = line_.size();
  pos_ = end < line_.size() ? end + 1 : end;
  return line_.substr(start, end - start);
}

std::optional<std::string_view> NthField(std::string_view line, int number,
                                         std::string_view separators) {
  FieldSplitter splitter(line);
  std::optional<std::string_view> field;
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
