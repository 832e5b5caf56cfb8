/*
 * Takes the league file's path out of a command line, builds its site into a folder beside it and
 * turns the outcome into the text of one message box. The outcome is checked in a fixed order: a
 * mistake in the league file, a folder that can't be made, then pages that failed. The first that
 * applies decides the message, and success is what remains.
 */
#include "app/league_build.h"

#include "framework/files.h"
#include "framework/wide_text.h"
#include "site/league_site.h"

namespace pitboard {
namespace {

constexpr std::wstring_view SITE_FOLDER = L"site";
constexpr std::wstring_view BLANKS = L" \t\r\n";

}  // namespace

std::optional<std::wstring> LeagueFileArgument(std::wstring_view commandLine) {
  const std::size_t first = commandLine.find_first_not_of(BLANKS);
  if (first == std::wstring_view::npos) return std::nullopt;
  // In "  C:\cup.toml  " the first kept character is at 2 and the last at 12, so the length is 12
  // - 2 + 1 = 11.
  commandLine = commandLine.substr(first, commandLine.find_last_not_of(BLANKS) - first + 1);
  // A lone quote is both front and back; the size check keeps it from counting as a pair.
  if (commandLine.size() >= 2 && commandLine.front() == L'"' && commandLine.back() == L'"') {
    commandLine = commandLine.substr(1, commandLine.size() - 2);
  }
  if (commandLine.empty()) return std::nullopt;
  return std::wstring(commandLine);
}

LeagueBuildReport BuildLeagueSiteBeside(const std::wstring& leagueFile, const CodePage& fallback) {
  const std::wstring leagueFolder = FolderOf(leagueFile);
  const std::wstring folder = leagueFolder + std::wstring(SITE_FOLDER);
  // The site's paths with the separator the league file's path has.
  const wchar_t separator = leagueFolder.empty() ? L'/' : leagueFolder.back();
  const SiteOutcome outcome =
      BuildLeagueSite({leagueFile}, folder + separator, std::nullopt, fallback);
  if (!outcome.mistake.empty()) {
    return {false, L"The league file has a mistake; nothing was written.\n\n" +
                       Utf8ToWide(outcome.mistake)};
  }
  if (outcome.noFolder) return {false, L"Can't make the folder of the site:\n" + folder};
  if (!outcome.failedPages.empty()) {
    std::wstring message = L"Some pages of the site couldn't be written:";
    for (const FileProblem& page : outcome.failedPages) {
      message.append(L"\n").append(page.path).append(L": ").append(Utf8ToWide(page.message));
    }
    return {false, message};
  }
  return {true, L"The site of the league is in\n" + folder + L"\n\nOpen " + outcome.indexPath +
                    L" to see the standings."};
}

}  // namespace pitboard
