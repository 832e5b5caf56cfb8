/*
 * Writes the session pages of an event and the index into a folder that is already there. Both go
 * through WritePageFile, which makes the page in memory and hands its bytes to ReplaceSiteFile.
 * Failures are collected by path and don't stop the pages after them.
 */
#include "site/site_writer.h"

#include "report/page_in_memory.h"
#include "site/html_writer.h"
#include "site/index_page.h"
#include "site/session_page.h"
#include "site/site_file.h"

namespace pitboard {
namespace {

// Also the link home that session pages are given, so the file and the links to it keep the same
// name.
constexpr std::string_view INDEX_NAME = "index.html";

// Builds one page with `write` and puts it at `path` unless the file holds it
// already, adding `path` to `writtenPages` (when given) if it was replaced;
// false when it couldn't be written whole.
template <typename WritePage>
bool WritePageFile(const std::wstring& path, WritePage write,
                   std::vector<std::wstring>* writtenPages) {
  PageInMemory page;
  HtmlWriter out(page);
  write(out);
  // Flushed before the bytes are read, so that nothing the writer still holds is left out of the
  // comparison and the file.
  out.Flush();
  const SiteFileWrite result = ReplaceSiteFile(path, page.bytes());
  if (result == SiteFileWrite::Written && writtenPages) writtenPages->push_back(path);
  return result != SiteFileWrite::Failed;
}

}  // namespace

void WriteEventPages(const std::wstring& folder, const PlannedEvent& planned, const Event& event,
                     std::vector<std::wstring>& failedPages,
                     std::vector<std::wstring>* writtenPages) {
  // Plan and event are matched by position, and the shorter list ends the loop.
  for (std::size_t k = 0; k < planned.sessions.size() && k < event.sessions.size(); ++k) {
    const PlannedSession& page = planned.sessions[k];
    const SessionPageInfo info{planned.title, page.name, std::string(INDEX_NAME)};
    const std::wstring path = SitePath(folder, page.fileName);
    // Taken from `event`, not from the plan's own pointer, as the caller may pass the event read
    // again.
    const Session& session = event.sessions[k];
    if (!WritePageFile(
            path, [&](HtmlWriter& out) { WriteSessionPage(out, session, info); }, writtenPages)) {
      failedPages.push_back(path);
    }
  }
}

std::optional<std::wstring> WriteIndex(const std::wstring& folder,
                                       const std::vector<PlannedEvent>& plan,
                                       const std::string& siteTitle,
                                       std::vector<std::wstring>& failedPages,
                                       std::vector<std::wstring>* writtenPages) {
  const std::wstring path = SitePath(folder, INDEX_NAME);
  if (WritePageFile(
          path, [&](HtmlWriter& out) { WriteIndexPage(out, plan, siteTitle); }, writtenPages)) {
    // Returned for an index that didn't change too, since its file is there all the same.
    return path;
  }
  failedPages.push_back(path);
  return std::nullopt;
}

}  // namespace pitboard
