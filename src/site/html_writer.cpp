/*
 * Builds one page as bytes in a string buffer and hands it to the sink in pieces. Markup goes in
 * untouched, while Text first replaces control characters and then escapes, so its output can't
 * open a tag or end a quoted attribute. Each call ends with a check of the buffer's size, so a
 * piece holds at least BUFFER_BYTES except the last, which needs a final Flush. A failed write is
 * remembered for the writer's whole life.
 */
#include "site/html_writer.h"

#include <charconv>
#include <cmath>

#include "text/control_characters.h"

namespace pitboard {
namespace {

// Room for any decimal int64_t.
constexpr std::size_t MAX_DIGITS = 24;
// Each byte listed here needs its own case in ReferenceFor, apart from the apostrophe, which is
// its default: a byte added only here would come out as "&#39;".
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

// Twice the limit, because the check comes after an append: a nearly full buffer can take another
// 64 KiB without growing.
HtmlWriter::HtmlWriter(PageSink& sink) : m_sink(sink) { m_buffer.reserve(BUFFER_BYTES * 2); }

void HtmlWriter::Markup(std::string_view markup) {
  m_buffer.append(markup);
  PassOnWhenFull();
}

void HtmlWriter::Text(std::string_view text) {
  if (HasControlCharacter(text)) {
    const std::string clean = ReplaceControlCharacters(text);
    WriteEscaped(clean);
  } else {
    WriteEscaped(text);
  }
  PassOnWhenFull();
}

void HtmlWriter::WriteEscaped(std::string_view text) {
  // Copies the stretch before each special byte whole, then its reference: "a<b" gives "a", "&lt;"
  // and, after the loop, "b". References already written aren't looked at again, so their "&"
  // stays single.
  for (std::size_t next = text.find_first_of(ESCAPED); next != std::string_view::npos;
       next = text.find_first_of(ESCAPED)) {
    m_buffer.append(text.substr(0, next));
    m_buffer.append(ReferenceFor(text[next]));
    text.remove_prefix(next + 1);
  }
  m_buffer.append(text);
}

void HtmlWriter::Number(int64_t value) {
  char digits[MAX_DIGITS];
  // to_chars writes no terminating zero, so the returned end pointer bounds what is appended.
  m_buffer.append(digits, std::to_chars(digits, digits + MAX_DIGITS, value).ptr);
  PassOnWhenFull();
}

void HtmlWriter::Tenths(double value) {
  const int64_t tenths = std::llround(value * 10);
  const int64_t magnitude = tenths < 0 ? -tenths : tenths;
  // The sign is written apart, since -0.5 has the whole part 0, which would lose it. The test is
  // on the rounded value, so -0.04 gives "0" and not "-0".
  if (tenths < 0) m_buffer.push_back('-');
  Number(magnitude / 10);
  if (magnitude % 10 != 0) {
    m_buffer.push_back('.');
    m_buffer.push_back(static_cast<char>('0' + magnitude % 10));
  }
}

bool HtmlWriter::Flush() {
  if (!m_buffer.empty()) {
    // After a failed write the rest is dropped: the page can't be whole.
    m_failed = m_failed || !m_sink.Write(m_buffer);
    m_buffer.clear();
  }
  return !m_failed;
}

}  // namespace pitboard
