#include "framework/files.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "framework/wide_text.h"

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

std::string SystemWords(const std::error_code& error) {
  std::string words = error.message();
  // Windows ends its messages with a full stop and a line end; the messages
  // they go into have their own.
  while (!words.empty() && (words.back() == '.' || words.back() == '\n' || words.back() == '\r' ||
                            words.back() == ' ')) {
    words.pop_back();
  }
  return words;
}

std::optional<std::string> ReadWholeFile(const std::wstring& path, std::string* problem) {
  const std::unique_ptr<ReadableFile> file = OpenReadableFile(path, problem);
  if (!file) return std::nullopt;
  std::string bytes;
  // Room for the file at once where its size is known: a string that grows as
  // it reads copies a file of megabytes several times over, into fresh pages.
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(FileSystemPath(path), error);
  if (!error) bytes.reserve(size);
  std::string chunk(READ_CHUNK, '\0');
  while (const std::size_t count = file->Read(chunk.data(), chunk.size())) {
    bytes.append(chunk.data(), count);
  }
  return bytes;
}

std::wstring JoinPath(const std::wstring& folder, const std::wstring& name) {
  if (folder.empty() || folder.back() == L'/' || folder.back() == L'\\') return folder + name;
  return folder + L'/' + name;
}

std::unique_ptr<ReadableFile> ReadableBytes(std::string_view bytes) {
  return std::make_unique<BytesFile>(bytes);
}

}  // namespace pitboard
