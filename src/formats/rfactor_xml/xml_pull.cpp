/*
 * Turns the bytes into Start, End, Text and Done tokens in one pass forward. Next() first hands
 * out the Ends it owes, then takes text up to the next markup or lets ReadMarkup choose a reader
 * by the byte after "<"; that reader moves m_pos on and returns the Markup from which Next() makes
 * a token or goes on. The stack m_open, with m_pendingEnds and m_skippedDepth, keeps Starts and
 * Ends in balance. Names, values and texts are views, never copies.
 */
#include "formats/rfactor_xml/xml_pull.h"

#include <algorithm>
#include <array>

namespace pitboard {
namespace {

// Attributes kept of one tag; any further ones are read past.
constexpr std::size_t MAX_ATTRIBUTES = 64;

constexpr std::string_view COMMENT_START = "<!--";
constexpr std::string_view COMMENT_END = "-->";
constexpr std::string_view CDATA_START = "<![CDATA[";
constexpr std::string_view CDATA_END = "]]>";
constexpr std::string_view DOCTYPE_START = "<!DOCTYPE";
constexpr std::string_view PI_END = "?>";

// What each byte is to the reader; looked up, as every byte of a tag is.
enum ByteClass : unsigned char {
  // Single bits, as a byte can be in two classes: a blank is SPACE and NAME_END, 1 | 4 = 5.
  SPACE = 1,       // blank or line end
  NAME_START = 2,  // may start a name
  NAME_END = 4,    // ends a name or an attribute's name
};

constexpr std::array<unsigned char, 256> ByteClasses() {
  std::array<unsigned char, 256> classes{};
  for (std::size_t byte = 0; byte < classes.size(); ++byte) {
    const bool letter = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
    // Bytes from 0x80 up count as letters, so names in UTF-8 or a code page are read without
    // decoding. Digits don't, so "<3" stays text.
    if (letter || byte == '_' || byte == ':' || byte >= 0x80) classes[byte] |= NAME_START;
  }
  for (const char c : {' ', '\t', '\r', '\n'}) {
    classes[static_cast<unsigned char>(c)] |= SPACE | NAME_END;
  }
  for (const char c : {'>', '/', '<', '='}) classes[static_cast<unsigned char>(c)] |= NAME_END;
  return classes;
}
constexpr std::array<unsigned char, 256> BYTE_CLASSES = ByteClasses();

bool Is(char c, ByteClass byteClass) {
  // The cast matters where char is signed: a byte from 0x80 up would give a negative index.
  return (BYTE_CLASSES[static_cast<unsigned char>(c)] & byteClass) != 0;
}
bool IsSpace(char c) { return Is(c, SPACE); }
bool IsNameStart(char c) { return Is(c, NAME_START); }
bool EndsName(char c) { return Is(c, NAME_END); }

// True when the "<" at `pos` starts markup rather than being a stray byte of text.
bool StartsMarkup(std::string_view bytes, std::size_t pos) {
  // A "<" as the last byte is text; this also lets ReadMarkup read the byte after "<" unchecked.
  if (pos + 1 >= bytes.size()) return false;
  const char next = bytes[pos + 1];
  return next == '/' || next == '!' || next == '?' || IsNameStart(next);
}

// The first "<" at or after `pos` that starts markup; bytes.size() when none.
std::size_t FindMarkup(std::string_view bytes, std::size_t pos) {
  for (;;) {
    pos = bytes.find('<', pos);
    if (pos == std::string_view::npos) return bytes.size();
    if (StartsMarkup(bytes, pos)) return pos;
    // Passes a stray "<": in "a < b<c>" the search goes on from 2 and stops at 5.
    ++pos;
  }
}

}  // namespace

std::optional<std::string_view> XmlPull::AttributeValue(std::string_view name) const {
  for (const XmlPull::Attribute& attribute : m_attributes) {
    // Of two attributes with the same name the first one wins.
    if (attribute.name == name) return attribute.rawValue;
  }
  return std::nullopt;
}

XmlPull::Token XmlPull::EndOpen() {
  // Needs an open element. The name outlives the pop, as it points into the bytes and not into
  // m_open.
  m_name = m_open.back();
  m_open.pop_back();
  return Token::End;
}

XmlPull::Token XmlPull::Next() {
  // Before any new bytes are read, or the next token would come ahead of Ends that belong before
  // it.
  if (m_pendingEnds > 0) {
    --m_pendingEnds;
    return EndOpen();
  }
  for (;;) {
    if (m_pos >= m_bytes.size()) {
      // One End per call until none is open; from then on each call gives Done.
      if (!m_open.empty()) return EndOpen();
      return Token::Done;
    }
    if (m_bytes[m_pos] != '<' || !StartsMarkup(m_bytes, m_pos)) {
      // From the next byte on, as this one is known to be text, even if it is a "<". So each round
      // moves forward.
      const std::size_t end = FindMarkup(m_bytes, m_pos + 1);
      m_text = m_bytes.substr(m_pos, end - m_pos);
      m_literal = false;
      m_pos = end;
      // Text outside the root or within a skipped element is dropped.
      if (!m_open.empty() && m_skippedDepth == 0) return Token::Text;
      continue;
    }
    switch (ReadMarkup()) {
      case Markup::Element:
        return Token::Start;
      case Markup::Closed:
        return EndOpen();
      case Markup::Literal:
        if (!m_open.empty() && m_skippedDepth == 0) return Token::Text;
        break;
      case Markup::Skipped:
        break;
      case Markup::Cut:
        // Nothing after a cut is read; the next round closes what is open.
        m_pos = m_bytes.size();
        break;
    }
  }
}

XmlPull::Markup XmlPull::ReadMarkup() {
  switch (m_bytes[m_pos + 1]) {
    case '/':
      return ReadEndTag();
    case '!':
      return ReadBang();
    case '?':
      return SkipPast(PI_END);
    default:
      return ReadStartTag();
  }
}

XmlPull::Markup XmlPull::ReadStartTag() {
  const std::size_t nameStart = m_pos + 1;
  std::size_t pos = nameStart;
  while (pos < m_bytes.size() && !EndsName(m_bytes[pos])) ++pos;
  const std::string_view name = m_bytes.substr(nameStart, pos - nameStart);
  m_pos = pos;
  bool selfClosing = false;
  // Read even for an element about to be skipped, as this is what moves m_pos past the tag.
  if (!ReadAttributes(selfClosing)) return Markup::Cut;
  if (m_skippedDepth > 0 || m_open.size() >= MAX_DEPTH) {
    // A self-closing tag has no end tag to count back down. With 64 open, "<x><y/></x>" takes the
    // count to 1, leaves it there for y and returns it to 0.
    if (!selfClosing) ++m_skippedDepth;
    return Markup::Skipped;
  }
  m_name = name;
  m_open.push_back(name);
  // The next call gives the End, so "<a/>" reads like "<a></a>".
  if (selfClosing) m_pendingEnds = 1;
  return Markup::Element;
}

// Reads the attributes up to the tag's end; false when the bytes end first.
bool XmlPull::ReadAttributes(bool& selfClosing) {
  m_attributes.clear();
  for (;;) {
    while (m_pos < m_bytes.size() && IsSpace(m_bytes[m_pos])) ++m_pos;
    if (m_pos >= m_bytes.size()) return false;
    const char c = m_bytes[m_pos];
    if (c == '>') {
      ++m_pos;
      return true;
    }
    if (c == '<') return true;  // a tag left open: the next markup ends it
    if (c == '/') {
      ++m_pos;
      if (m_pos < m_bytes.size() && m_bytes[m_pos] == '>') {
        ++m_pos;
        selfClosing = true;
        return true;
      }
      // A "/" without ">" after it is passed over.
      continue;
    }
    const std::size_t nameStart = m_pos;
    while (m_pos < m_bytes.size() && !EndsName(m_bytes[m_pos])) ++m_pos;
    const std::string_view name = m_bytes.substr(nameStart, m_pos - nameStart);
    while (m_pos < m_bytes.size() && IsSpace(m_bytes[m_pos])) ++m_pos;
    // Stays empty for an attribute without "=".
    std::string_view value;
    if (m_pos < m_bytes.size() && m_bytes[m_pos] == '=') {
      ++m_pos;
      while (m_pos < m_bytes.size() && IsSpace(m_bytes[m_pos])) ++m_pos;
      if (m_pos >= m_bytes.size()) return false;
      const char quote = m_bytes[m_pos];
      if (quote == '"' || quote == '\'') {
        const std::size_t close = m_bytes.find(quote, m_pos + 1);
        // A quote never closed runs to the end of the bytes, so the whole tag counts as cut off.
        if (close == std::string_view::npos) return false;
        value = m_bytes.substr(m_pos + 1, close - m_pos - 1);
        m_pos = close + 1;
      } else {
        const std::size_t valueStart = m_pos;
        while (m_pos < m_bytes.size() && !IsSpace(m_bytes[m_pos]) && m_bytes[m_pos] != '>' &&
               m_bytes[m_pos] != '<') {
          ++m_pos;
        }
        value = m_bytes.substr(valueStart, m_pos - valueStart);
      }
    }
    // The name is empty when "=" comes first; such a value is read past but not kept.
    if (!name.empty() && m_attributes.size() < MAX_ATTRIBUTES) {
      m_attributes.push_back({name, value});
    }
  }
}

XmlPull::Markup XmlPull::ReadEndTag() {
  const std::size_t nameStart = m_pos + 2;
  std::size_t pos = nameStart;
  while (pos < m_bytes.size() && !EndsName(m_bytes[pos])) ++pos;
  const std::string_view name = m_bytes.substr(nameStart, pos - nameStart);
  const std::size_t close = m_bytes.find_first_of("<>", pos);
  if (close == std::string_view::npos) return Markup::Cut;
  // Where the ">" is missing, the next "<" ends the tag and is left to be read: "</a<b>" goes on
  // at "<b>".
  m_pos = m_bytes[close] == '>' ? close + 1 : close;
  // Within a skipped element end tags only count down; their names aren't compared.
  if (m_skippedDepth > 0) {
    --m_skippedDepth;
    return Markup::Skipped;
  }
  // Searched from the innermost, so of nested elements with one name the inner closes first.
  const auto open = std::find(m_open.rbegin(), m_open.rend(), name);
  if (open == m_open.rend()) return Markup::Skipped;
  // It ends the elements inside it too, innermost first: one now, the rest owed.
  m_pendingEnds = static_cast<std::size_t>(open - m_open.rbegin());
  // With a, b and c open, "</a>" is 2 from the innermost: c ends now, b and a in the next two
  // calls.
  return Markup::Closed;
}

XmlPull::Markup XmlPull::ReadBang() {
  const std::string_view rest = m_bytes.substr(m_pos);
  if (rest.starts_with(COMMENT_START)) return SkipPast(COMMENT_END);
  if (rest.starts_with(CDATA_START)) {
    const std::size_t start = m_pos + CDATA_START.size();
    // The first "]]>" ends the section; any "<" or "&" before it is plain text.
    const std::size_t end = m_bytes.find(CDATA_END, start);
    if (end == std::string_view::npos) return Markup::Cut;
    m_text = m_bytes.substr(start, end - start);
    m_literal = true;
    m_pos = end + CDATA_END.size();
    return Markup::Literal;
  }
  if (rest.starts_with(DOCTYPE_START)) return SkipDoctype();
  // Any other "<!" runs to the next ">".
  return SkipPast(">");
}

XmlPull::Markup XmlPull::SkipPast(std::string_view terminator) {
  // Starts after the two opening bytes, so that the "?" of "<?>" can't serve as part of its own
  // end.
  const std::size_t end = m_bytes.find(terminator, m_pos + 2);
  if (end == std::string_view::npos) return Markup::Cut;
  m_pos = end + terminator.size();
  return Markup::Skipped;
}

// Past the DOCTYPE's ">": its quoted strings, comments and internal subset in
// brackets skipped as they stand.
XmlPull::Markup XmlPull::SkipDoctype() {
  std::size_t pos = m_pos + DOCTYPE_START.size();
  bool inSubset = false;
  while (pos < m_bytes.size()) {
    const char c = m_bytes[pos];
    // Tested before the quotes, as an apostrophe in a comment must not open a string.
    if (m_bytes.substr(pos).starts_with(COMMENT_START)) {
      pos = m_bytes.find(COMMENT_END, pos + COMMENT_START.size());
      if (pos == std::string_view::npos) return Markup::Cut;
      // One short of the end, since the step at the bottom of the loop adds the last byte.
      pos += COMMENT_END.size() - 1;
    } else if (c == '"' || c == '\'') {
      // Jumps to the closing quote, so a ">" or "]" within a string doesn't count.
      pos = m_bytes.find(c, pos + 1);
      if (pos == std::string_view::npos) return Markup::Cut;
    } else if (c == '[') {
      // From here a ">" ends only a declaration of the subset, as in "<!ELEMENT a ANY>", and not
      // the DOCTYPE.
      inSubset = true;
    } else if (c == ']') {
      inSubset = false;
    } else if (c == '>' && !inSubset) {
      m_pos = pos + 1;
      return Markup::Skipped;
    }
    ++pos;
  }
  return Markup::Cut;
}

}  // namespace pitboard
