#include "framework/files.h"

#include <algorithm>

namespace pitboard {
namespace {

class BytesFile : public ReadableFile {
 public:
  explicit BytesFile(std::string_view bytes) : rest_(bytes) {}

  std::size_t Read(char* buffer, std::size_t size) override {
    const std::size_t count = std::min(size, rest_.size());
    rest_.copy(buffer, count);
    rest_.remove_prefix(count);
    return count;
  }

 private:
  std::string_view rest_;
};

}  // namespace

std::unique_ptr<ReadableFile> ReadableBytes(std::string_view bytes) {
  return std::make_unique<BytesFile>(bytes);
}

}  // namespace pitboard
