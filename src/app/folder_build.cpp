/*
 * Makes a site from paths dropped on the program and puts it in a folder named after where they
 * came from. DroppedPaths splits the command line, and BuildFolderSiteBeside picks the folder from
 * the first path, has the site built, and gathers what went wrong into one text to show. The
 * report holds the index page's path beside that text, so a site can be built and still have
 * problems to tell.
 */
#include "app/folder_build.h"

#include "framework/files.h"
#include "framework/folders.h"
#include "framework/wide_text.h"
#include "site/folder_site.h"

namespace pitboard {
namespace {

constexpr std::wstring_view SITE_SUFFIX = L" site";
constexpr std::wstring_view SEPARATORS = L"/\\";

bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n'; }

// `path` without the separators at its end.
std::wstring_view Trimmed(std::wstring_view path) {
  // Stops at one character, so a root such as "/" stays a path.
  while (path.size() > 1 && SEPARATORS.find(path.back()) != std::wstring_view::npos) {
    path.remove_suffix(1);
  }
  return path;
}

// The last name of `folder`: "Cup" of "C:\Results\Cup\".
std::wstring LastName(std::wstring_view folder) {
  folder = Trimmed(folder);
  const std::size_t separator = folder.find_last_of(SEPARATORS);
  return std::wstring(separator == std::wstring_view::npos ? folder : folder.substr(separator + 1));
}

}  // namespace

// Blanks split paths only outside quotes, and the quotes themselves are dropped: "C:\My Cup"
// D:\a.txt with the first path quoted gives C:\My Cup and D:\a.txt. An unclosed quote runs to the
// end, and an empty pair gives no path.
std::vector<std::wstring> DroppedPaths(std::wstring_view commandLine) {
  std::vector<std::wstring> paths;
  std::size_t i = 0;
  while (i < commandLine.size()) {
    if (IsBlank(commandLine[i])) {
      ++i;
      continue;
    }
    std::wstring path;
    bool quoted = false;
    for (; i < commandLine.size() && (quoted || !IsBlank(commandLine[i])); ++i) {
      if (commandLine[i] == L'"') {
        quoted = !quoted;
      } else {
        path.push_back(commandLine[i]);
      }
    }
    if (!path.empty()) paths.push_back(std::move(path));
  }
  return paths;
}

std::wstring SiteFolderBeside(const std::vector<std::wstring>& paths) {
  const std::wstring& first = paths.front();
  if (IsFolder(first)) return std::wstring(Trimmed(first)) + std::wstring(SITE_SUFFIX);
  const std::wstring folder = FolderOf(first);
  const std::wstring name = folder.empty() ? L"Results" : LastName(folder);
  return JoinPath(folder.empty() ? L"." : folder, name + std::wstring(SITE_SUFFIX));
}

FolderBuildReport BuildFolderSiteBeside(const std::vector<std::wstring>& paths,
                                        const CodePage& fallback) {
  FolderBuildReport report;
  // Keeps an empty list away from SiteFolderBeside, which reads the first path.
  if (paths.empty()) return report;
  const std::wstring folder = SiteFolderBeside(paths);
  // The site's paths with the separator the paths given have ("C:\Cup site\index.html").
  const std::size_t separator = paths.front().find_last_of(SEPARATORS);
  const wchar_t ending = separator == std::wstring::npos ? L'/' : paths.front()[separator];
  const SiteOutcome outcome = BuildFolderSite(paths, folder + ending, std::nullopt, fallback);
  report.indexPath = outcome.indexPath;
  if (!outcome.mistake.empty()) report.problems = Utf8ToWide(outcome.mistake);
  if (outcome.noFolder) report.problems = L"Can't make the folder of the site:\n" + folder;
  if (!outcome.problems.empty()) report.problems = L"These files were left out:";
  for (const FileProblem& problem : outcome.problems) {
    report.problems.append(L"\n").append(problem.path).append(L": ");
    report.problems.append(Utf8ToWide(problem.message));
  }
  if (!outcome.failedPages.empty()) {
    // A blank line parts this list from earlier text, and is left out when the list comes first.
    report.problems.append(report.problems.empty() ? L"" : L"\n\n");
    report.problems.append(L"These pages couldn't be written:");
    for (const FileProblem& page : outcome.failedPages) {
      report.problems.append(L"\n").append(page.path).append(L": ");
      report.problems.append(Utf8ToWide(page.message));
    }
  }
  return report;
}

}  // namespace pitboard
