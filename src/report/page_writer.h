#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace pitboard {

// Where a page's bytes go while it is written.
class PageSink {
 public:
  virtual ~PageSink() = default;

  // Appends `bytes` to the page; false when they could not be written.
  virtual bool Write(std::string_view bytes) = 0;
  // Makes everything written the finished page; false when that fails. A sink
  // dropped without a successful Commit leaves no page.
  virtual bool Commit() = 0;
};

// Writes a page through a small buffer into a PageSink. Every "\n" goes out as
// CR LF, on every platform, so one log gives the same bytes everywhere.
class PageWriter {
 public:
  // Passes the page on to `sink` in pieces of about BUFFER_BYTES; Flush() sends
  // the rest.
  explicit PageWriter(PageSink& sink);

  static constexpr std::size_t BUFFER_BYTES = 64 * 1024;

  // Our own markup, byte for byte apart from the line ends.
  void Put(std::string_view markup);
  // Markup whose line ends are CR LF already, appended as it stands; the writers
  // keep their most frequent lines ready in this form.
  void PutBytes(std::string_view bytes) {
    Advance(std::copy_n(bytes.data(), bytes.size(), Room(bytes.size())));
  }
  // A text taken from a log: "&", "<", ">" and '"' escaped, its line ends written
  // as CR LF, all other bytes kept.
  void PutText(std::string_view logText);
  // `opening`, `logText` as PutText writes it, and `closing`, whose line ends are
  // CR LF already: a table cell around a log text, the page's most frequent
  // piece, copied in one go when the text has nothing to replace.
  void PutTextBetween(std::string_view opening, std::string_view logText,
                      std::string_view closing);
  // A decimal integer, as "%d" writes it.
  void PutNumber(int64_t value);
  // A decimal integer of at least two digits, as "%02d" writes it.
  void PutTwoDigits(int32_t value);

  // Sends the bytes still held to the sink. True when every byte of the page
  // so far reached it.
  bool Flush();

 private:
  // Where the next `bytes` bytes go; Advance says how many were put there.
  char* Room(std::size_t bytes) {
    if (m_buffer.size() - m_used < bytes) Grow(bytes);
    return m_buffer.data() + m_used;
  }
  void Advance(const char* end) {
    m_used = static_cast<std::size_t>(end - m_buffer.data());
    if (m_used >= BUFFER_BYTES) Flush();
  }
  void Grow(std::size_t bytes);

  // Its first m_used bytes are the page held; the rest is room to write into.
  std::string m_buffer;
  std::size_t m_used = 0;
  PageSink& m_sink;
  bool m_failed = false;
};

}  // namespace pitboard
