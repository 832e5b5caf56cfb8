#include "report/page_writer.h"

#include <array>
#include <charconv>
#include <cstring>
#include <limits>

namespace pitboard {

namespace {

constexpr std::size_t START_CAPACITY = 16 * 1024;
constexpr std::string_view LINE_END = "\r\n";

// The bytes that a log text can't carry into the page as they are.
constexpr std::array<bool, 256> ReplacedBytes() {
  std::array<bool, 256> replaced{};
  for (const unsigned char byte : {'&', '<', '>', '"', '\n'}) replaced[byte] = true;
  return replaced;
}
constexpr std::array<bool, 256> REPLACED = ReplacedBytes();

// What a byte of REPLACED is written as.
std::string_view Replacement(char byte) {
  switch (byte) {
    case '&':
      return "&amp;";
    case '<':
      return "&lt;";
    case '>':
      return "&gt;";
    case '"':
      return "&quot;";
    default:  // the line end
      return LINE_END;
  }
}

}  // namespace

PageWriter::PageWriter() : passOnAt_(std::numeric_limits<std::size_t>::max()) {
  page_.reserve(START_CAPACITY);
}

PageWriter::PageWriter(PageSink& sink) : sink_(&sink), passOnAt_(BUFFER_BYTES) {
  // Room for the largest piece that can arrive while the buffer is just short of full.
  page_.reserve(BUFFER_BYTES + START_CAPACITY);
}

void PageWriter::Reserve(std::size_t bytes) {
  if (sink_ == nullptr) page_.reserve(bytes);
}

bool PageWriter::Flush() {
  if (sink_ != nullptr && !page_.empty()) {
    // After a failed write the rest of the page is dropped: it can't be whole.
    failed_ = failed_ || !sink_->Write(page_);
    page_.clear();
  }
  return !failed_;
}

void PageWriter::Put(std::string_view markup) {
  while (!markup.empty()) {
    const void* found = std::memchr(markup.data(), '\n', markup.size());
    if (found == nullptr) {
      page_.append(markup);
      break;
    }
    const std::size_t length = static_cast<const char*>(found) - markup.data();
    page_.append(markup.data(), length);
    page_.append(LINE_END);
    markup.remove_prefix(length + 1);
  }
  PassOnWhenFull();
}

void PageWriter::PutText(std::string_view logText) {
  std::size_t kept = 0;  // start of the run of bytes not yet appended
  for (std::size_t i = 0; i < logText.size(); ++i) {
    if (!REPLACED[static_cast<unsigned char>(logText[i])]) continue;
    page_.append(logText.data() + kept, i - kept);
    page_.append(Replacement(logText[i]));
    kept = i + 1;
  }
  page_.append(logText.data() + kept, logText.size() - kept);
  PassOnWhenFull();
}

void PageWriter::PutNumber(int64_t value) {
  char digits[24];
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  page_.append(digits, result.ptr);
  PassOnWhenFull();
}

void PageWriter::PutTwoDigits(int32_t value) {
  if (value >= 0 && value < 10) page_.push_back('0');
  PutNumber(value);
}

}  // namespace pitboard
