// The file edge on Windows: paths are opened as the wide text they are.
#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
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

// The temporary files in the making, for the console handler to remove.
constexpr int MAX_TEMPORARIES = 8;
std::atomic<const wchar_t*> temporaries[MAX_TEMPORARIES];

// Ctrl-C and Ctrl-Break end the program; its temporary files go first. They
// are open with delete sharing, so they vanish as the program ends.
BOOL WINAPI RemoveTemporaries(DWORD event) {
  if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT) {
    for (std::atomic<const wchar_t*>& slot : temporaries) {
      if (const wchar_t* path = slot.load()) DeleteFileW(path);
    }
  }
  return FALSE;  // the default handler ends the program
}

int RememberTemporary(const wchar_t* path) {
  static const bool handled = SetConsoleCtrlHandler(RemoveTemporaries, TRUE) != 0;
  static_cast<void>(handled);
  for (int slot = 0; slot < MAX_TEMPORARIES; ++slot) {
    const wchar_t* empty = nullptr;
    if (temporaries[slot].compare_exchange_strong(empty, path)) return slot;
  }
  return -1;
}

void ForgetTemporary(int slot) {
  if (slot >= 0) temporaries[slot].store(nullptr);
}

// An existing file opened for no access, to learn what it is; INVALID_HANDLE_VALUE
// when there is none.
HANDLE OpenToInspect(const std::wstring& path) {
  return CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                     nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

class Win32ReadableFile : public ReadableFile {
 public:
  explicit Win32ReadableFile(HANDLE file) : m_file(file) {}
  ~Win32ReadableFile() override { CloseHandle(m_file); }

  std::size_t Read(char* buffer, std::size_t size) override {
    const DWORD chunk = static_cast<DWORD>(size < MAX_CHUNK ? size : MAX_CHUNK);
    DWORD count = 0;
    if (!ReadFile(m_file, buffer, chunk, &count, nullptr)) return 0;
    return count;
  }

 private:
  HANDLE m_file;
};

// Creates a new, empty file in `folder` that nobody else uses.
HANDLE CreateTemporary(const std::wstring& folder, std::wstring& temporaryPath) {
  static unsigned counter = 0;
  for (int attempt = 0; attempt < CREATE_ATTEMPTS; ++attempt) {
    temporaryPath = folder + L"pitboard-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                    std::to_wstring(counter++) + L".html.tmp";
    const HANDLE file = CreateFileW(temporaryPath.c_str(), GENERIC_WRITE, FILE_SHARE_DELETE,
                                    nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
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
      : m_file(file),
        m_target(std::move(target)),
        m_temporaryPath(std::move(temporaryPath)),
        m_slot(RememberTemporary(m_temporaryPath.c_str())) {}

  ~Win32ReplacingFile() override {
    if (m_file != INVALID_HANDLE_VALUE) CloseHandle(m_file);
    if (!m_committed) DeleteFileW(m_temporaryPath.c_str());
    ForgetTemporary(m_slot);
  }

  bool Write(std::string_view bytes) override {
    return m_file != INVALID_HANDLE_VALUE && WriteAll(m_file, bytes);
  }

  bool Commit() override {
    if (m_file == INVALID_HANDLE_VALUE) return false;
    const bool closed = CloseHandle(m_file) != 0;
    m_file = INVALID_HANDLE_VALUE;
    m_committed = closed && Replace();
    return m_committed;
  }

 private:
  HANDLE m_file;
  std::wstring m_target;
  std::wstring m_temporaryPath;
  int m_slot;
  bool m_committed = false;

  // An existing target is replaced keeping its attributes and security; a new
  // one is the temporary file renamed.
  bool Replace() const {
    if (GetFileAttributesW(m_target.c_str()) != INVALID_FILE_ATTRIBUTES &&
        ReplaceFileW(m_target.c_str(), m_temporaryPath.c_str(), nullptr,
                     REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)) {
      return true;
    }
    return MoveFileExW(m_temporaryPath.c_str(), m_target.c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
  }
};

// A device or a pipe written into as it stands: it can't be replaced, so what
// it gets can't be taken back either.
class Win32DirectFile : public ReplacingFile {
 public:
  explicit Win32DirectFile(HANDLE file) : m_file(file) {}
  ~Win32DirectFile() override {
    if (m_file != INVALID_HANDLE_VALUE) CloseHandle(m_file);
  }

  bool Write(std::string_view bytes) override {
    m_failed = m_failed || m_file == INVALID_HANDLE_VALUE || !WriteAll(m_file, bytes);
    return !m_failed;
  }

  bool Commit() override {
    if (m_file == INVALID_HANDLE_VALUE) return false;
    const bool closed = CloseHandle(m_file) != 0;
    m_file = INVALID_HANDLE_VALUE;
    return closed && !m_failed;
  }

 private:
  HANDLE m_file;
  bool m_failed = false;
};

// The existing character device or pipe at `path`, opened for writing;
// INVALID_HANDLE_VALUE for anything else.
HANDLE OpenDeviceToWrite(const std::wstring& path) {
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return file;
  const DWORD type = GetFileType(file);
  if (type == FILE_TYPE_CHAR || type == FILE_TYPE_PIPE) return file;
  CloseHandle(file);
  return INVALID_HANDLE_VALUE;
}

}  // namespace

std::unique_ptr<ReadableFile> OpenReadableFile(const std::wstring& path, std::string* problem) {
  const auto fail = [problem](std::string_view why) -> std::unique_ptr<ReadableFile> {
    if (problem) *problem = why;
    return nullptr;
  };
  const auto failWithError = [&fail](DWORD code) {
    return fail(SystemWords(std::error_code(static_cast<int>(code), std::system_category())));
  };
  if (!IsUsablePath(path)) return failWithError(ERROR_FILE_NOT_FOUND);
  // A folder doesn't open as a file; say so rather than "Access is denied".
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    return fail(SystemWords(std::make_error_code(std::errc::is_a_directory)));
  }
  // Shared as the C library shares a file it opens.
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return failWithError(GetLastError());
  auto readable = std::make_unique<Win32ReadableFile>(file);
  // A device such as CON or NUL is no log; a pipe reads as a stream.
  if (GetFileType(file) == FILE_TYPE_CHAR) return fail(NOT_REGULAR_FILE);
  return readable;
}

std::string LastFileProblem() {
  const DWORD code = GetLastError();
  return SystemWords(std::error_code(static_cast<int>(code == 0 ? ERROR_GEN_FAILURE : code),
                                     std::system_category()));
}

std::unique_ptr<ReplacingFile> CreateReplacingFile(const std::wstring& path) {
  if (!IsUsablePath(path)) return nullptr;
  if (const HANDLE device = OpenDeviceToWrite(path); device != INVALID_HANDLE_VALUE) {
    return std::make_unique<Win32DirectFile>(device);
  }
  std::wstring temporaryPath;
  const HANDLE file = CreateTemporary(FolderOf(path), temporaryPath);
  if (file == INVALID_HANDLE_VALUE) return nullptr;
  return std::make_unique<Win32ReplacingFile>(file, path, std::move(temporaryPath));
}

bool IsSameFile(const std::wstring& first, const std::wstring& second) {
  if (!IsUsablePath(first) || !IsUsablePath(second)) return false;
  BY_HANDLE_FILE_INFORMATION a = {};
  BY_HANDLE_FILE_INFORMATION b = {};
  for (auto [path, information] : {std::pair{&first, &a}, std::pair{&second, &b}}) {
    const HANDLE file = OpenToInspect(*path);
    if (file == INVALID_HANDLE_VALUE) return false;
    const bool known = GetFileInformationByHandle(file, information) != 0;
    CloseHandle(file);
    if (!known) return false;
  }
  return a.dwVolumeSerialNumber == b.dwVolumeSerialNumber && a.nFileIndexHigh == b.nFileIndexHigh &&
         a.nFileIndexLow == b.nFileIndexLow;
}

std::wstring FolderOf(const std::wstring& path) {
  const std::size_t separator = path.find_last_of(L"\\/:");
  return separator == std::wstring::npos ? std::wstring() : path.substr(0, separator + 1);
}

}  // namespace pitboard
