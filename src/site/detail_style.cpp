/*
 * Appends the detail rules after the base ones, so they win equal-specificity ties.
 */
#include "site/detail_style.h"

#include "site/page_css.h"

namespace pitboard {

std::string SessionPageCss(const SessionDetails& details) {
  std::string css(SESSION_PAGE_CSS);
  if (details.Any()) css.append(SESSION_DETAIL_CSS);
  return css;
}

}  // namespace pitboard
