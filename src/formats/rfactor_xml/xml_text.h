#pragma once

#include <string>
#include <string_view>

#include "text/code_page.h"

namespace pitboard {

// The text of raw XML bytes (an element's text or an attribute's value) as
// UTF-8, decoded the way the text logs' texts are: bytes that are well-formed
// UTF-8 throughout read as UTF-8, any others as a whole by `fallback`, whatever
// the document declares. Then the predefined entities (&lt; &gt; &amp; &apos;
// &quot;) and character references (&#233; &#xE9;) become their characters;
// any other "&", an unknown name or a malformed reference, stays as written. A
// character XML doesn't allow (a control other than tab, line feed and
// carriage return, U+FFFE, U+FFFF, a reference to a surrogate or beyond
// U+10FFFF) becomes U+FFFD. Blanks at either end are dropped.
std::string DecodeXmlText(std::string_view raw, const CodePage& fallback);

// `raw` with its entities and character references expanded as DecodeXmlText
// does, for values that are read as numbers; `scratch` holds the result when
// there is any "&" to expand, else `raw` itself is returned.
std::string_view ExpandEntities(std::string_view raw, std::string& scratch);

}  // namespace pitboard
