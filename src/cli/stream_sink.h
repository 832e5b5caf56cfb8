#pragma once

#include <ostream>
#include <string_view>

#include "report/page_writer.h"

namespace pitboard {

// An output on a stream, written as it comes: standard output can't hold it back.
class StreamSink : public PageSink {
 public:
  explicit StreamSink(std::ostream& out) : m_out(out) {}

  bool Write(std::string_view bytes) override {
    m_out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return m_out.good();
  }
  bool Commit() override { return m_out.flush().good(); }

 private:
  std::ostream& m_out;
};

}  // namespace pitboard
