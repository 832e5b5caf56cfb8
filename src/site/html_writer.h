#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "report/page_sink.h"

namespace pitboard {

// Writes one page of Pitboard's own outputs into a PageSink, through a buffer
// of about BUFFER_BYTES. Every text that didn't come from our own code goes
// through Text, so a driver named "<script>" shows as that text. Line ends are
// written as they stand ("\n").
class HtmlWriter {
 public:
  explicit HtmlWriter(PageSink& sink);

  static constexpr std::size_t BUFFER_BYTES = 64 * 1024;

  // Our own markup, byte for byte.
  void Markup(std::string_view markup);
  // A UTF-8 text, for element content or a quoted attribute value: "&", "<",
  // ">", '"' and "'" written as references, a control character as U+FFFD
  // (ReplaceControlCharacters), every other byte kept.
  void Text(std::string_view text);
  // A decimal integer.
  void Number(int64_t value);
  // `value` rounded to tenths, without a trailing ".0": "12", "12.5", "-0.5".
  void Tenths(double value);

  // Markup, then the escaped text, then markup: the frequent `<td>TEXT</td>`.
  void Element(std::string_view open, std::string_view text, std::string_view close) {
    Markup(open);
    Text(text);
    Markup(close);
  }

  // Sends the rest to the sink. True when every byte written so far reached it.
  bool Flush();

 private:
  void WriteEscaped(std::string_view text);
  void PassOnWhenFull() {
    if (m_buffer.size() >= BUFFER_BYTES) Flush();
  }

  PageSink& m_sink;
  std::string m_buffer;
  bool m_failed = false;
};

// Writes a page with `write` into `sink` through an HtmlWriter; false when a
// write failed. Commits nothing.
template <typename Write>
bool WriteHtml(PageSink& sink, Write write) {
  HtmlWriter out(sink);
  write(out);
  return out.Flush();
}

}  // namespace pitboard
