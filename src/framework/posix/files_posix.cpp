// The file edge on POSIX systems: paths are opened as their UTF-8 bytes.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>

#include "framework/files.h"
#include "framework/wide_text.h"

namespace pitboard {
namespace {

constexpr int CREATE_ATTEMPTS = 100;
constexpr mode_t NEW_FILE_MODE = 0666;  // before the umask

// The UTF-8 bytes of `path`; empty for a path no file can have.
std::string NativePath(const std::wstring& path) {
  std::string native = WideToUtf8(path);
  if (native.find('\0') != std::string::npos) native.clear();
  return native;
}

class PosixReadableFile : public ReadableFile {
 public:
  explicit PosixReadableFile(int fd) : fd_(fd) {}
  ~PosixReadableFile() override { close(fd_); }

  std::size_t Read(char* buffer, std::size_t size) override {
    ssize_t count;
    do {
      count = read(fd_, buffer, size);
    } while (count < 0 && errno == EINTR);
    return count > 0 ? static_cast<std::size_t>(count) : 0;
  }

 private:
  int fd_;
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

class PosixReplacingFile : public ReplacingFile {
 public:
  PosixReplacingFile(int fd, std::string target, std::string temporaryPath)
      : fd_(fd), target_(std::move(target)), temporaryPath_(std::move(temporaryPath)) {}

  ~PosixReplacingFile() override {
    if (fd_ >= 0) close(fd_);
    if (!committed_) unlink(temporaryPath_.c_str());
  }

  bool Write(std::string_view bytes) override { return fd_ >= 0 && WriteAll(fd_, bytes); }

  bool Commit() override {
    if (fd_ < 0) return false;
    const bool closed = close(fd_) == 0;
    fd_ = -1;
    committed_ = closed && std::rename(temporaryPath_.c_str(), target_.c_str()) == 0;
    return committed_;
  }

 private:
  int fd_;
  std::string target_;
  std::string temporaryPath_;
  bool committed_ = false;
};

}  // namespace

std::unique_ptr<ReadableFile> OpenReadableFile(const std::wstring& path) {
  const std::string native = NativePath(path);
  if (native.empty()) return nullptr;
  const int fd = open(native.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  auto file = std::make_unique<PosixReadableFile>(fd);
  // A folder opens for reading here, though not on Windows, and then reads as
  // nothing: it is no file that can be read.
  struct stat status;
  if (fstat(fd, &status) != 0 || S_ISDIR(status.st_mode)) return nullptr;
  return file;
}

std::unique_ptr<ReplacingFile> CreateReplacingFile(const std::wstring& path) {
  std::string target = NativePath(path);
  if (target.empty()) return nullptr;
  // The rename would replace a file that can't be written to; it stays.
  if (access(target.c_str(), F_OK) == 0 && access(target.c_str(), W_OK) != 0) return nullptr;
  std::string temporaryPath;
  const int fd = CreateTemporary(WideToUtf8(FolderOf(path)), temporaryPath);
  if (fd < 0) return nullptr;
  return std::make_unique<PosixReplacingFile>(fd, std::move(target), std::move(temporaryPath));
}

std::wstring FolderOf(const std::wstring& path) {
  const std::size_t slash = path.rfind(L'/');
  return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1);
}

}  // namespace pitboard
