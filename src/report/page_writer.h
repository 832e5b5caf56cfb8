#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pitboard {

// Builds the page in memory. Every "\n" goes out as CR LF, on every platform.
class PageWriter {
 public:
  PageWriter();

  // Our own markup, byte for byte apart from the line ends.
  void Put(std::string_view markup);
  // A text taken from a log: "&", "<", ">" and '"' escaped, all other bytes kept.
  void PutText(std::string_view logText);
  // A decimal integer, as "%d" writes it.
  void PutNumber(int32_t value);
  // A decimal integer of at least two digits, as "%02d" writes it.
  void PutTwoDigits(int32_t value);

  const std::string& page() const { return page_; }

 private:
  std::string page_;
};

}  // namespace pitboard
