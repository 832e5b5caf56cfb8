#pragma once

#include <string>

#include "site/session_details.h"

namespace pitboard {

// The style sheet of `session`'s page: SESSION_PAGE_CSS, and SESSION_DETAIL_CSS
// when the session has details to show.
std::string SessionPageCss(const SessionDetails& details);

}  // namespace pitboard
