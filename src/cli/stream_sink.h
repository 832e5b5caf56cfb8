#pragma once

#include <string_view>

#include "cli/text_output.h"
#include "report/page_sink.h"

namespace pitboard {

// An output on a stream, written as it comes: standard output can't hold it back.
class StreamSink : public PageSink {
 public:
  explicit StreamSink(TextOutput& out) : m_out(out) {}

  bool Write(std::string_view bytes) override { return m_out.Write(bytes); }
  bool Commit() override { return m_out.Flush(); }

 private:
  TextOutput& m_out;
};

}  // namespace pitboard
