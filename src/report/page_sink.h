#pragma once

#include <string_view>

namespace pitboard {

// Where a page's bytes go while it is written.
class PageSink {
 public:
  virtual ~PageSink() = default;

  // Appends `bytes` to the page; false when they could not be written.
  virtual bool Write(std::string_view bytes) = 0;
  // Makes everything written the finished page; false when that fails. A sink
  // dropped without a successful Commit leaves no page.
  virtual bool Commit() = 0;
};

}  // namespace pitboard
