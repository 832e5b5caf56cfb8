// The folder watch on Linux: inotify for the folder's changes, and a signalfd
// for SIGINT and SIGTERM, which stay blocked while the watch lives so they
// arrive as something to read, never in the middle of a write.
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <string>

#include "framework/folder_watch.h"
#include "framework/wide_text.h"

namespace pitboard {
namespace {

constexpr uint32_t WATCHED_CHANGES = IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO |
                                     IN_MOVED_FROM | IN_DELETE | IN_DELETE_SELF | IN_MOVE_SELF |
                                     IN_ONLYDIR;
constexpr uint32_t FOLDER_LOST = IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT | IN_IGNORED;
// Room for many notices at once; a read takes whole notices only.
constexpr std::size_t NOTICE_BUFFER_BYTES = 64 * 1024;

sigset_t StopSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  return signals;
}

void AddName(FolderChanges& changes, const std::wstring& name) {
  if (std::find(changes.names.begin(), changes.names.end(), name) == changes.names.end()) {
    changes.names.push_back(name);
  }
}

class LinuxFolderWatch : public FolderWatch {
 public:
  LinuxFolderWatch(int notices, int signals, const sigset_t& previousMask)
      : m_notices(notices), m_signals(signals), m_previousMask(previousMask) {}

  ~LinuxFolderWatch() override {
    close(m_notices);
    // A stop signal that came after the last wait is taken here, so that
    // unblocking it doesn't end the program after all.
    signalfd_siginfo info;
    while (read(m_signals, &info, sizeof info) == static_cast<ssize_t>(sizeof info)) {
    }
    close(m_signals);
    sigprocmask(SIG_SETMASK, &m_previousMask, nullptr);
  }

  FolderChanges Wait(int timeoutMs) override {
    FolderChanges changes;
    pollfd watched[] = {{m_signals, POLLIN, 0}, {m_notices, POLLIN, 0}};
    int ready;
    do {
      ready = poll(watched, 2, timeoutMs < 0 ? -1 : timeoutMs);
    } while (ready < 0 && errno == EINTR);
    if (ready <= 0) return changes;
    if (watched[0].revents & POLLIN) TakeSignal(changes);
    if (watched[1].revents & POLLIN) TakeNotices(changes);
    return changes;
  }

 private:
  void TakeSignal(FolderChanges& changes) {
    signalfd_siginfo info;
    if (read(m_signals, &info, sizeof info) == static_cast<ssize_t>(sizeof info)) {
      changes.stopRequested = true;
    }
  }

  void TakeNotices(FolderChanges& changes) {
    alignas(inotify_event) char buffer[NOTICE_BUFFER_BYTES];
    const ssize_t length = read(m_notices, buffer, sizeof buffer);
    for (ssize_t at = 0; length > 0 && at < length;) {
      const auto* notice = reinterpret_cast<const inotify_event*>(buffer + at);
      if (notice->mask & IN_Q_OVERFLOW) changes.overflowed = true;
      if (notice->mask & FOLDER_LOST) changes.folderGone = true;
      if (notice->len > 0) AddName(changes, Utf8ToWide(notice->name));
      at += static_cast<ssize_t>(sizeof(inotify_event) + notice->len);
    }
  }

  int m_notices;
  int m_signals;
  sigset_t m_previousMask;
};

}  // namespace

std::unique_ptr<FolderWatch> WatchFolder(const std::wstring& folder) {
  const std::string native = WideToUtf8(folder);
  if (native.empty() || native.find('\0') != std::string::npos) return nullptr;
  const int notices = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (notices < 0) return nullptr;
  if (inotify_add_watch(notices, native.c_str(), WATCHED_CHANGES) < 0) {
    close(notices);
    return nullptr;
  }
  const sigset_t stopSignals = StopSignals();
  sigset_t previousMask;
  sigprocmask(SIG_BLOCK, &stopSignals, &previousMask);
  const int signals = signalfd(-1, &stopSignals, SFD_NONBLOCK | SFD_CLOEXEC);
  if (signals < 0) {
    sigprocmask(SIG_SETMASK, &previousMask, nullptr);
    close(notices);
    return nullptr;
  }
  return std::make_unique<LinuxFolderWatch>(notices, signals, previousMask);
}

}  // namespace pitboard
