#pragma once

#include <string>
#include <string_view>

#include "session/session.h"

namespace pitboard {

// The style sheet of what a session page shows beyond the text logs' values.
extern const std::string_view SESSION_DETAIL_CSS;

// The style sheet of `session`'s page: SESSION_PAGE_CSS, and SESSION_DETAIL_CSS
// when the session has details to show (DetailsOf).
std::string SessionPageCss(const Session& session);

}  // namespace pitboard
