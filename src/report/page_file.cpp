#include "report/page_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>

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

struct PageFile::Open {
  int fd = -1;
  std::string target;
  std::string temporaryPath;
  bool committed = false;
};

PageFile::PageFile(std::unique_ptr<Open> open) : open_(std::move(open)) {}

std::unique_ptr<PageFile> PageFile::Create(const std::wstring& path) {
  auto open = std::make_unique<Open>();
  open->target = WideToUtf8(path);
  const std::string& target = open->target;
  if (target.empty() || target.find('\0') != std::string::npos) return nullptr;
  // The rename would replace a page that can't be written to; it stays.
  if (access(target.c_str(), F_OK) == 0 && access(target.c_str(), W_OK) != 0) return nullptr;
  open->fd = CreateTemporary(target, open->temporaryPath);
  if (open->fd < 0) return nullptr;
  return std::unique_ptr<PageFile>(new PageFile(std::move(open)));
}

PageFile::~PageFile() {
  if (open_->fd >= 0) close(open_->fd);
  if (!open_->committed) unlink(open_->temporaryPath.c_str());
}

bool PageFile::Write(std::string_view bytes) {
  return open_->fd >= 0 && WriteAll(open_->fd, bytes);
}

bool PageFile::Commit() {
  if (open_->fd < 0) return false;
  const bool closed = close(open_->fd) == 0;
  open_->fd = -1;
  open_->committed =
      closed && std::rename(open_->temporaryPath.c_str(), open_->target.c_str()) == 0;
  return open_->committed;
}

}  // namespace pitboard
