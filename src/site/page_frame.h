#pragma once

#include <string_view>

#include "site/html_writer.h"
#include "site/page_style.h"

namespace pitboard {

// The start of a page of Pitboard's own: the HTML5 document in English, UTF-8,
// a viewport for phones, `title`, the base style sheet, `kindCss` and the game's
// accent; then "<body>".
void WritePageStart(HtmlWriter& out, std::string_view title, std::string_view kindCss,
                    const GameAccent& accent);
// "</body></html>".
void WritePageEnd(HtmlWriter& out);

}  // namespace pitboard
