/*
 * Turns the text fields of a log into numbers and answers nullopt for a field it can't read whole,
 * so no caller gets half a value. The readers trim the blanks first, then lean on ReadDigits for
 * whole numbers; ReadTimeMs peels off the pieces before each colon and leaves the last one to
 * ReadSecondsPiece. The digit limit there keeps the int64 sums far from overflow. TrimBlanks and
 * CutLongText return views into the caller's text, which must outlive them.
 */
#include "session/log_values.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace pitboard {
namespace {

constexpr int MAX_DIGITS = 9;  // any such number fits an int32
constexpr int MS_DIGITS = 3;
constexpr int64_t MS_PER_SECOND = 1000;
constexpr int64_t SECONDS_PER_MINUTE = 60;
constexpr int MAX_CLOCK_PIECES = 3;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// All of `text` as digits: 1 to MAX_DIGITS of them.
std::optional<int64_t> ReadDigits(std::string_view text) {
  // An empty piece is refused too, so "1::40.5" and ".5" are unreadable.
  if (text.empty() || text.size() > MAX_DIGITS) return std::nullopt;
  int64_t value = 0;
  for (char c : text) {
    if (!IsDigit(c)) return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

// "ss" or "ss.fff..." in milliseconds.
std::optional<int64_t> ReadSecondsPiece(std::string_view text) {
  const std::size_t dot = text.find('.');
  const auto whole = ReadDigits(text.substr(0, dot));
  if (!whole) return std::nullopt;
  int64_t ms = *whole * MS_PER_SECOND;
  if (dot == std::string_view::npos) return ms;
  const std::string_view fraction = text.substr(dot + 1);
  int64_t scale = MS_PER_SECOND / 10;
  for (std::size_t i = 0; i < fraction.size(); ++i) {
    if (!IsDigit(fraction[i])) return std::nullopt;
    // The scale runs 100, 10, 1, so "40.52" gives 40000 + 500 + 20. Later digits add nothing but
    // must still be digits.
    if (i < MS_DIGITS) ms += (fraction[i] - '0') * scale;
    scale /= 10;
  }
  return ms;
}

}  // namespace

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::string_view CutLongText(std::string_view utf8) {
  if (utf8.size() <= MAX_TEXT_BYTES) return utf8;
  std::size_t end = MAX_TEXT_BYTES;
  constexpr unsigned char CONTINUATION_MASK = 0xC0;
  constexpr unsigned char CONTINUATION = 0x80;
  // utf8[end] is the first byte left out. While it continues a character, the cut would split that
  // character, so the cut moves back to its lead byte.
  while (end > 0 && (static_cast<unsigned char>(utf8[end]) & CONTINUATION_MASK) == CONTINUATION) {
    --end;
  }
  return utf8.substr(0, end);
}

std::optional<int64_t> ReadTimeMs(std::string_view text) {
  text = TrimBlanks(text);
  int64_t minutes = 0;
  for (int piece = 1;; ++piece) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) break;
    // The third piece must be the seconds; another colon after it makes four pieces.
    if (piece == MAX_CLOCK_PIECES) return std::nullopt;
    const auto value = ReadDigits(text.substr(0, colon));
    if (!value) return std::nullopt;
    // "1:02:03.004" makes 1, then 1 * 60 + 2 = 62 minutes.
    minutes = minutes * SECONDS_PER_MINUTE + *value;
    text.remove_prefix(colon + 1);
  }
  const auto seconds = ReadSecondsPiece(text);
  if (!seconds) return std::nullopt;
  return minutes * SECONDS_PER_MINUTE * MS_PER_SECOND + *seconds;
}

std::optional<int64_t> ReadSecondsMs(std::string_view text) {
  return ReadSecondsPiece(TrimBlanks(text));
}

std::optional<int32_t> LapMs(std::optional<int64_t> ms) {
  // Out of range becomes nullopt, because the cast would change the value.
  if (!ms || *ms < std::numeric_limits<int32_t>::min() ||
      *ms > std::numeric_limits<int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<int32_t>(*ms);
}

std::optional<int> ReadCount(std::string_view text) {
  const auto value = ReadDigits(TrimBlanks(text));
  if (!value) return std::nullopt;
  // Nine digits at most, so the cast loses nothing.
  return static_cast<int>(*value);
}

std::optional<double> ReadDecimal(std::string_view text) {
  text = TrimBlanks(text);
  // from_chars alone would accept "-4.5", "nan" and "inf".
  if (text.empty() || !IsDigit(text.front())) return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it can't use, so "4.5 m" is caught by its end pointer.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

}  // namespace pitboard
