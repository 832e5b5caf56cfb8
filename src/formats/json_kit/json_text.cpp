#include "formats/json_kit/json_text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

#include "text/utf16.h"

namespace pitboard {
namespace {

constexpr std::string_view UTF8_BOM = "\xEF\xBB\xBF";
constexpr std::string_view UTF16_LE_BOM = "\xFF\xFE";
constexpr std::string_view UTF16_BE_BOM = "\xFE\xFF";
constexpr unsigned char FIRST_PRINTABLE = 0x20;
constexpr std::size_t SIMPLE_ESCAPE_SIZE = 2;           // \n
constexpr std::size_t UNIT_ESCAPE_SIZE = 6;             // \u00e9
constexpr std::size_t SURROGATE_PAIR_ESCAPE_SIZE = 12;  // \ud83d\ude00
constexpr std::string_view SIMPLE_ESCAPES = "\"\\/bfnrt";
constexpr std::string_view REPLACEMENT_ESCAPE = "\\uFFFD";
constexpr std::string_view ESCAPED_BACKSLASH = "\\\\";
constexpr std::string_view HEX_DIGITS = "0123456789abcdef";

enum class Encoding { Utf8, Utf16Le, Utf16Be };

// The encoding of `bytes`; a byte order mark is taken off them.
Encoding TakeEncoding(std::string_view& bytes) {
  if (bytes.starts_with(UTF8_BOM)) {
    bytes.remove_prefix(UTF8_BOM.size());
    return Encoding::Utf8;
  }
  for (const auto& [mark, encoding] :
       {std::pair{UTF16_LE_BOM, Encoding::Utf16Le}, std::pair{UTF16_BE_BOM, Encoding::Utf16Be}}) {
    if (bytes.starts_with(mark)) {
      bytes.remove_prefix(mark.size());
      // JSON starts with ASCII, which UTF-16 writes with a NUL byte: without
      // one, the mark stands before UTF-8 text.
      const bool utf8 = bytes.size() >= 2 && bytes[0] != '\0' && bytes[1] != '\0';
      return utf8 ? Encoding::Utf8 : encoding;
    }
  }
  if (bytes.size() >= 2 && (bytes[0] == '\0') != (bytes[1] == '\0')) {
    return bytes[1] == '\0' ? Encoding::Utf16Le : Encoding::Utf16Be;
  }
  return Encoding::Utf8;
}

// The index of the quote that closes the string whose content starts at
// `start`; text.size() when the text ends first.
std::size_t StringEnd(std::string_view text, std::size_t start) {
  for (std::size_t i = start; i < text.size(); ++i) {
    if (text[i] == '\\') {
      ++i;
    } else if (text[i] == '"') {
      return i;
    }
  }
  return text.size();
}

int HexValue(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
  if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
  return -1;
}

// The code unit of the four hex digits at `at`; nullopt when they aren't there.
std::optional<char32_t> HexUnit(std::string_view text, std::size_t at) {
  constexpr std::size_t DIGITS = 4;
  if (at + DIGITS > text.size()) return std::nullopt;
  char32_t unit = 0;
  for (std::size_t i = at; i < at + DIGITS; ++i) {
    const int value = HexValue(text[i]);
    if (value < 0) return std::nullopt;
    unit = unit << 4 | static_cast<char32_t>(value);
  }
  return unit;
}

// What a backslash at `at` in a string's content starts.
struct Escape {
  std::size_t size = 1;  // of the escape; 1 for a lone backslash
  bool valid = false;    // false: a lone backslash, or (size 6) an unpaired surrogate
};

Escape EscapeAt(std::string_view content, std::size_t at) {
  if (at + 1 < content.size() && SIMPLE_ESCAPES.find(content[at + 1]) != std::string_view::npos) {
    return {SIMPLE_ESCAPE_SIZE, true};
  }
  if (at + 1 >= content.size() || content[at + 1] != 'u') return {};
  const std::optional<char32_t> unit = HexUnit(content, at + 2);
  if (!unit) return {};
  if (!IsSurrogate(*unit)) return {UNIT_ESCAPE_SIZE, true};
  const std::size_t next = at + UNIT_ESCAPE_SIZE;
  if (content.substr(next, 2) == "\\u") {
    const std::optional<char32_t> low = HexUnit(content, next + 2);
    if (low && ReadUtf16(*unit, *low).units == 2) return {SURROGATE_PAIR_ESCAPE_SIZE, true};
  }
  return {UNIT_ESCAPE_SIZE, false};
}

constexpr unsigned char FIRST_NOT_ASCII = 0x80;

// The index of the quote that closes the string whose content starts at
// `start` (text.size() when the text ends first) when its content is clean: no
// raw control character, no escape but valid ones, well-formed UTF-8. Else
// nullopt. One pass over the content, and UTF-8 checked only where it isn't ASCII.
std::optional<std::size_t> CleanStringEnd(std::string_view text, std::size_t start) {
  bool ascii = true;
  std::size_t i = start;
  for (; i < text.size() && text[i] != '"'; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < FIRST_PRINTABLE) return std::nullopt;
    if (byte >= FIRST_NOT_ASCII) ascii = false;
    if (byte != '\\') continue;
    const Escape escape = EscapeAt(text, i);
    if (!escape.valid) return std::nullopt;
    i += escape.size - 1;
  }
  if (!ascii && !IsWellFormedUtf8(text.substr(start, i - start))) return std::nullopt;
  return i;
}

void AppendCleanString(std::string_view content, const CodePage& fallback, std::string& out) {
  // The escapes are ASCII, which every code page reads as itself.
  const std::string text = LogTextToUtf8(content, fallback);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < FIRST_PRINTABLE) {
      out.append("\\u00").push_back(HEX_DIGITS[byte >> 4]);
      out.push_back(HEX_DIGITS[byte & 0xF]);
    } else if (byte != '\\') {
      out.push_back(text[i]);
    } else {
      const Escape escape = EscapeAt(text, i);
      if (escape.valid) {
        out.append(text, i, escape.size);
      } else {
        out.append(escape.size == UNIT_ESCAPE_SIZE ? REPLACEMENT_ESCAPE : ESCAPED_BACKSLASH);
      }
      i += escape.size - 1;
    }
  }
}

