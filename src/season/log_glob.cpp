/*
 * Turns one log entry of a league file into paths. FindLogFiles joins the entry to the base
 * folder, splits off the last part, and either lists that folder for matches or tests for the
 * single file. File system errors don't throw here: they end as an empty list, which the caller
 * must treat as nothing found.
 */
#include "season/log_glob.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "framework/wide_text.h"
#include "season/wildcard.h"

namespace pitboard {
namespace {

namespace fs = std::filesystem;

bool IsAbsolute(std::string_view path) {
  constexpr std::size_t DRIVE_LENGTH = 2;
  if (!path.empty() && (path.front() == '/' || path.front() == '\\')) return true;
  return path.size() >= DRIVE_LENGTH && path[1] == ':';
}

bool IsFile(const std::wstring& path) {
  std::error_code error;
  return fs::is_regular_file(FileSystemPath(path), error);
}

// The files of `folder` whose names match `namePattern`, by name.
std::vector<std::wstring> MatchingFiles(const std::wstring& folder, std::string_view namePattern) {
  std::vector<std::wstring> paths;
  std::error_code error;
  const fs::path native = FileSystemPath(folder.empty() ? L"." : folder);
  // The error_code forms keep a missing or unreadable folder from throwing; the loop just ends.
  for (fs::directory_iterator entry(native, error), end; !error && entry != end;
       entry.increment(error)) {
    // Kept apart from `error` so that one entry whose type can't be read is skipped without ending
    // the listing.
    std::error_code typeError;
    const std::string name = WideToUtf8(WidePath(entry->path().filename()));
    if (entry->is_regular_file(typeError) && WildcardMatch(namePattern, name)) {
      paths.push_back(folder + Utf8ToWide(name));
    }
  }
  // Directory order is unspecified, so sorting makes the result repeatable.
  std::sort(paths.begin(), paths.end());
  return paths;
}

}  // namespace

std::wstring FolderOfPath(const std::wstring& path) {
  const std::size_t separator = path.find_last_of(L"/\\");
  return separator == std::wstring::npos ? std::wstring() : path.substr(0, separator + 1);
}

LogPatternFiles FindLogFiles(const std::wstring& baseFolder, std::string_view pattern) {
  LogPatternFiles files;
  const std::wstring path =
      (IsAbsolute(pattern) ? std::wstring() : baseFolder) + Utf8ToWide(pattern);
  const std::wstring folder = FolderOfPath(path);
  const std::string name = WideToUtf8(path.substr(folder.size()));
  if (HasWildcard(WideToUtf8(folder))) {
    files.problem = "\"*\" and \"?\" may stand in the file name only, not in its folders";
  } else if (name.empty()) {
    files.problem = "names a folder, not a log";
  } else if (HasWildcard(name)) {
    files.paths = MatchingFiles(folder, name);
  } else if (IsFile(path)) {
    files.paths.push_back(path);
  }
  return files;
}

}  // namespace pitboard
