#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "report/page_writer.h"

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
  ~PageFile() override;

  bool Write(std::string_view bytes) override;
  bool Commit() override;

 private:
  struct Open;
  explicit PageFile(std::unique_ptr<Open> open);

  std::unique_ptr<Open> open_;
};

// The proposed page name: the log's folder, the date pieces, "_", the track,
// `numbering` ("-2" for a second page of that name, empty for the first), ".html".
std::wstring BuildExportName(const std::wstring& logPath, std::string_view sessionDate,
                             std::string_view trackName, std::wstring_view numbering = {});

}  // namespace pitboard
