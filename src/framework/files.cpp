#include "framework/files.h"

#include <algorithm>

namespace pitboard {
namespace {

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

std::unique_ptr<ReadableFile> ReadableBytes(std::string_view bytes) {
  return std::make_unique<BytesFile>(bytes);
}

}  // namespace pitboard
