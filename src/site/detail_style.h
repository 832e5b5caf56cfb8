#pragma once

#include <string>

#include "session/session.h"

namespace pitboard {

// The style sheet of `session`'s page: SESSION_PAGE_CSS, and SESSION_DETAIL_CSS
// when the session has details to show (DetailsOf).
std::string SessionPageCss(const Session& session);

}  // namespace pitboard
