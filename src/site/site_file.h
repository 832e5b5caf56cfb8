#pragma once

#include <string>
#include <string_view>

namespace pitboard {

// What became of one file of the site.
enum class SiteFileWrite {
  Unchanged,  // the file already held these bytes: it was left as it was
  Written,    // replaced (or made) whole, by a rename over it
  Failed,     // it couldn't be written; an existing file stays as it was
};

// Puts `bytes` at `path`, unless the file there holds them already: a page
// that didn't change keeps its file (and its time), so a rebuild rewrites only
// the pages it changed. Written to a temporary file beside `path` and renamed
// over it once complete.
SiteFileWrite ReplaceSiteFile(const std::wstring& path, std::string_view bytes);

// "DIR/NAME": `name` in the folder `folder`.
std::wstring SitePath(const std::wstring& folder, std::string_view name);

}  // namespace pitboard
