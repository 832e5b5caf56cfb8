#include "framework/folders.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "framework/wide_text.h"

namespace pitboard {
namespace {

namespace fs = std::filesystem;

constexpr std::wstring_view LOG_EXTENSION = L".txt";

}  // namespace

bool HasLogExtension(const std::wstring& name) {
  if (name.size() < LOG_EXTENSION.size()) return false;
  return std::equal(
      LOG_EXTENSION.begin(), LOG_EXTENSION.end(),
      name.end() - static_cast<std::ptrdiff_t>(LOG_EXTENSION.size()),
      [](wchar_t a, wchar_t b) { return a == (b >= L'A' && b <= L'Z' ? b + 32 : b); });
}

bool PathExists(const std::wstring& path) {
  std::error_code error;
  return fs::exists(FileSystemPath(path), error);
}

bool IsFolder(const std::wstring& path) {
  std::error_code error;
  return fs::is_directory(FileSystemPath(path), error);
}

std::vector<std::wstring> LogsInFolder(const std::wstring& folder) {
  std::vector<std::wstring> logs;
  std::error_code error;
  for (fs::directory_iterator entry(FileSystemPath(folder), error), end; !error && entry != end;
       entry.increment(error)) {
    std::error_code typeError;
    if (!entry->is_regular_file(typeError)) continue;
    const std::wstring name = WidePath(entry->path().filename());
    if (HasLogExtension(name)) logs.push_back(WidePath(entry->path()));
  }
  std::sort(logs.begin(), logs.end());
  return logs;
}

bool MakeFolder(const std::wstring& path) {
  std::error_code error;
  fs::create_directories(FileSystemPath(path), error);
  return fs::is_directory(FileSystemPath(path), error);
}

}  // namespace pitboard
