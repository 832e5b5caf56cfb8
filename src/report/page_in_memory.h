#pragma once

#include <string>
#include <string_view>

#include "report/page_writer.h"

namespace pitboard {

// A page kept whole in memory: where tests, fuzzing and benchmarks send a page.
class PageInMemory : public PageSink {
 public:
  bool Write(std::string_view bytes) override {
    m_bytes.append(bytes);
    return true;
  }
  bool Commit() override { return true; }

  const std::string& bytes() const { return m_bytes; }
  // Empties the page and keeps its room, for the next one.
  void Clear() { m_bytes.clear(); }

 private:
  std::string m_bytes;
};

// The bytes that `write` puts on a page, written through a PageWriter.
template <typename Write>
std::string WrittenPage(Write write) {
  PageInMemory sink;
  PageWriter page(sink);
  write(page);
  page.Flush();
  return sink.bytes();
}

}  // namespace pitboard
