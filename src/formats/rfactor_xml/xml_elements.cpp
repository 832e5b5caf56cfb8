/*
 * Tells an element's own content from that of the elements inside it by comparing XmlPull's
 * Depth() with the depth at its Start. The caller must therefore call in right after that Start,
 * before pulling another token.
 */
#include "formats/rfactor_xml/xml_elements.h"

namespace pitboard {
namespace {

void AppendPiece(std::string_view piece, bool escape, std::string& joined) {
  if (!escape) {
    joined.append(piece);
    return;
  }
  for (const char c : piece) {
    if (c == '&') {
      joined.append("&amp;");
    } else {
      joined.push_back(c);
    }
  }
}

}  // namespace

bool NextChild(XmlPull& xml, std::size_t depth) {
  for (;;) {
    switch (xml.Next()) {
      case XmlPull::Token::Start:
        // Deeper Starts are passed over, so a child the caller left unread does no harm.
        if (xml.Depth() == depth + 1) return true;
        break;
      case XmlPull::Token::End:
        // An End no longer counts itself: at depth 2 a child's End leaves 2, the element's own 1.
        if (xml.Depth() < depth) return false;
        break;
      case XmlPull::Token::Text:
        break;
      case XmlPull::Token::Done:
        return false;
    }
  }
}

void SkipElement(XmlPull& xml) {
  const std::size_t depth = xml.Depth();
  while (NextChild(xml, depth)) {
  }
}

std::string_view ElementText(XmlPull& xml, std::string& joined) {
  const std::size_t depth = xml.Depth();
  std::string_view text;
  bool inPieces = false;
  for (;;) {
    const XmlPull::Token token = xml.Next();
    if (token == XmlPull::Token::Done) break;
    if (token == XmlPull::Token::End && xml.Depth() < depth) break;
    if (token != XmlPull::Token::Text || xml.Depth() != depth) continue;
    const std::string_view piece = xml.RawText();
    const bool escape = xml.IsLiteral() && piece.find('&') != std::string_view::npos;
    // One piece needs no copy; an empty one before it doesn't count.
    if (!inPieces && text.empty() && !escape) {
      text = piece;
      continue;
    }
    // Also clears what the caller's string held before.
    if (!inPieces) joined.assign(text);
    inPieces = true;
    AppendPiece(piece, escape, joined);
  }
  return inPieces ? std::string_view(joined) : text;
}

}  // namespace pitboard
