/*
 * Writes a page through Win32 calls into a temporary file beside the target, then moves it over
 * the target. Create opens the temporary file, Write appends to it, and Commit closes and moves
 * it; after Commit, further writes fail. The destructor deletes the temporary file unless the move
 * succeeded.
 */
#include <windows.h>

#include <memory>
#include <string>
#include <utility>

#include "report/page_file.h"

namespace pitboard {
namespace {

constexpr int CREATE_ATTEMPTS = 100;

// The folder part of `path`, up to and including its last separator.
std::wstring FolderOf(const std::wstring& path) {
  // The colon counts as a separator, so "C:r.html" gives "C:". A bare name gives an empty folder,
  // meaning the current directory.
  const std::size_t separator = path.find_last_of(L"\\/:");
  return separator == std::wstring::npos ? std::wstring() : path.substr(0, separator + 1);
}

// Creates a new, empty file beside `target` that nobody else uses.
HANDLE CreateTemporary(const std::wstring& target, std::wstring& temporaryPath) {
  // Kept across calls, so that pages open together in one process get different names.
  static unsigned counter = 0;
  const std::wstring folder = FolderOf(target);
  for (int attempt = 0; attempt < CREATE_ATTEMPTS; ++attempt) {
    temporaryPath = folder + L"pitboard-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                    std::to_wstring(counter++) + L".html.tmp";
    const HANDLE file = CreateFileW(temporaryPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    // CREATE_NEW refuses an existing file; only that error is worth another number, and others end
    // the search at once.
    if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) return file;
  }
  return INVALID_HANDLE_VALUE;
}

bool WriteAll(HANDLE file, std::string_view bytes) {
  // Chunks of at most 1,048,576 bytes keep the size within a DWORD.
  constexpr std::size_t MAX_CHUNK = 1 << 20;
  while (!bytes.empty()) {
    const DWORD chunk = static_cast<DWORD>(bytes.size() < MAX_CHUNK ? bytes.size() : MAX_CHUNK);
    DWORD written = 0;
    // A write of zero bytes counts as failure, since the loop would otherwise never end.
    if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0) return false;
    bytes.remove_prefix(written);
  }
  return true;
}

}  // namespace

struct PageFile::Open {
  HANDLE file = INVALID_HANDLE_VALUE;
  std::wstring target;
  std::wstring temporaryPath;
  bool committed = false;
};

PageFile::PageFile(std::unique_ptr<Open> open) : open_(std::move(open)) {}

std::unique_ptr<PageFile> PageFile::Create(const std::wstring& path) {
  // An embedded null would cut the path short in the Win32 calls.
  if (path.empty() || path.find(L'\0') != std::wstring::npos) return nullptr;
  auto open = std::make_unique<Open>();
  open->target = path;
  open->file = CreateTemporary(path, open->temporaryPath);
  if (open->file == INVALID_HANDLE_VALUE) return nullptr;
  return std::unique_ptr<PageFile>(new PageFile(std::move(open)));
}

PageFile::~PageFile() {
  // The file was opened without sharing, so it must be closed before it can be deleted.
  if (open_->file != INVALID_HANDLE_VALUE) CloseHandle(open_->file);
  if (!open_->committed) DeleteFileW(open_->temporaryPath.c_str());
}

bool PageFile::Write(std::string_view bytes) {
  return open_->file != INVALID_HANDLE_VALUE && WriteAll(open_->file, bytes);
}

bool PageFile::Commit() {
  if (open_->file == INVALID_HANDLE_VALUE) return false;
  const bool closed = CloseHandle(open_->file) != 0;
  // Cleared even when closing failed, so the destructor doesn't close the handle again.
  open_->file = INVALID_HANDLE_VALUE;
  // The move comes after the close because the open handle allows no sharing.
  open_->committed = closed && MoveFileExW(open_->temporaryPath.c_str(), open_->target.c_str(),
                                           MOVEFILE_REPLACE_EXISTING) != 0;
  return open_->committed;
}

}  // namespace pitboard
