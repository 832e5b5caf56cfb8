#include "report/page_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "model/file_path.h"

namespace pitboard {
namespace {

constexpr int CREATE_ATTEMPTS = 100;

// The folder part of `path`, up to and including its last "/".
std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Creates a new, empty file beside `target` that nobody else uses; -1 when none
// can be created.
int CreateTemporary(const std::string& target, std::string& temporaryPath) {
  static unsigned counter = 0;
  const std::string folder = FolderOf(target);
  for (int attempt = 0; attempt < CREATE_ATTEMPTS; ++attempt) {
    temporaryPath = folder + "pitboard-" + std::to_string(getpid()) + "-" +
                    std::to_string(counter++) + ".html.tmp";
    const int fd = open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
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

}  // namespace

bool SavePageFile(const std::wstring& path, std::string_view page) {
  const std::string target = WideToUtf8(path);
  if (target.empty() || target.find('\0') != std::string::npos) return false;
  // The rename below would replace a page that can't be written to; it stays.
  if (access(target.c_str(), F_OK) == 0 && access(target.c_str(), W_OK) != 0) return false;
  std::string temporaryPath;
  const int fd = CreateTemporary(target, temporaryPath);
  if (fd < 0) return false;
  const bool written = WriteAll(fd, page);
  const bool closed = close(fd) == 0;
  if (written && closed && std::rename(temporaryPath.c_str(), target.c_str()) == 0) return true;
  unlink(temporaryPath.c_str());
  return false;
}

}  // namespace pitboard
