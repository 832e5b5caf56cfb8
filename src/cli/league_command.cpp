/*
 * Loads a league's season, makes the output folder and writes the site into it, turning each
 * outcome into messages and an exit status. Loading comes first, so a league that fails to load
 * returns before the folder is made. The caller must have set both `line.league` and
 * `line.output`.
 */
#include "cli/league_command.h"

#include "framework/folders.h"
#include "framework/wide_text.h"
#include "season/season_loader.h"
#include "site/league_site.h"

namespace pitboard {
namespace {

constexpr int EXIT_WRITTEN = 0;
constexpr int EXIT_FAILED = 1;

}  // namespace

int RunLeagueSiteCommand(const CommandLine& line, const CodePage& fallback, TextOutput& out,
                         TextOutput& err) {
  SeasonLoad load = LoadSeason(*line.league, fallback);
  if (!load.season) {
    err << "pitboard: " << load.error << "\n";
    return EXIT_FAILED;
  }
  if (line.title) load.season->league.title = WideToUtf8(*line.title);
  const std::wstring& folder = *line.output;
  if (!MakeFolder(folder)) {
    err << "pitboard: " << WideToUtf8(folder) << ": Can't make the folder of the site.\n";
    return EXIT_FAILED;
  }
  const LeagueSiteOutcome outcome = WriteLeagueSite(folder, *load.season);
  for (const std::wstring& page : outcome.failedPages) {
    err << "pitboard: " << WideToUtf8(page) << ": Can't write this page.\n";
  }
  if (!outcome.indexPath.empty()) out << WideToUtf8(outcome.indexPath) << "\n";
  // One failed page is enough for status 1, even when the index path was printed.
  return outcome.failedPages.empty() ? EXIT_WRITTEN : EXIT_FAILED;
}

}  // namespace pitboard
