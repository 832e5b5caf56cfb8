#include "site/html_writer.h"

#include <charconv>
#include <cmath>

namespace pitboard {
namespace {

// Room for any decimal int64_t.
constexpr std::size_t MAX_DIGITS = 24;
constexpr std::string_view ESCAPED = "&<>\"'";

std::string_view ReferenceFor(char byte) {
  switch (byte) {
    case '&':
      return "&amp;";
    case '<':
      return "&lt;";
    case '>':
      return "&gt;";
    case '"':
      return "&quot;";
    default:
      return "&#39;";
  }
}

}  // namespace

HtmlWriter::HtmlWriter(PageSink& sink) : sink_(sink) { buffer_.reserve(BUFFER_BYTES * 2); }

void HtmlWriter::Markup(std::string_view markup) {
  buffer_.append(markup);
  PassOnWhenFull();
}

void HtmlWriter::Text(std::string_view text) {
  for (std::size_t next = text.find_first_of(ESCAPED); next != std::string_view::npos;
       next = text.find_first_of(ESCAPED)) {
    buffer_.append(text.substr(0, next));
    buffer_.append(ReferenceFor(text[next]));
    text.remove_prefix(next + 1);
  }
  buffer_.append(text);
  PassOnWhenFull();
}

void HtmlWriter::Number(int64_t value) {
  char digits[MAX_DIGITS];
  buffer_.append(digits, std::to_chars(digits, digits + MAX_DIGITS, value).ptr);
  PassOnWhenFull();
}

void HtmlWriter::Tenths(double value) {
  const int64_t tenths = std::llround(value * 10);
  const int64_t magnitude = tenths < 0 ? -tenths : tenths;
  if (tenths < 0) buffer_.push_back('-');
  Number(magnitude / 10);
  if (magnitude % 10 != 0) {
    buffer_.push_back('.');
    buffer_.push_back(static_cast<char>('0' + magnitude % 10));
  }
}

bool HtmlWriter::Flush() {
  if (!buffer_.empty()) {
    // After a failed write the rest is dropped: the page can't be whole.
    failed_ = failed_ || !sink_.Write(buffer_);
    buffer_.clear();
  }
  return !failed_;
}

}  // namespace pitboard
