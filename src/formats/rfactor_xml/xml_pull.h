#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace pitboard {

// A pull reader of XML that reads what the games write, however messy: it
// never rejects a document. It hands out elements and raw text in order and
// keeps them balanced: every Start gets its End.
//
// - A "<" that can't start markup (a name, "/", "!" or "?" doesn't follow) is text.
// - An end tag closes the open element of its name and those inside it; one
//   that names no open element is ignored. Elements nested deeper than
//   MAX_DEPTH are skipped whole.
// - The end of the bytes closes every open element; a tag, comment or
//   section cut off by it is dropped.
// - A DOCTYPE, its internal subset included, comments and processing
//   instructions are skipped unread: no entity is ever declared, expanded or
//   fetched.
// Texts are raw bytes: entities and code pages are the reader's business
// (xml_text.h). Views point into the bytes given, which must outlive the reader.
class XmlPull {
 public:
  enum class Token {
    Start,  // an element starts: Name(), Attributes()
    End,    // the element last started and not yet ended ends: Name()
    Text,   // character data within an element: RawText(), IsLiteral()
    Done,   // the document is over
  };

  struct Attribute {
    std::string_view name;
    std::string_view rawValue;  // between its quotes, entities unexpanded
  };

  static constexpr std::size_t MAX_DEPTH = 64;

  explicit XmlPull(std::string_view bytes) : m_bytes(bytes) {}

  Token Next();

  // The element's name, for Start and End.
  std::string_view Name() const { return m_name; }
  // The attributes of the element just started, in the tag's order.
  const std::vector<Attribute>& Attributes() const { return m_attributes; }
  // The raw value of the attribute `name` of the element just started.
  std::optional<std::string_view> AttributeValue(std::string_view name) const;
  // The bytes of a Text token.
  std::string_view RawText() const { return m_text; }
  // True when the text came from a CDATA section: its bytes hold no entity.
  bool IsLiteral() const { return m_literal; }
  // Elements open after this token: a Start counts itself, an End no longer.
  std::size_t Depth() const { return m_open.size(); }

 private:
  enum class Markup {
    Element,  // a start tag: Start
    Closed,   // an end tag of an open element: End
    Literal,  // a CDATA section: Text
    Skipped,  // nothing to hand out
    Cut,      // the bytes end inside it
  };

  Token EndOpen();
  Markup ReadMarkup();
  Markup ReadStartTag();
  Markup ReadEndTag();
  Markup ReadBang();
  Markup SkipPast(std::string_view terminator);
  Markup SkipDoctype();
  bool ReadAttributes(bool& selfClosing);

  std::string_view m_bytes;
  std::size_t m_pos = 0;
  std::vector<std::string_view> m_open;  // names of the open elements
  std::size_t m_pendingEnds = 0;         // Ends owed before the next token
  std::size_t m_skippedDepth = 0;        // open elements below MAX_DEPTH, skipped
  std::string_view m_name;
  std::vector<Attribute> m_attributes;
  std::string_view m_text;
  bool m_literal = false;
  bool m_done = false;
};

}  // namespace pitboard
