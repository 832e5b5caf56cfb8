#pragma once

#include <optional>
#include <string>
#include <vector>

#include "site/site_file.h"

namespace pitboard {

// A log of the watched folder, as the watch read it once it settled.
struct ChangedLog {
  std::wstring path;
  std::optional<std::string> bytes;  // what it holds now; nullopt when it went away
};

// A site the watch of a folder keeps up to date: told which logs changed, it
// builds again what they touch (everything on the first call) and writes only
// the pages whose bytes changed.
class WatchedSite {
 public:
  virtual ~WatchedSite() = default;

  virtual SiteOutcome Rebuild(const std::vector<ChangedLog>& changes) = 0;
};

}  // namespace pitboard
