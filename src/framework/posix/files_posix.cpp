// The file edge on POSIX systems: paths are opened as their UTF-8 bytes.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "framework/files.h"
#include "framework/wide_text.h"

namespace pitboard {
namespace {

constexpr int CREATE_ATTEMPTS = 100;
constexpr mode_t NEW_FILE_MODE = 0666;  // before the umask
constexpr mode_t PERMISSION_BITS = 07777;
// As many links as the system itself follows before it gives up on a loop.
constexpr int MAX_LINK_HOPS = 40;
constexpr int SIGNALS_THAT_END[] = {SIGINT, SIGTERM};

// The UTF-8 bytes of `path`; empty for a path no file can have.
std::string NativePath(const std::wstring& path) {
  std::string native = WideToUtf8(path);
  if (native.find('\0') != std::string::npos) native.clear();
  return native;
}

std::string NativeFolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The file `path` names once its symbolic links are followed, existing or not;
// empty for a loop of links.
std::string FollowLinks(std::string path) {
  for (int hop = 0; hop < MAX_LINK_HOPS; ++hop) {
    struct stat status;
    if (lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return path;
    std::string target(static_cast<std::size_t>(status.st_size) + 1, '\0');
    const ssize_t length = readlink(path.c_str(), target.data(), target.size());
    if (length < 0 || static_cast<std::size_t>(length) >= target.size()) return std::string();
    target.resize(static_cast<std::size_t>(length));
    path = target.starts_with('/') ? target : NativeFolderOf(path) + target;
  }
  return std::string();
}

// The temporary files in the making, for the signal handler to remove.
constexpr int MAX_TEMPORARIES = 8;
std::atomic<const char*> temporaries[MAX_TEMPORARIES];

extern "C" void RemoveTemporariesAndEnd(int signal) {
  for (std::atomic<const char*>& slot : temporaries) {
    if (const char* path = slot.load()) unlink(path);
  }
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

// Takes SIGINT and SIGTERM, unless the program was started with them ignored.
void TakeEndingSignals() {
  static const bool taken = [] {
    for (const int signal : SIGNALS_THAT_END) {
      struct sigaction previous {};
      if (sigaction(signal, nullptr, &previous) != 0 || previous.sa_handler != SIG_DFL) continue;
      struct sigaction action {};
      action.sa_handler = RemoveTemporariesAndEnd;
      sigemptyset(&action.sa_mask);
      sigaction(signal, &action, nullptr);
    }
    return true;
  }();
  static_cast<void>(taken);
}

// A slot of `temporaries` holding `path`; -1 when all are taken.
int RememberTemporary(const char* path) {
  TakeEndingSignals();
  for (int slot = 0; slot < MAX_TEMPORARIES; ++slot) {
    const char* empty = nullptr;
    if (temporaries[slot].compare_exchange_strong(empty, path)) return slot;
  }
  return -1;
}

void ForgetTemporary(int slot) {
  if (slot >= 0) temporaries[slot].store(nullptr);
}

class PosixReadableFile : public ReadableFile {
 public:
  explicit PosixReadableFile(int fd) : m_fd(fd) {}
  ~PosixReadableFile() override { close(m_fd); }

  std::size_t Read(char* buffer, std::size_t size) override {
    ssize_t count;
    do {
      count = read(m_fd, buffer, size);
    } while (count < 0 && errno == EINTR);
    return count > 0 ? static_cast<std::size_t>(count) : 0;
  }

 private:
  int m_fd;
};

// Creates a new, empty file in `folder` that nobody else uses; -1 when none can
// be created.
int CreateTemporary(const std::string& folder, std::string& temporaryPath) {
  static unsigned counter = 0;
  for (int attempt = 0; attempt < CREATE_ATTEMPTS; ++attempt) {
    temporaryPath = folder + "pitboard-" + std::to_string(getpid()) + "-" +
                    std::to_string(counter++) + ".html.tmp";
    const int fd =
        open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, NEW_FILE_MODE);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// A new file beside the target, renamed over it on Commit.
class PosixReplacingFile : public ReplacingFile {
 public:
  PosixReplacingFile(int fd, std::string target, std::string temporaryPath)
      : m_fd(fd),
        m_target(std::move(target)),
        m_temporaryPath(std::move(temporaryPath)),
        m_slot(RememberTemporary(m_temporaryPath.c_str())) {}

  ~PosixReplacingFile() override {
    if (m_fd >= 0) close(m_fd);
    if (!m_committed) unlink(m_temporaryPath.c_str());
    ForgetTemporary(m_slot);
  }

  bool Write(std::string_view bytes) override { return m_fd >= 0 && WriteAll(m_fd, bytes); }

  bool Commit() override {
    if (m_fd < 0) return false;
    const bool closed = close(m_fd) == 0;
    m_fd = -1;
    m_committed = closed && std::rename(m_temporaryPath.c_str(), m_target.c_str()) == 0;
    return m_committed;
  }

 private:
  int m_fd;
  std::string m_target;
  std::string m_temporaryPath;
  int m_slot;
  bool m_committed = false;
};

// A device or FIFO written into as it stands: it can't be replaced, so what it
// gets can't be taken back either.
class PosixDirectFile : public ReplacingFile {
 public:
  explicit PosixDirectFile(int fd) : m_fd(fd) {}
  ~PosixDirectFile() override {
    if (m_fd >= 0) close(m_fd);
  }

  bool Write(std::string_view bytes) override {
    m_failed = m_failed || m_fd < 0 || !WriteAll(m_fd, bytes);
    return !m_failed;
  }

  bool Commit() override {
    if (m_fd < 0) return false;
    const bool closed = close(m_fd) == 0;
    m_fd = -1;
    return closed && !m_failed;
  }

 private:
  int m_fd;
  bool m_failed = false;
};

// Gives the new file at `fd` the mode of the file it replaces, and its owner
// and group as far as the user may.
void TakeOwnerAndMode(int fd, const struct stat& replaced) {
  if (fchown(fd, replaced.st_uid, replaced.st_gid) != 0) {
    static_cast<void>(fchown(fd, static_cast<uid_t>(-1), replaced.st_gid));
  }
  // After the owner: a change of owner clears the set-user and set-group bits.
  fchmod(fd, replaced.st_mode & PERMISSION_BITS);
}

}  // namespace

std::unique_ptr<ReadableFile> OpenReadableFile(const std::wstring& path, std::string* problem) {
  const auto fail = [problem](std::string_view why) -> std::unique_ptr<ReadableFile> {
    if (problem) *problem = why;
    return nullptr;
  };
  const auto failWithErrno = [&fail](int code) {
    return fail(SystemWords(std::error_code(code, std::generic_category())));
  };
  const std::string native = NativePath(path);
  if (native.empty()) return failWithErrno(ENOENT);
  // Devices and sockets are refused before they are opened: opening one may
  // act, and one such as /dev/zero never ends.
  struct stat status;
  if (stat(native.c_str(), &status) != 0) return failWithErrno(errno);
  if (S_ISDIR(status.st_mode)) return failWithErrno(EISDIR);
  if (!(S_ISREG(status.st_mode) || S_ISFIFO(status.st_mode))) return fail(NOT_REGULAR_FILE);
  const int fd = open(native.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return failWithErrno(errno);
  auto file = std::make_unique<PosixReadableFile>(fd);
  if (fstat(fd, &status) != 0 || !(S_ISREG(status.st_mode) || S_ISFIFO(status.st_mode))) {
    return fail(NOT_REGULAR_FILE);
  }
  return file;
}

std::string LastFileProblem() {
  return SystemWords(std::error_code(errno == 0 ? EIO : errno, std::generic_category()));
}

std::unique_ptr<ReplacingFile> CreateReplacingFile(const std::wstring& path) {
  const std::string target = FollowLinks(NativePath(path));
  if (target.empty()) {
    errno = ENOENT;
    return nullptr;
  }
  struct stat existing;
  const bool exists = stat(target.c_str(), &existing) == 0;
  if (exists && (S_ISCHR(existing.st_mode) || S_ISFIFO(existing.st_mode))) {
    const int fd = open(target.c_str(), O_WRONLY | O_CLOEXEC);
    return fd < 0 ? nullptr : std::make_unique<PosixDirectFile>(fd);
  }
  // Nothing but a regular file is replaced; one that can't be written to stays.
  if (exists && !S_ISREG(existing.st_mode)) {
    errno = S_ISDIR(existing.st_mode) ? EISDIR : EPERM;
    return nullptr;
  }
  if (exists && access(target.c_str(), W_OK) != 0) return nullptr;
  std::string temporaryPath;
  const int fd = CreateTemporary(NativeFolderOf(target), temporaryPath);
  if (fd < 0) return nullptr;
  auto file = std::make_unique<PosixReplacingFile>(fd, target, std::move(temporaryPath));
  if (exists) TakeOwnerAndMode(fd, existing);
  return file;
}

bool IsSameFile(const std::wstring& first, const std::wstring& second) {
  struct stat a, b;
  const std::string nativeFirst = NativePath(first);
  const std::string nativeSecond = NativePath(second);
  return !nativeFirst.empty() && !nativeSecond.empty() && stat(nativeFirst.c_str(), &a) == 0 &&
         stat(nativeSecond.c_str(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

std::wstring FolderOf(const std::wstring& path) {
  const std::size_t slash = path.rfind(L'/');
  return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1);
}

}  // namespace pitboard
