/*
 * Answers questions about paths, lists folders and makes them, through the std::filesystem calls
 * that report into an error_code. A path that is missing or can't be examined therefore gives
 * false or an empty list, not a filesystem_error. Lists are sorted because directory_iterator
 * promises no order.
 */
#include "framework/folders.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <system_error>

#include "framework/files.h"
#include "framework/wide_text.h"

namespace pitboard {
namespace {

namespace fs = std::filesystem;

}  // namespace

bool PathExists(const std::wstring& path) {
  std::error_code error;
  return fs::exists(FileSystemPath(path), error);
}

bool IsFolder(const std::wstring& path) {
  std::error_code error;
  return fs::is_directory(FileSystemPath(path), error);
}

bool IsRegularFile(const std::wstring& path) {
  std::error_code error;
  return fs::is_regular_file(FileSystemPath(path), error);
}

std::vector<std::wstring> FilesInFolder(const std::wstring& folder, std::string* problem) {
  std::vector<std::wstring> files;
  std::error_code error;
  for (fs::directory_iterator entry(FileSystemPath(folder), error), end; !error && entry != end;
       entry.increment(error)) {
    // Kept apart from `error`, so an entry whose type can't be read is left out without ending the
    // listing.
    std::error_code typeError;
    if (entry->is_regular_file(typeError)) files.push_back(WidePath(entry->path()));
  }
  if (problem) problem->clear();
  if (error) {
    // A listing that fails halfway gives no files at all, not a part that looks complete.
    files.clear();
    if (problem) *problem = SystemWords(error);
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<std::wstring> FoldersInFolder(const std::wstring& folder) {
  std::vector<std::wstring> folders;
  std::error_code error;
  for (fs::directory_iterator entry(FileSystemPath(folder), error), end; !error && entry != end;
       entry.increment(error)) {
    std::error_code typeError;
    // is_directory follows links, so a link to a folder has to be ruled out separately.
    if (entry->is_directory(typeError) && !entry->is_symlink(typeError)) {
      folders.push_back(WidePath(entry->path()));
    }
  }
  std::sort(folders.begin(), folders.end());
  return folders;
}

// Compares whole parts, not text: "/a/bc" is not within "/a/b", since "bc" differs from "b".
// weakly_canonical resolves links and dots first, and accepts a path whose end doesn't exist yet.
bool IsWithinFolder(const std::wstring& path, const std::wstring& folder) {
  std::error_code error;
  const fs::path inner = fs::weakly_canonical(FileSystemPath(path), error);
  if (error) return false;
  const fs::path outer = fs::weakly_canonical(FileSystemPath(folder), error);
  if (error) return false;
  auto in = inner.begin();
  for (auto part = outer.begin(); part != outer.end(); ++part, ++in) {
    // "a/b/" ends in an empty part, which any path inside it has.
    if (part->empty() && std::next(part) == outer.end()) break;
    if (in == inner.end() || *in != *part) return false;
  }
  return true;
}

bool MakeFolder(const std::wstring& path) {
  std::error_code error;
  fs::create_directories(FileSystemPath(path), error);
  // create_directories also returns false for a folder that was already there, so the answer comes
  // from looking afterwards.
  return fs::is_directory(FileSystemPath(path), error);
}

}  // namespace pitboard
