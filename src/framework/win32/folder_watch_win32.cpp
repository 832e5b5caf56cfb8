// The folder watch on Windows: ReadDirectoryChangesW on the folder, read
// overlapped so that one wait covers its notices and the console's Ctrl-C.
#include <algorithm>
#include <memory>
#include <string>

#include "framework/folder_watch.h"
#include "framework/win32/windows_api.h"

namespace pitboard {
namespace {

constexpr DWORD WATCHED_CHANGES =
    FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_SIZE | FILE_NOTIFY_CHANGE_LAST_WRITE;
// Room for many notices at once; ReadDirectoryChangesW wants it DWORD-aligned.
constexpr DWORD NOTICE_BUFFER_BYTES = 64 * 1024;
// How long closing the console waits for the watch to end cleanly; Windows
// ends the program itself some seconds after.
constexpr DWORD CLOSE_GRACE_MS = 4000;

// Set by the console's control handler, which runs on a thread of its own.
HANDLE g_stopRequested = nullptr;
// Set when the watch has ended, so that closing the console can let it finish.
HANDLE g_watchEnded = nullptr;

BOOL WINAPI OnConsoleControl(DWORD type) {
  switch (type) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
      SetEvent(g_stopRequested);
      return TRUE;
    case CTRL_CLOSE_EVENT:
      SetEvent(g_stopRequested);
      WaitForSingleObject(g_watchEnded, CLOSE_GRACE_MS);
      return TRUE;
    default:
      return FALSE;
  }
}

void AddName(FolderChanges& changes, const std::wstring& name) {
  if (std::find(changes.names.begin(), changes.names.end(), name) == changes.names.end()) {
    changes.names.push_back(name);
  }
}

class Win32FolderWatch : public FolderWatch {
 public:
  Win32FolderWatch(HANDLE folder, HANDLE noticed) : m_folder(folder) {
    m_overlapped.hEvent = noticed;
    m_reading = StartReading();
  }

  ~Win32FolderWatch() override {
    if (m_reading) {
      DWORD ignored = 0;
      CancelIo(m_folder);
      GetOverlappedResult(m_folder, &m_overlapped, &ignored, TRUE);
    }
    CloseHandle(m_folder);
    CloseHandle(m_overlapped.hEvent);
    SetConsoleCtrlHandler(OnConsoleControl, FALSE);
    SetEvent(g_watchEnded);
  }

  FolderChanges Wait(int timeoutMs) override {
    FolderChanges changes;
    if (!m_reading) {
      changes.folderGone = true;
      return changes;
    }
    const HANDLE waited[] = {g_stopRequested, m_overlapped.hEvent};
    const DWORD which = WaitForMultipleObjects(
        2, waited, FALSE, timeoutMs < 0 ? INFINITE : static_cast<DWORD>(timeoutMs));
    if (which == WAIT_OBJECT_0) {
      ResetEvent(g_stopRequested);
      changes.stopRequested = true;
    } else if (which == WAIT_OBJECT_0 + 1) {
      TakeNotices(changes);
    }
    return changes;
  }

 private:
  bool StartReading() {
    return ReadDirectoryChangesW(m_folder, m_buffer, NOTICE_BUFFER_BYTES, FALSE, WATCHED_CHANGES,
                                 nullptr, &m_overlapped, nullptr) != 0;
  }

  void TakeNotices(FolderChanges& changes) {
    DWORD length = 0;
    if (!GetOverlappedResult(m_folder, &m_overlapped, &length, FALSE)) {
      if (GetLastError() == ERROR_NOTIFY_ENUM_DIR) {
        changes.overflowed = true;
      } else {
        changes.folderGone = true;
        m_reading = false;
        return;
      }
    } else if (length == 0) {
      changes.overflowed = true;  // more notices than the buffer holds
    }
    for (DWORD at = 0; length > 0;) {
      const auto* notice = reinterpret_cast<const FILE_NOTIFY_INFORMATION*>(m_buffer + at);
      AddName(changes, std::wstring(notice->FileName, notice->FileNameLength / sizeof(WCHAR)));
      if (notice->NextEntryOffset == 0) break;
      at += notice->NextEntryOffset;
    }
    m_reading = StartReading();
    if (!m_reading) changes.folderGone = true;
  }

  HANDLE m_folder;
  OVERLAPPED m_overlapped = {};
  alignas(DWORD) BYTE m_buffer[NOTICE_BUFFER_BYTES];
  bool m_reading = false;
};

}  // namespace

std::unique_ptr<FolderWatch> WatchFolder(const std::wstring& folder) {
  if (folder.empty() || folder.find(L'\0') != std::wstring::npos) return nullptr;
  if (!g_stopRequested) g_stopRequested = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  if (!g_watchEnded) g_watchEnded = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  if (!g_stopRequested || !g_watchEnded) return nullptr;
  const HANDLE handle = CreateFileW(
      folder.c_str(), FILE_LIST_DIRECTORY, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OVERLAPPED, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return nullptr;
  const HANDLE noticed = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  if (!noticed) {
    CloseHandle(handle);
    return nullptr;
  }
  ResetEvent(g_stopRequested);
  ResetEvent(g_watchEnded);
  SetConsoleCtrlHandler(OnConsoleControl, TRUE);
  return std::make_unique<Win32FolderWatch>(handle, noticed);
}

}  // namespace pitboard
