#pragma once

#include <optional>
#include <string>
#include <vector>

#include "session/session.h"
#include "site/site_plan.h"

namespace pitboard {

// Writing a site into an existing folder. Each page goes to a temporary file
// beside it and is renamed over it once complete; a page that can't be written
// is named in `failedPages`, and the others are written all the same. A page
// that comes out as its file already holds it is left alone (file time and
// all), so a rebuild rewrites only the pages that changed; the pages replaced
// are named in `writtenPages`, when given.

// What writing a site came to.
struct SiteOutcome {
  std::wstring indexPath;                 // the index's path, when it was written
  std::vector<std::wstring> failedPages;  // pages that couldn't be written
  std::vector<std::wstring> writtenPages; // pages replaced: their bytes changed
};

// The pages of the sessions of `planned`, from `event`: the event the plan was
// made of, or the same event read again whole (same sessions, same order).
void WriteEventPages(const std::wstring& folder, const PlannedEvent& planned, const Event& event,
                     std::vector<std::wstring>& failedPages,
                     std::vector<std::wstring>* writtenPages = nullptr);

// index.html of `plan`; its path, or nullopt (and the path in `failedPages`).
std::optional<std::wstring> WriteIndex(const std::wstring& folder,
                                       const std::vector<PlannedEvent>& plan,
                                       const std::string& siteTitle,
                                       std::vector<std::wstring>& failedPages,
                                       std::vector<std::wstring>* writtenPages = nullptr);

}  // namespace pitboard
