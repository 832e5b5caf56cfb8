// pitboard_floor LOG PAGE: the I/O of one conversion and nothing else. Reads LOG
// in 64 KiB chunks, writes as many bytes as PAGE holds to a new temporary file
// beside it in 32 KiB writes, and renames that over PAGE, with the system calls
// the pitboard command makes for the same. What pitboard costs beyond this is
// the conversion's own.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr std::size_t CHUNK_SIZE = 64 * 1024;        // the reader's chunks
constexpr std::size_t PAGE_BUFFER_SIZE = 32 * 1024;  // the page writer's buffer
constexpr mode_t NEW_FILE_MODE = 0666;

char g_chunk[CHUNK_SIZE];
char g_page[PAGE_BUFFER_SIZE];

// Reads all of `path`; its first chunk stands in for the page's bytes.
bool ReadLog(const char* path) {
  const int fd = open(path, O_RDONLY | O_CLOEXEC);
  struct stat status;
  if (fd < 0 || fstat(fd, &status) != 0) return false;
  ssize_t count;
  bool first = true;
  while ((count = read(fd, g_chunk, CHUNK_SIZE)) > 0) {
    if (first) {
      std::memcpy(g_page, g_chunk, std::min(static_cast<std::size_t>(count), PAGE_BUFFER_SIZE));
    }
    first = false;
  }
  close(fd);
  return count == 0;
}

bool WriteAll(int fd, const char* bytes, std::size_t size) {
  while (size > 0) {
    const ssize_t written = write(fd, bytes, size);
    if (written < 0) return false;
    bytes += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

// Writes `size` bytes to a temporary file beside `path` and renames it over `path`.
bool ReplacePage(const char* path, std::size_t size) {
  if (access(path, F_OK) == 0 && access(path, W_OK) != 0) return false;
  const std::string temporary = std::string(path) + "." + std::to_string(getpid()) + ".tmp";
  const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, NEW_FILE_MODE);
  if (fd < 0) return false;
  bool written = true;
  for (std::size_t done = 0; written && done < size; done += PAGE_BUFFER_SIZE) {
    written = WriteAll(fd, g_page, size - done < PAGE_BUFFER_SIZE ? size - done : PAGE_BUFFER_SIZE);
  }
  const bool closed = close(fd) == 0;
  if (written && closed && std::rename(temporary.c_str(), path) == 0) return true;
  unlink(temporary.c_str());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  struct stat page;
  if (argc != 3 || stat(argv[2], &page) != 0) {
    std::fprintf(stderr,
                 "usage: pitboard_floor LOG PAGE  (PAGE must exist: its size is written)\n");
    return 2;
  }
  if (!ReadLog(argv[1]) || !ReplacePage(argv[2], static_cast<std::size_t>(page.st_size))) {
    std::perror("pitboard_floor");
    return 1;
  }
  return 0;
}
