#include "framework/folders.h"

#include <algorithm>
#include <filesystem>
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
    std::error_code typeError;
    if (entry->is_regular_file(typeError)) files.push_back(WidePath(entry->path()));
  }
  if (problem) problem->clear();
  if (error) {
    files.clear();
    if (problem) *problem = SystemWords(error);
  }
  std::sort(files.begin(), files.end());
  return files;
}

bool MakeFolder(const std::wstring& path) {
  std::error_code error;
  fs::create_directories(FileSystemPath(path), error);
  return fs::is_directory(FileSystemPath(path), error);
}

}  // namespace pitboard
