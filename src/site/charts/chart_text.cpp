/*
 * Estimates text widths without a font, by giving each code point a width in ems, and derives
 * shortened names, labels and text boxes from that. Strings are read as UTF-8 through DecodeAt,
 * which both measuring and shortening use to step from one character to the next. A box relies on
 * the width stored in its ChartText, which MakeLabel fills in.
 */
#include "site/charts/chart_text.h"

#include <cstdint>
#include <string_view>

namespace pitboard {
namespace {

constexpr std::string_view ELLIPSIS = "\xE2\x80\xA6";
// Widths of one character in ems, from above.
constexpr double WIDE_EM = 1.05;
constexpr double BROAD_EM = 1.0;
constexpr double CAPITAL_EM = 0.76;
constexpr double SMALL_EM = 0.64;
constexpr double NARROW_EM = 0.36;
// The part of the font size above the baseline, and below it.
constexpr double ASCENT = 0.8;
constexpr double DESCENT = 0.25;

bool IsContinuationByte(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The code point that starts at `text[at]`, and where the next one starts.
uint32_t DecodeAt(std::string_view text, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at++]);
  if (lead < 0x80) return lead;
  const int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
  // The mask keeps the lead byte's payload: 0x0F for three bytes, 0x07 for four. E5 A4 AA gives 5,
  // then 0x164, then 0x592A.
  uint32_t point = lead & (0x3F >> more);
  // A sequence cut short ends at the next byte that doesn't continue it. `at` has already moved
  // past the lead byte, so callers' loops always advance.
  for (int k = 0; k < more && at < text.size() && IsContinuationByte(text[at]); ++k) {
    point = (point << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
  }
  return point;
}

bool IsEastAsianWide(uint32_t point) {
  return (point >= 0x1100 && point <= 0x115F) || (point >= 0x2E80 && point <= 0xA4CF) ||
         (point >= 0xAC00 && point <= 0xD7A3) || (point >= 0xF900 && point <= 0xFAFF) ||
         (point >= 0xFE30 && point <= 0xFE4F) || (point >= 0xFF00 && point <= 0xFF60) ||
         (point >= 0xFFE0 && point <= 0xFFE6) || point >= 0x1F300;
}

double EmsOf(uint32_t point) {
  if (IsEastAsianWide(point)) return WIDE_EM;
  if (point >= 0x80) return CAPITAL_EM;
  const char c = static_cast<char>(point);
  // Tested before the capitals, or W and M would get the narrower CAPITAL_EM.
  if (std::string_view("WMmw@%").find(c) != std::string_view::npos) return BROAD_EM;
  if (std::string_view("iljtfr.,;:'|!() ").find(c) != std::string_view::npos) return NARROW_EM;
  if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return CAPITAL_EM;
  return SMALL_EM;
}

}  // namespace

double EstimateTextWidth(std::string_view text, double fontSize) {
  double ems = 0;
  for (std::size_t at = 0; at < text.size();) ems += EmsOf(DecodeAt(text, at));
  return ems * fontSize;
}

std::string ShortLabel(std::string_view name) {
  std::size_t characters = 0;
  std::size_t cutAt = 0;
  for (std::size_t at = 0; at < name.size();) {
    DecodeAt(name, at);
    // Remembers where the cut would fall while still reading; it is used only if the name turns
    // out longer than MAX_LABEL_CHARACTERS.
    if (++characters == MAX_LABEL_CHARACTERS - 1) cutAt = at;
    if (characters > MAX_LABEL_CHARACTERS) {
      return std::string(name.substr(0, cutAt)).append(ELLIPSIS);
    }
  }
  return std::string(name);
}

ChartText MakeLabel(double x, double y, std::string text, TextAnchor anchor) {
  // Measured first, because the next line moves `text` away.
  const double width = EstimateTextWidth(text, LABEL_FONT);
  return ChartText{x, y, std::move(text), anchor, width};
}

ChartBox BoxOf(const ChartText& text) {
  double left = text.x;
  if (text.anchor == TextAnchor::Middle) left -= text.width / 2;
  if (text.anchor == TextAnchor::End) left -= text.width;
  return ChartBox{left, text.y - ASCENT * LABEL_FONT, left + text.width,
                  text.y + DESCENT * LABEL_FONT};
}

bool Overlap(const ChartBox& a, const ChartBox& b) {
  // Strict comparisons: boxes that only share an edge don't overlap.
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

}  // namespace pitboard