// True when the number `number` (as the text writes it) is past a double's
// range: "1e400", or a hundred thousand digits. The parser would reject the
// whole file for it; read as null, it is no value where a reader can do without.
// One of at most MAX_PLAIN_MANTISSA characters before its exponent, and at most
// MAX_PLAIN_EXPONENT digits in that, is within range: "-123456.789e+99".
bool OverflowsDouble(std::string_view number) {
  constexpr std::size_t MAX_PLAIN_MANTISSA = 24;
  constexpr std::size_t MAX_PLAIN_EXPONENT = 2;
  const std::size_t exponent = std::min(number.find_first_of("eE"), number.size());
  std::string_view exponentDigits = number.substr(std::min(exponent + 1, number.size()));
  if (!exponentDigits.empty() && (exponentDigits[0] == '+' || exponentDigits[0] == '-')) {
    exponentDigits.remove_prefix(1);
  }
  if (exponent <= MAX_PLAIN_MANTISSA && exponentDigits.size() <= MAX_PLAIN_EXPONENT) return false;
  const std::string terminated(number);
  return !std::isfinite(std::strtod(terminated.c_str(), nullptr));
}

// Calls `each(at, size)` for each number of `gap`, text between strings.
template <typename Each>
void ForEachNumber(std::string_view gap, Each each) {
  constexpr std::string_view NUMBER_START = "-0123456789";
  constexpr std::string_view NUMBER_CHARACTERS = "+-.0123456789eE";
  for (std::size_t at = gap.find_first_of(NUMBER_START); at != std::string_view::npos;) {
    const std::size_t end = std::min(gap.find_first_not_of(NUMBER_CHARACTERS, at), gap.size());
    each(at, end - at);
    at = gap.find_first_of(NUMBER_START, end);
  }
}

bool IsCleanGap(std::string_view gap) {
  bool clean = true;
  ForEachNumber(gap, [&](std::size_t at, std::size_t size) {
    clean = clean && !OverflowsDouble(gap.substr(at, size));
  });
  return clean;
}

// `gap` with each number past a double's range written as null.
void AppendCleanGap(std::string_view gap, std::string& out) {
  std::size_t done = 0;
  ForEachNumber(gap, [&](std::size_t at, std::size_t size) {
    if (!OverflowsDouble(gap.substr(at, size))) return;
    out.append(gap.substr(done, at - done)).append("null");
    done = at + size;
  });
  out.append(gap.substr(done));
}

bool AllStringsClean(std::string_view text) {
  std::size_t gapStart = 0;
  for (std::size_t at = text.find('"'); at != std::string_view::npos;) {
    if (!IsCleanGap(text.substr(gapStart, at - gapStart))) return false;
    const std::optional<std::size_t> end = CleanStringEnd(text, at + 1);
    if (!end) return false;
    if (*end == text.size()) return true;
    gapStart = *end + 1;
    at = text.find('"', gapStart);
  }
  return IsCleanGap(text.substr(gapStart));
}

std::string CleanStrings(std::string_view text, const CodePage& fallback) {
  std::string out;
  out.reserve(text.size());
  std::size_t done = 0;
  for (std::size_t at = text.find('"'); at != std::string_view::npos; at = text.find('"', done)) {
    AppendCleanGap(text.substr(done, at - done), out);
    out.push_back('"');
    const std::size_t end = StringEnd(text, at + 1);
    AppendCleanString(text.substr(at + 1, end - at - 1), fallback, out);
    if (end == text.size()) return out;
    out.push_back('"');
    done = end + 1;
  }
  AppendCleanGap(text.substr(done), out);
  return out;
}

}  // namespace

std::string_view JsonTextOf(std::string_view bytes, const CodePage& fallback,
                            std::string& storage) {
  const Encoding encoding = TakeEncoding(bytes);
  std::string_view text = bytes;
  if (encoding != Encoding::Utf8) {
    Utf16ToUtf8(bytes, encoding == Encoding::Utf16Be, storage);
    while (!storage.empty() && storage.back() == '\0') storage.pop_back();
    text = storage;
  }
  if (AllStringsClean(text)) return text;
  storage = CleanStrings(text, fallback);
  return storage;
}

}  // namespace pitboard
