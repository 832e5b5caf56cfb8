#pragma once

#include <memory>
#include <string>
#include <vector>

namespace pitboard {

// The system's own notices of changes to the files of one folder (inotify on
// Linux, ReadDirectoryChangesW on Windows), and the user's request to stop.
// This header names no operating-system type; folder_watch_linux.cpp and
// folder_watch_win32.cpp hold its two halves, and the build picks one.

// What one wait came to. Empty when the time ran out first.
struct FolderChanges {
  // Names (without the folder) of the files created, written, renamed into or
  // out of the folder, or removed, since the last wait; each once.
  std::vector<std::wstring> names;
  bool overflowed = false;     // notices were lost: any file may have changed
  bool stopRequested = false;  // SIGINT, SIGTERM; Ctrl-C, Ctrl-Break or the console closed
  bool folderGone = false;     // the folder was removed or moved: nothing more comes
};

class FolderWatch {
 public:
  virtual ~FolderWatch() = default;

  // Waits for changes or a request to stop, at most `timeoutMs` milliseconds
  // (negative: as long as it takes). A request that came while the program
  // was busy elsewhere ends the next wait at once.
  virtual FolderChanges Wait(int timeoutMs) = 0;
};

// Watches the files directly in `folder` (not those of its folders). From
// then until the watch is dropped, SIGINT and SIGTERM (on Windows Ctrl-C,
// Ctrl-Break and closing the console) no longer end the program: they end a
// wait with stopRequested, so the program can finish what it writes and end
// cleanly. Only one watch at a time. Null when the folder can't be watched.
std::unique_ptr<FolderWatch> WatchFolder(const std::wstring& folder);

}  // namespace pitboard
