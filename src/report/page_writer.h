#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace pitboard {

// Builds the page in memory. Every "\n" goes out as CR LF, on every platform, so
// one log gives the same bytes everywhere.
class PageWriter {
 public:
  PageWriter();

  // Makes room for a page of about `bytes`, so a large page is built without
  // repeated growth.
  void Reserve(std::size_t bytes);

  // Our own markup, byte for byte apart from the line ends.
  void Put(std::string_view markup);
  // Markup whose line ends are CR LF already, appended as it stands; the writers
  // keep their most frequent lines ready in this form.
  void PutBytes(std::string_view bytes) { page_.append(bytes); }
  // A text taken from a log: "&", "<", ">" and '"' escaped, its line ends written
  // as CR LF, all other bytes kept.
  void PutText(std::string_view logText);
  // A decimal integer, as "%d" writes it.
  void PutNumber(int64_t value);
  // A decimal integer of at least two digits, as "%02d" writes it.
  void PutTwoDigits(int32_t value);

  const std::string& page() const { return page_; }

 private:
  std::string page_;
};

}  // namespace pitboard
