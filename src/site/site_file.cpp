/*
 * Puts a site's files on disk and leaves a file alone when its bytes would come out the same.
 * PutSiteFile has the page made in memory, ReplaceSiteFile compares it with the file through
 * HoldsBytes, and a difference sends it through a PageFile, which is created, written and
 * committed in that order. The result then goes into the caller's SiteOutcome.
 */
#include "site/site_file.h"

#include <memory>

#include "framework/files.h"
#include "framework/wide_text.h"
#include "report/page_file.h"
#include "report/page_in_memory.h"

namespace pitboard {
namespace {

constexpr std::size_t READ_CHUNK = 64 * 1024;

// True when the file at `path` holds exactly `bytes`; reads no further than
// it takes to tell.
bool HoldsBytes(const std::wstring& path, std::string_view bytes) {
  const std::unique_ptr<ReadableFile> file = OpenReadableFile(path);
  if (!file) return false;
  std::string chunk(READ_CHUNK, '\0');
  std::string_view rest = bytes;
  for (;;) {
    const std::size_t count = file->Read(chunk.data(), chunk.size());
    // At the end of the file, it matches if `bytes` is used up too; a shorter file leaves some of
    // `rest` over.
    if (count == 0) return rest.empty();
    if (count > rest.size() || std::string_view(chunk.data(), count) != rest.substr(0, count)) {
      return false;
    }
    rest.remove_prefix(count);
  }
}

}  // namespace

SiteFileWrite ReplaceSiteFile(const std::wstring& path, std::string_view bytes,
                              std::string* problem) {
  if (HoldsBytes(path, bytes)) return SiteFileWrite::Unchanged;
  const std::unique_ptr<PageFile> file = PageFile::Create(path);
  // The `||` stops at the first step that fails, so a page not written whole is never committed.
  if (!file || !file->Write(bytes) || !file->Commit()) {
    if (problem) *problem = LastFileProblem();
    return SiteFileWrite::Failed;
  }
  return SiteFileWrite::Written;
}

bool PutSiteFile(const std::wstring& path, const std::function<bool(PageSink&)>& write,
                 SiteOutcome& outcome) {
  PageInMemory bytes;
  // Kept when `write` itself fails; a failure in ReplaceSiteFile puts the system's words over it.
  std::string problem = "The page couldn't be made";
  const SiteFileWrite result =
      write(bytes) ? ReplaceSiteFile(path, bytes.bytes(), &problem) : SiteFileWrite::Failed;
  if (result == SiteFileWrite::Written) outcome.writtenPages.push_back(path);
  if (result == SiteFileWrite::Failed) outcome.failedPages.push_back({path, problem});
  return result != SiteFileWrite::Failed;
}

std::wstring SitePath(const std::wstring& folder, std::string_view name) {
  return JoinPath(folder, Utf8ToWide(name));
}

}  // namespace pitboard
