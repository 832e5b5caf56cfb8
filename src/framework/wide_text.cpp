/*
 * Converts text between wchar_t strings and UTF-8 one code point at a time, and carries
 * std::filesystem paths over the same conversion off Windows. Both directions meet in char32_t:
 * DecodeUtf8 feeds AppendWide, and WideToUtf8 feeds AppendUtf8. Bytes that don't decode travel as
 * lone low surrogates, which DecodeUtf8 refuses to yield, so an escape can't be mistaken for
 * decoded text.
 */
#include "framework/wide_text.h"

#include "text/utf16.h"

namespace pitboard {
namespace {

constexpr char32_t ESCAPE_BASE = 0xDC00;  // escaped byte b is ESCAPE_BASE + b

bool IsEscapedByte(char32_t c) { return c >= ESCAPE_BASE + 0x80 && c <= ESCAPE_BASE + 0xFF; }

void AppendUtf8(std::string& out, char32_t c) {
  // Must come before the range tests: U+DCD6 has to give the one byte D6, where the three-byte
  // branch would write ED B3 96.
  if (IsEscapedByte(c)) {
    out += static_cast<char>(c - ESCAPE_BASE);
  } else if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

void AppendWide(std::wstring& out, char32_t c) {
  if constexpr (sizeof(wchar_t) == 2) {
    if (c >= 0x10000) {
      // U+1F3C1 leaves 0xF3C1, whose upper ten bits give D83C and lower ten DFC1.
      c -= 0x10000;
      out += static_cast<wchar_t>(0xD800 + (c >> 10));
      out += static_cast<wchar_t>(0xDC00 + (c & 0x3FF));
      return;
    }
  }
  out += static_cast<wchar_t>(c);
}

// Decodes one valid UTF-8 sequence at `text[pos]`; its length, or 0 when the
// bytes there are not one.
std::size_t DecodeUtf8(std::string_view text, std::size_t pos, char32_t& c) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[pos + i]); };
  const unsigned char lead = byte(0);
  std::size_t length;
  char32_t min;
  if (lead < 0x80) {
    c = lead;
    // C0 and C1 are missing from the next range because they could only begin overlong forms of
    // ASCII.
    return 1;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, min = 0x80, c = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, min = 0x800, c = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, min = 0x10000, c = lead & 0x07;
  } else {
    return 0;
  }
  // Needs `pos` within `text`; the check keeps byte(i) from reading past the end.
  if (text.size() - pos < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    c = (c << 6) | (byte(i) & 0x3F);
  }
  // E0 80 AF gives 0x2F, below 0x800, and is refused. Were surrogates let through, ED B3 96 would
  // become U+DCD6 and return as the single byte D6.
  if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
  return length;
}

}  // namespace

std::string WideToUtf8(std::wstring_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = static_cast<char32_t>(text[i]);
    if constexpr (sizeof(wchar_t) == 2) {
      const char32_t next = i + 1 < text.size() ? static_cast<char16_t>(text[i + 1]) : 0;
      const Utf16Character read = ReadUtf16(static_cast<char16_t>(text[i]), next);
      c = read.character;
      // The loop's own ++i counts the first unit, so only a second one is skipped here.
      i += read.units - 1;
    }
    AppendUtf8(out, c);
  }
  return out;
}

std::wstring Utf8ToWide(std::string_view text) {
  std::wstring out;
  out.reserve(text.size());
  std::size_t pos = 0;
  while (pos < text.size()) {
    char32_t c;
    const std::size_t length = DecodeUtf8(text, pos, c);
    if (length == 0) {
      AppendWide(out, ESCAPE_BASE + static_cast<unsigned char>(text[pos]));
      // Steps over one byte only, so decoding resumes at the next: E2 82 41 gives two escapes and
      // then a plain "A".
      ++pos;
    } else {
      AppendWide(out, c);
      pos += length;
    }
  }
  return out;
}

std::filesystem::path FileSystemPath(const std::wstring& path) {
#ifdef _WIN32
  return std::filesystem::path(path);
#else
  return std::filesystem::path(WideToUtf8(path));
#endif
}

std::wstring WidePath(const std::filesystem::path& path) {
#ifdef _WIN32
  return path.wstring();
#else
  return Utf8ToWide(path.string());
#endif
}

}  // namespace pitboard
