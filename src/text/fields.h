#pragma once

#include <optional>
#include <string_view>

#include "text/read_number.h"  // ReadNumber: how a field is read as a number

namespace pitboard {

// Cuts a text into fields at a set of separators, the way strtok does, but over
// a view: the text is never changed and no state is hidden anywhere. Separators
// before a field are skipped and a run of them counts as one, so no field is
// empty. Each call may use another separator set; the next field starts just
// behind the separator that ended the previous one. A field that runs to the
// end of a log line keeps the line's "\n". Inline: the reader splits every lap
// line with it.
template <typename Char>
class BasicFieldSplitter {
 public:
  using View = std::basic_string_view<Char>;

  explicit BasicFieldSplitter(View text) : text_(text) {}

  // The next field at `separators`; nullopt when only separators are left.
  std::optional<View> Next(View separators) {
    if (separators.size() == 1) return Next(separators[0]);
    // Separator sets hold a few characters; a plain loop beats a library search.
    return NextWhere([separators](Char c) {
      for (const Char separator : separators) {
        if (c == separator) return true;
      }
      return false;
    });
  }
  // The same with a set of one separator.
  std::optional<View> Next(Char separator) {
    return NextWhere([separator](Char c) { return c == separator; });
  }

 private:
  template <typename IsSeparator>
  std::optional<View> NextWhere(IsSeparator isSeparator) {
    std::size_t start = pos_;
    while (start < text_.size() && isSeparator(text_[start])) ++start;
    if (start == text_.size()) {
      pos_ = start;
      return std::nullopt;
    }
    std::size_t end = start + 1;
    while (end < text_.size() && !isSeparator(text_[end])) ++end;
    pos_ = end < text_.size() ? end + 1 : end;
    return text_.substr(start, end - start);
  }

  View text_;
  std::size_t pos_ = 0;
};

using FieldSplitter = BasicFieldSplitter<char>;

// A value that is missing altogether reads as the empty text, or as 0.
inline std::string_view TextOr(const std::optional<std::string_view>& field) {
  return field.value_or(std::string_view());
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
