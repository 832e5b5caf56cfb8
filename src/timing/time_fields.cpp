#include "timing/time_fields.h"

#include <optional>

#include "timing/read_number.h"

namespace pitboard {
namespace {

// Cuts a text into pieces at one separator byte: separators before a piece are
// skipped, so no piece is empty, and each piece continues behind the separator
// that ended the last one.
class PieceCursor {
 public:
  explicit PieceCursor(std::string_view text) : text_(text) {}

  std::optional<std::string_view> Next(char separator) {
    while (pos_ < text_.size() && text_[pos_] == separator) ++pos_;
    if (pos_ == text_.size()) return std::nullopt;
    const std::size_t start = pos_;
    std::size_t end = start;
    while (end < text_.size() && text_[end] != separator) ++end;
    pos_ = end < text_.size() ? end + 1 : end;
    return text_.substr(start, end - start);
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

int32_t NumberOf(const std::optional<std::string_view>& piece) {
  return piece ? ReadNumber(*piece) : 0;
}

// Seconds and fraction from the pieces of `cursor` at ".".
void ReadSecondsAndFraction(PieceCursor& cursor, TimeFields& fields) {
  const auto seconds = cursor.Next('.');
  const auto fraction = cursor.Next('.');
  fields.seconds = NumberOf(seconds);
  fields.fraction = NumberOf(fraction);
  fields.complete = seconds && fraction;
}

}  // namespace

TimeFields SplitTimeFields(std::string_view text) {
  TimeFields fields;
  PieceCursor cursor(text);
  const auto first = cursor.Next(':');
  const auto second = cursor.Next(':');
  if (!second) {
    // Nothing after the first ":" (or no ":" at all): the short shape with
    // only its minutes.
    fields.minutes = NumberOf(first);
    return fields;
  }
  if (second->find('.') != std::string_view::npos) {
    fields.minutes = ReadNumber(*first);
    PieceCursor secondCursor(*second);
    ReadSecondsAndFraction(secondCursor, fields);
  } else {
    fields.hours = ReadNumber(*first);
    fields.minutes = ReadNumber(*second);
    ReadSecondsAndFraction(cursor, fields);
  }
  return fields;
}

}  // namespace pitboard
