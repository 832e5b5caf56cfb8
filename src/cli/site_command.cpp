/*
 * Builds a site once, from leagues when one is given and from the logs otherwise, and leaves
 * messages and exit status to `ReportSite`. The caller must have set `line.output`.
 */
#include "cli/site_command.h"

#include <optional>
#include <string>

#include "cli/report.h"
#include "framework/wide_text.h"
#include "site/folder_site.h"
#include "site/league_site.h"

namespace pitboard {

int RunSiteCommand(const CommandLine& line, const CodePage& fallback, TextOutput& out,
                   TextOutput& err) {
  const std::wstring& folder = *line.output;
  std::optional<std::string> title;
  if (line.title) title = WideToUtf8(*line.title);
  if (!line.league)
    return ReportSite(BuildFolderSite(line.logs, folder, title, fallback), folder, out, err);
  // The league of `line.league` stays first, with the further ones after it in their given order.
  std::vector<std::wstring> leagues{*line.league};
  leagues.insert(leagues.end(), line.moreLeagues.begin(), line.moreLeagues.end());
  const SiteOutcome outcome = BuildLeagueSite(leagues, folder, title, fallback);
  return ReportSite(outcome, folder, out, err);
}

}  // namespace pitboard
