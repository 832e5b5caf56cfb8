#include "report/page_writer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

namespace pitboard {

namespace {

// Room beyond BUFFER_BYTES for the pieces a page is written in; a longer one
// makes the buffer grow.
constexpr std::size_t PIECE_ROOM = 4 * 1024;
constexpr std::string_view LINE_END = "\r\n";
// The most bytes one byte of an ASCII log text becomes ("&quot;").
constexpr std::size_t MAX_REPLACEMENT = 6;
// The most bytes one character becomes ("&#1114111;"), and the first written so.
constexpr std::size_t MAX_CHARACTER_DIGITS = 7;
constexpr std::size_t MAX_CHARACTER_BYTES = MAX_CHARACTER_DIGITS + 3;
constexpr char32_t FIRST_REFERENCED = 0x80;
// Room for any decimal int64_t.
constexpr std::size_t MAX_DIGITS = 24;

// What each byte of an ASCII log text is written as; empty for a byte written as
// it is.
constexpr std::array<std::string_view, 256> Replacements() {
  std::array<std::string_view, 256> replacements{};
  replacements['&'] = "&amp;";
  replacements['<'] = "&lt;";
  replacements['>'] = "&gt;";
  replacements['"'] = "&quot;";
  replacements['\n'] = LINE_END;
  return replacements;
}
constexpr std::array<std::string_view, 256> REPLACEMENTS = Replacements();

constexpr std::array<bool, 256> Replaced() {
  std::array<bool, 256> replaced{};
  for (std::size_t byte = 0; byte < replaced.size(); ++byte) {
    replaced[byte] = !REPLACEMENTS[byte].empty() || byte >= FIRST_REFERENCED;
  }
  return replaced;
}
constexpr std::array<bool, 256> REPLACED = Replaced();

}  // namespace

PageWriter::PageWriter(PageSink& sink, const CodePage& fallback)
    // Room for the largest piece that can arrive while the buffer is just short of full.
    : m_buffer(std::make_unique<MappedBlock>(BUFFER_BYTES + PIECE_ROOM)),
      m_sink(sink),
      m_fallback(fallback) {}

void PageWriter::Grow(std::size_t bytes) {
  auto larger = std::make_unique<MappedBlock>(std::max(2 * m_buffer->size(), m_used + bytes));
  std::memcpy(larger->data(), m_buffer->data(), m_used);
  m_buffer = std::move(larger);
}

void PageWriter::Send(std::size_t bytes) {
  // After a failed write the rest of the page is dropped: it can't be whole.
  m_failed = m_failed || !m_sink.Write(std::string_view(Buffer(), bytes));
  m_used -= bytes;
  std::memmove(Buffer(), Buffer() + bytes, m_used);
}

bool PageWriter::Flush() {
  if (m_used > 0) Send(m_used);
  return !m_failed;
}

void PageWriter::Put(std::string_view markup) {
  char* out = Room(markup.size() * LINE_END.size());
  for (const char byte : markup) {
    if (byte == '\n') *out++ = '\r';
    *out++ = byte;
  }
  Advance(out);
}

void PageWriter::PutText(std::string_view logText) {
  char* out = Room(logText.size() * MAX_REPLACEMENT);
  // Most texts are ASCII with nothing to replace: their bytes are copied in one go.
  std::size_t kept = 0;
  while (kept < logText.size() && !REPLACED[static_cast<unsigned char>(logText[kept])]) ++kept;
  out = std::copy_n(logText.data(), kept, out);
  for (const char byte : logText.substr(kept)) {
    const auto code = static_cast<unsigned char>(byte);
    // Nothing is advanced yet: the whole text is written again as characters.
    if (code >= FIRST_REFERENCED) return PutCharacters(logText);
    const std::string_view replacement = REPLACEMENTS[code];
    if (replacement.empty()) {
      *out++ = byte;
    } else {
      out = std::copy(replacement.begin(), replacement.end(), out);
    }
  }
  Advance(out);
}

void PageWriter::PutCharacters(std::string_view logText) {
  m_characters.clear();
  DecodeLogText(logText, m_fallback, m_characters);
  char* out = Room(m_characters.size() * MAX_CHARACTER_BYTES);
  for (const char32_t character : m_characters) {
    if (character >= FIRST_REFERENCED) {
      *out++ = '&';
      *out++ = '#';
      out = std::to_chars(out, out + MAX_CHARACTER_DIGITS, static_cast<uint32_t>(character)).ptr;
      *out++ = ';';
      continue;
    }
    const std::string_view replacement = REPLACEMENTS[character];
    if (replacement.empty()) {
      *out++ = static_cast<char>(character);
    } else {
      out = std::copy(replacement.begin(), replacement.end(), out);
    }
  }
  Advance(out);
}

void PageWriter::PutNumber(int64_t value) {
  char* out = Room(MAX_DIGITS);
  Advance(std::to_chars(out, out + MAX_DIGITS, value).ptr);
}

void PageWriter::PutTwoDigits(int32_t value) {
  if (value >= 0 && value < 10) PutBytes("0");
  PutNumber(value);
}

void PageWriter::PutCell(const CellFrame& frame, std::string_view logText) {
  // One test per byte and no branch: cell texts are short.
  bool replaced = false;
  for (const char byte : logText) replaced |= REPLACED[static_cast<unsigned char>(byte)];
  if (replaced) {
    PutBytes(frame.opening());
    PutText(logText);
    PutBytes(frame.closing());
    return;
  }
  PutPlainCell(frame, logText);
}

}  // namespace pitboard
