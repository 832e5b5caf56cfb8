#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "session/session.h"
#include "site/site_plan.h"

namespace pitboard {

// What writing a site came to.
struct SiteOutcome {
  std::wstring indexPath;                 // the index's path, when it was written
  std::vector<std::wstring> failedPages;  // pages that couldn't be written
  // Pages whose bytes changed and were replaced; a page that would come out
  // as its file already holds it is left alone, and named in neither list.
  std::vector<std::wstring> writtenPages;
};

// Which session pages a build writes, of the planned site: null for all.
using PagePick = std::function<bool(const PlannedEvent&, const PlannedSession&)>;

// Writes the site of `events` into the existing `folder`: a page per session
// and index.html, each to a temporary file beside it, renamed over it once
// complete. A page that can't be written is named in the outcome; the rest
// are written all the same. With `pick`, only the session pages it picks are
// built (the index always is): what a watch rebuilds when a log changes.
SiteOutcome WriteSite(const std::wstring& folder, const std::vector<Event>& events,
                      const std::optional<std::string>& title, const PagePick& pick = nullptr);

}  // namespace pitboard
