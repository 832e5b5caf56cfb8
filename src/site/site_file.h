#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "report/page_sink.h"

namespace pitboard {

// A file the site was to be built of that gave no page, and why.
struct FileProblem {
  std::wstring path;
  std::string message;  // "Can't open this file."
};

// What building a site, or rebuilding it, came to.
struct SiteOutcome {
  // The folder of the site couldn't be made: nothing was read or written.
  bool noFolder = false;
  // A mistake in the league file or one of its logs ("FILE:LINE: PROBLEM"):
  // nothing was written.
  std::string mistake;
  // Files read that gave no page (a log that can't be read, or changed while
  // the site was built), in the order met. The pages of the rest are written.
  std::vector<FileProblem> problems;
  std::wstring indexPath;  // the index's path, when it was written
  // Files that couldn't be written, with the system's words for why ("No
  // space left on device").
  std::vector<FileProblem> failedPages;
  // Files replaced: their bytes changed. One that would come out as its file
  // already holds it is left alone, and named in neither list.
  std::vector<std::wstring> writtenPages;

  // True when everything read gave its pages and every page was written.
  bool complete() const {
    return !noFolder && mistake.empty() && problems.empty() && failedPages.empty();
  }
};

// What became of one file of the site.
enum class SiteFileWrite {
  Unchanged,  // the file already held these bytes: it was left as it was
  Written,    // replaced (or made) whole, by a rename over it
  Failed,     // it couldn't be written; an existing file stays as it was
};

// Puts `bytes` at `path`, unless the file there holds them already: a page
// that didn't change keeps its file (and its time), so a rebuild rewrites only
// the pages it changed. Written to a temporary file beside `path` and renamed
// over it once complete. When it fails, `problem` (when given) says why in the
// system's words.
SiteFileWrite ReplaceSiteFile(const std::wstring& path, std::string_view bytes,
                              std::string* problem = nullptr);

// Writes one file of the site: `write` puts its bytes into a sink (false when
// a write failed), then ReplaceSiteFile puts them at `path`, and `outcome`
// names the file among the written or the failed ones. False when it failed.
bool PutSiteFile(const std::wstring& path, const std::function<bool(PageSink&)>& write,
                 SiteOutcome& outcome);

// The page `name` (UTF-8) in the folder `folder`.
std::wstring SitePath(const std::wstring& folder, std::string_view name);

}  // namespace pitboard
