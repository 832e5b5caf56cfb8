#pragma once

#include <optional>
#include <string>
#include <vector>

#include "site/site_file.h"
#include "site/watched_site.h"
#include "text/code_page.h"

namespace pitboard {

// Builds the site of the league files `leagueFiles` (a season each) into
// `folder`, made when missing: a page per session of every round (with the
// stewards' decisions on it), standings.json, then index.html with the
// standings and the rounds, and the drivers' pages and the track records across
// every season. With many seasons, each season's pages and standings are named
// after its title, and index.html links to each. `title`, when given, stands
// for the league's title (the site's, with many seasons); texts of the logs that
// aren't UTF-8 are read by `fallback`. A mistake in the league file or its
// logs stops it before anything is written. Each file goes to a temporary
// file beside it, renamed over it once complete, and only when its bytes
// changed; a page that can't be written is named in the outcome, and the rest
// are written all the same.
SiteOutcome BuildLeagueSite(const std::vector<std::wstring>& leagueFiles,
                            const std::wstring& folder, const std::optional<std::string>& title,
                            const CodePage& fallback);

// The same site, kept up to date under a watch. The league file names its logs
// (in the watched folder or not), so whatever changed, a rebuild reads the
// league file and its logs again (a season reads in well under a second) and
// builds every page; of those, it writes only the pages whose bytes changed:
// the session pages of a changed log, the standings.
class LeagueSite : public WatchedSite {
 public:
  LeagueSite(std::vector<std::wstring> leagueFiles, std::wstring outputFolder,
             std::optional<std::string> title, const CodePage& fallback);

  SiteOutcome Rebuild(const std::vector<ChangedLog>& changes) override;

 private:
  std::vector<std::wstring> m_leagueFiles;
  std::wstring m_outputFolder;
  std::optional<std::string> m_title;
  const CodePage& m_fallback;
};

}  // namespace pitboard
