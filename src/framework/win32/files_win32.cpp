// The file edge on Windows: paths are opened as the wide text they are.
#include <memory>
#include <string>
#include <utility>

#include "framework/files.h"
#include "framework/win32/windows_api.h"

namespace pitboard {
namespace {

constexpr int CREATE_ATTEMPTS = 100;
// The most bytes one ReadFile or WriteFile call is asked to move.
constexpr std::size_t MAX_CHUNK = 1 << 20;

bool IsUsablePath(const std::wstring& path) {
  return !path.empty() && path.find(L'\0') == std::wstring::npos;
}

class Win32ReadableFile : public ReadableFile {
 public:
  explicit Win32ReadableFile(HANDLE file) : file_(file) {}
  ~Win32ReadableFile() override { CloseHandle(file_); }

  std::size_t Read(char* buffer, std::size_t size) override {
    const DWORD chunk = static_cast<DWORD>(size < MAX_CHUNK ? size : MAX_CHUNK);
    DWORD count = 0;
    if (!ReadFile(file_, buffer, chunk, &count, nullptr)) return 0;
    return count;
  }

 private:
  HANDLE file_;
};

// Creates a new, empty file in `folder` that nobody else uses.
HANDLE CreateTemporary(const std::wstring& folder, std::wstring& temporaryPath) {
  static unsigned counter = 0;
  for (int attempt = 0; attempt < CREATE_ATTEMPTS; ++attempt) {
    temporaryPath = folder + L"pitboard-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                    std::to_wstring(counter++) + L".html.tmp";
    const HANDLE file = CreateFileW(temporaryPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) return file;
  }
  return INVALID_HANDLE_VALUE;
}

bool WriteAll(HANDLE file, std::string_view bytes) {
  while (!bytes.empty()) {
    const DWORD chunk = static_cast<DWORD>(bytes.size() < MAX_CHUNK ? bytes.size() : MAX_CHUNK);
    DWORD written = 0;
    if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0) return false;
    bytes.remove_prefix(written);
  }
  return true;
}

class Win32ReplacingFile : public ReplacingFile {
 public:
  Win32ReplacingFile(HANDLE file, std::wstring target, std::wstring temporaryPath)
      : file_(file), target_(std::move(target)), temporaryPath_(std::move(temporaryPath)) {}

  ~Win32ReplacingFile() override {
    if (file_ != INVALID_HANDLE_VALUE) CloseHandle(file_);
    if (!committed_) DeleteFileW(temporaryPath_.c_str());
  }

  bool Write(std::string_view bytes) override {
    return file_ != INVALID_HANDLE_VALUE && WriteAll(file_, bytes);
  }

  bool Commit() override {
    if (file_ == INVALID_HANDLE_VALUE) return false;
    const bool closed = CloseHandle(file_) != 0;
    file_ = INVALID_HANDLE_VALUE;
    committed_ = closed && MoveFileExW(temporaryPath_.c_str(), target_.c_str(),
                                       MOVEFILE_REPLACE_EXISTING) != 0;
    return committed_;
  }

 private:
  HANDLE file_;
  std::wstring target_;
  std::wstring temporaryPath_;
  bool committed_ = false;
};

}  // namespace

std::unique_ptr<ReadableFile> OpenReadableFile(const std::wstring& path) {
  if (!IsUsablePath(path)) return nullptr;
  // Shared as the C library shares a file it opens; a folder doesn't open.
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return nullptr;
  return std::make_unique<Win32ReadableFile>(file);
}

std::unique_ptr<ReplacingFile> CreateReplacingFile(const std::wstring& path) {
  if (!IsUsablePath(path)) return nullptr;
  std::wstring temporaryPath;
  const HANDLE file = CreateTemporary(FolderOf(path), temporaryPath);
  if (file == INVALID_HANDLE_VALUE) return nullptr;
  return std::make_unique<Win32ReplacingFile>(file, path, std::move(temporaryPath));
}

std::wstring FolderOf(const std::wstring& path) {
  const std::size_t separator = path.find_last_of(L"\\/:");
  return separator == std::wstring::npos ? std::wstring() : path.substr(0, separator + 1);
}

}  // namespace pitboard
