#pragma once

#include <string_view>

namespace pitboard {

// The style sheets of Pitboard's pages, kept as CSS files in src/site/style/ and
// built into the program (cmake/embed_styles.cmake): the base every page has,
// then one per page kind. Light and dark by prefers-color-scheme, a print style,
// a phone layout in which tables and charts scroll inside their own box with the
// driver column kept in view. Text at least 4.5:1 against its background in both
// schemes. No class name is given rules by two style sheets of one page kind.
extern const std::string_view PAGE_BASE_CSS;
extern const std::string_view SESSION_PAGE_CSS;
// What a session page shows beyond the text logs' values: classes, sectors,
// stints and tyres, incidents.
extern const std::string_view SESSION_DETAIL_CSS;
extern const std::string_view INDEX_PAGE_CSS;
extern const std::string_view STANDINGS_PAGE_CSS;
// The drivers' pages and the track records' page.
extern const std::string_view HUB_PAGE_CSS;

}  // namespace pitboard
