#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "formats/rfactor_xml/xml_pull.h"

namespace pitboard {

// Reading a document element by element over XmlPull, for a reader that knows
// the document's shape: it asks for the children of an element it has started,
// reads the text of one, or skips one whole.

// After the Start of an element at `depth`: true at the Start of its next
// child, false once the element has ended.
bool NextChild(XmlPull& xml, std::size_t depth);

// Past the End of the element just started.
void SkipElement(XmlPull& xml);

// The raw text of the element just started, past its End: its pieces (text
// split by comments, CDATA sections) joined, a CDATA section's "&" written as
// "&amp;" so that it stays itself; the texts of elements inside it are left
// out. A text in one piece is a view of the document's bytes; one in pieces is
// joined in `joined`, and valid until it changes.
std::string_view ElementText(XmlPull& xml, std::string& joined);

}  // namespace pitboard
