#include "framework/files.h"

#include <algorithm>

namespace pitboard {
namespace {

constexpr std::size_t READ_CHUNK = 64 * 1024;

class BytesFile : public ReadableFile {
 public:
  explicit BytesFile(std::string_view bytes) : m_rest(bytes) {}

  std::size_t Read(char* buffer, std::size_t size) override {
    const std::size_t count = std::min(size, m_rest.size());
    m_rest.copy(buffer, count);
    m_rest.remove_prefix(count);
    return count;
  }

 private:
  std::string_view m_rest;
};

}  // namespace

std::optional<std::string> ReadWholeFile(const std::wstring& path) {
  const std::unique_ptr<ReadableFile> file = OpenReadableFile(path);
  if (!file) return std::nullopt;
  std::string bytes;
  std::string chunk(READ_CHUNK, '\0');
  while (const std::size_t count = file->Read(chunk.data(), chunk.size())) {
    bytes.append(chunk.data(), count);
  }
  return bytes;
}

std::unique_ptr<ReadableFile> ReadableBytes(std::string_view bytes) {
  return std::make_unique<BytesFile>(bytes);
}

}  // namespace pitboard
