#include "site/detail_style.h"

#include "site/page_css.h"
#include "site/session_details.h"

namespace pitboard {

std::string SessionPageCss(const Session& session) {
  std::string css(SESSION_PAGE_CSS);
  if (DetailsOf(session).Any()) css.append(SESSION_DETAIL_CSS);
  return css;
}

}  // namespace pitboard
