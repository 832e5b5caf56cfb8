#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/files.h"
#include "report/page_sink.h"

namespace pitboard {

// A page on its way to `path`: written to a temporary file beside it, and renamed
// over `path` by Commit once complete. Dropped without a successful Commit, it
// removes the temporary file, so no partial page is left and an existing `path`
// stays as it was.
class PageFile : public PageSink {
 public:
  // Null when the temporary file can't be created, or when `path` is a page
  // that can't be written to.
  static std::unique_ptr<PageFile> Create(const std::wstring& path);

  bool Write(std::string_view bytes) override { return m_file->Write(bytes); }
  bool Commit() override { return m_file->Commit(); }

 private:
  explicit PageFile(std::unique_ptr<ReplacingFile> file) : m_file(std::move(file)) {}

  std::unique_ptr<ReplacingFile> m_file;
};

}  // namespace pitboard
