#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/log_text.h"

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

// Builds a page: whole in memory, or through a small buffer into a PageSink. Every
// "\n" goes out as CR LF, on every platform, so one log gives the same bytes
// everywhere. Log texts that aren't UTF-8 are read by the fallback code page.
class PageWriter {
 public:
  // Holds the whole page, for page().
  explicit PageWriter(const CodePage& fallback = Windows1252());
  // Passes the page on to `sink` in pieces of about BUFFER_BYTES; Flush() sends
  // the rest.
  explicit PageWriter(PageSink& sink, const CodePage& fallback = Windows1252());

  static constexpr std::size_t BUFFER_BYTES = 64 * 1024;

  // Makes room for a page of about `bytes`, so a large page held in memory is
  // built without repeated growth. A page streamed to a sink needs no more room.
  void Reserve(std::size_t bytes);

  // Our own markup, byte for byte apart from the line ends.
  void Put(std::string_view markup);
  // Markup whose line ends are CR LF already, appended as it stands; the writers
  // keep their most frequent lines ready in this form.
  void PutBytes(std::string_view bytes) {
    Advance(std::copy_n(bytes.data(), bytes.size(), Room(bytes.size())));
  }
  // A text taken from a log, as characters (DecodeLogText): "&", "<", ">" and '"'
  // escaped, its line ends written as CR LF, every character from U+0080 up as a
  // decimal reference ("&#214;"), the others as they are. So the page is ASCII,
  // and a text of ASCII bytes keeps them.
  void PutText(std::string_view logText);
  // A decimal integer, as "%d" writes it.
  void PutNumber(int64_t value);
  // A decimal integer of at least two digits, as "%02d" writes it.
  void PutTwoDigits(int32_t value);

  // Sends the bytes still held to the sink. True when every byte of the page
  // so far reached it (always, for a page held in memory).
  bool Flush();

  // The page held in memory; of a streamed page, only the bytes not yet passed on.
  std::string_view page() const { return std::string_view(buffer_.data(), used_); }

 private:
  // Where the next `bytes` bytes go; Advance says how many were put there.
  char* Room(std::size_t bytes) {
    if (buffer_.size() - used_ < bytes) Grow(bytes);
    return buffer_.data() + used_;
  }
  void Advance(const char* end) {
    used_ = static_cast<std::size_t>(end - buffer_.data());
    if (used_ >= passOnAt_) Flush();
  }
  void Grow(std::size_t bytes);
  // PutText for a text with a byte from 0x80 up.
  void PutCharacters(std::string_view logText);

  // Its first used_ bytes are the page held; the rest is room to write into.
  std::string buffer_;
  std::size_t used_ = 0;
  PageSink* sink_ = nullptr;
  // The held size at which the bytes go to the sink; never, without one.
  std::size_t passOnAt_;
  bool failed_ = false;
  const CodePage* fallback_;
  // The characters of the text PutCharacters writes, kept for their room.
  std::u32string characters_;
};

}  // namespace pitboard
