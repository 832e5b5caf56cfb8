#pragma once

#include <optional>
#include <string>
#include <vector>

#include "session/session.h"

namespace pitboard {

// What writing a site came to.
struct SiteOutcome {
  std::wstring indexPath;                 // the index's path, when it was written
  std::vector<std::wstring> failedPages;  // pages that couldn't be written
};

// Writes the site of `events` into the existing `folder`: a page per session
// and index.html, each to a temporary file beside it, renamed over it once
// complete. A page that can't be written is named in the outcome; the rest
// are written all the same.
SiteOutcome WriteSite(const std::wstring& folder, const std::vector<Event>& events,
                      const std::optional<std::string>& title);

}  // namespace pitboard
