#pragma once

#include <optional>
#include <string>
#include <vector>

#include "session/session.h"
#include "site/site_plan.h"

namespace pitboard {

// Writing a site into an existing folder. Each page goes to a temporary file
// beside it and is renamed over it once complete; a page that can't be written
// is named in `failedPages`, and the others are written all the same.

// The pages of the sessions of `planned`, from `event`: the event the plan was
// made of, or the same event read again whole (same sessions, same order).
void WriteEventPages(const std::wstring& folder, const PlannedEvent& planned, const Event& event,
                     std::vector<std::wstring>& failedPages);

// index.html of `plan`; its path, or nullopt (and the path in `failedPages`).
std::optional<std::wstring> WriteIndex(const std::wstring& folder,
                                       const std::vector<PlannedEvent>& plan,
                                       const std::string& siteTitle,
                                       std::vector<std::wstring>& failedPages);

}  // namespace pitboard
