#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "framework/mapped_memory.h"
#include "text/code_page.h"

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

// The markup of a table cell before and after its text, kept ready in blocks of
// a fixed size that are copied whole: the page's most frequent piece.
class CellFrame {
 public:
  static constexpr std::size_t OPENING_ROOM = 64;
  static constexpr std::size_t CLOSING_ROOM = 16;

  // Both with their line ends as CR LF already.
  CellFrame(std::string_view opening, std::string_view closing)
      : m_opening(Padded(opening, OPENING_ROOM)),
        m_closing(Padded(closing, CLOSING_ROOM)),
        m_openingSize(opening.size()),
        m_closingSize(closing.size()) {}

  std::string_view opening() const { return std::string_view(m_opening).substr(0, m_openingSize); }
  std::string_view closing() const { return std::string_view(m_closing).substr(0, m_closingSize); }
  // Whether each part fits its block, and so is copied as a whole block.
  bool fits() const { return m_openingSize <= OPENING_ROOM && m_closingSize <= CLOSING_ROOM; }
  const char* openingBlock() const { return m_opening.data(); }
  const char* closingBlock() const { return m_closing.data(); }

 private:
  static std::string Padded(std::string_view text, std::size_t room) {
    std::string padded(text);
    if (padded.size() < room) padded.resize(room, '\0');
    return padded;
  }

  std::string m_opening;
  std::string m_closing;
  std::size_t m_openingSize;
  std::size_t m_closingSize;
};

// Writes a page through a small buffer into a PageSink. Every "\n" goes out as
// CR LF, on every platform, so one log gives the same bytes everywhere. Log texts
// that aren't UTF-8 are read by the fallback code page.
class PageWriter {
 public:
  // Passes the page on to `sink` in pieces of BUFFER_BYTES; Flush() sends
  // the rest.
  explicit PageWriter(PageSink& sink, const CodePage& fallback = Windows1252());

  static constexpr std::size_t BUFFER_BYTES = 32 * 1024;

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
  // The frame's opening, `logText` as PutText writes it, and the frame's
  // closing: copied in one go when the text has nothing to replace.
  void PutCell(const CellFrame& frame, std::string_view logText);
  // PutCell for a text that PutText would write as it stands: nothing from 0x80
  // up, no line end, none of "&", "<", ">" and '"'.
  void PutPlainCell(const CellFrame& frame, std::string_view plainText) {
    PutPlainCellCopying(frame, plainText.data(), plainText.size(), plainText.size());
  }
  // PutPlainCell for the first `size` bytes of `field`, which is copied whole.
  template <std::size_t N>
  void PutPlainCell(const CellFrame& frame, const char (&field)[N], std::size_t size) {
    PutPlainCellCopying(frame, field, N, size);
  }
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
    if (m_buffer->size() - m_used < bytes) Grow(bytes);
    return Buffer() + m_used;
  }
  void Advance(const char* end) {
    m_used = static_cast<std::size_t>(end - Buffer());
    // Whole blocks only, so that every write of a file but its last starts and
    // ends on a page of it.
    if (m_used >= BUFFER_BYTES) Send(m_used - m_used % BUFFER_BYTES);
  }
  void Grow(std::size_t bytes);
  // Sends the first `bytes` bytes held and keeps the rest.
  void Send(std::size_t bytes);
  // The cell of the first `size` bytes of `text`, of which `copied` bytes may be
  // copied: the blocks are copied whole, in a size the compiler knows where the
  // caller's is, and only the bytes of the frame and the text count.
  void PutPlainCellCopying(const CellFrame& frame, const char* text, std::size_t copied,
                           std::size_t size) {
    if (!frame.fits()) {
      PutFramed(frame, std::string_view(text, size));
      return;
    }
    char* out = Room(CellFrame::OPENING_ROOM + copied + CellFrame::CLOSING_ROOM);
    std::memcpy(out, frame.openingBlock(), CellFrame::OPENING_ROOM);
    out += frame.opening().size();
    std::memcpy(out, text, copied);
    out += size;
    std::memcpy(out, frame.closingBlock(), CellFrame::CLOSING_ROOM);
    Advance(out + frame.closing().size());
  }
  void PutFramed(const CellFrame& frame, std::string_view plainText) {
    PutBytes(frame.opening());
    PutBytes(plainText);
    PutBytes(frame.closing());
  }
  // PutText for a text with a byte from 0x80 up.
  void PutCharacters(std::string_view logText);

  char* Buffer() const { return static_cast<char*>(m_buffer->data()); }

  // Its first m_used bytes are the page held; the rest is room to write into.
  // Mapped at once, like the log reader's chunk.
  std::unique_ptr<MappedBlock> m_buffer;
  std::size_t m_used = 0;
  PageSink& m_sink;
  bool m_failed = false;
  const CodePage& m_fallback;
  // The characters of the text PutCharacters writes, kept for their room.
  std::u32string m_characters;
};

}  // namespace pitboard
