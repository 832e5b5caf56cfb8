#pragma once

#include <optional>
#include <string_view>

#include "timing/read_number.h"  // ReadNumber: how a field is read as a number

namespace pitboard {

// Cuts a log line into fields at a set of separator bytes, the way strtok does,
// but over a view: the line is never changed and no state is hidden anywhere.
// Separators before a field are skipped and a run of them counts as one, so no
// field is empty. Each call may use another separator set; the next field starts
// just behind the separator that ended the previous one. A field that runs to the
// end of the line keeps the line's "\n".
class FieldSplitter {
 public:
  explicit FieldSplitter(std::string_view line) : line_(line) {}

  // The next field at `separators`; nullopt when only separators are left.
  std::optional<std::string_view> Next(std::string_view separators);
  // The same with a set of one separator.
  std::optional<std::string_view> Next(char separator);

 private:
  std::string_view line_;
  std::size_t pos_ = 0;
};

// Inline: the reader splits every lap line with it.
inline std::optional<std::string_view> FieldSplitter::Next(char separator) {
  std::size_t start = pos_;
  while (start < line_.size() && line_[start] == separator) ++start;
  if (start == line_.size()) {
    pos_ = start;
    return std::nullopt;
  }
  std::size_t end = start + 1;
  while (end < line_.size() && line_[end] != separator) ++end;
  pos_ = end < line_.size() ? end + 1 : end;
  return line_.substr(start, end - start);
}

// A value that is missing altogether reads as the empty text, or as 0.
inline std::string_view TextOr(const std::optional<std::string_view>& field) {
  return field ? *field : std::string_view();
}
inline int32_t NumberOr(const std::optional<std::string_view>& field) {
  return field ? ReadNumber(*field) : 0;
}

// Field `number` (counted from 1) of `line` at `separators`, or nullopt.
std::optional<std::string_view> NthField(std::string_view line, int number,
                                         std::string_view separators);

// The last field of `line` at `separators`, with the number of fields it has.
struct LastField {
  std::string_view text;
  int count = 0;
};
LastField FindLastField(std::string_view line, std::string_view separators);

}  // namespace pitboard
