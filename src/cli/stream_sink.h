#pragma once

#include <ostream>
#include <string_view>

#include "report/page_writer.h"

namespace pitboard {

// An output on a stream, written as it comes: standard output can't hold it back.
class StreamSink : public PageSink {
 public:
  explicit StreamSink(std::ostream& out) : out_(out) {}

  bool Write(std::string_view bytes) override {
    out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return out_.good();
  }
  bool Commit() override { return out_.flush().good(); }

 private:
  std::ostream& out_;
};

}  // namespace pitboard
