#include "site/site_writer.h"

#include <memory>

#include "model/file_path.h"
#include "report/page_file.h"
#include "site/html_writer.h"
#include "site/index_page.h"
#include "site/session_page.h"
#include "site/site_plan.h"

namespace pitboard {
namespace {

constexpr std::string_view INDEX_NAME = "index.html";

// Writes one page to `path` with `write`; false when it couldn't be written whole.
template <typename WritePage>
bool WritePageFile(const std::wstring& path, WritePage write) {
  const std::unique_ptr<PageFile> file = PageFile::Create(path);
  if (!file) return false;
  HtmlWriter out(*file);
  write(out);
  return out.Flush() && file->Commit();
}

std::wstring PathIn(const std::wstring& folder, std::string_view name) {
  std::wstring path = folder;
  if (!path.empty() && path.back() != L'/' && path.back() != L'\\') path += L'/';
  return path + Utf8ToWide(name);
}

}  // namespace

SiteOutcome WriteSite(const std::wstring& folder, const std::vector<Event>& events,
                      const std::optional<std::string>& title) {
  const std::vector<PlannedEvent> plan = PlanSite(events, title);
  SiteOutcome outcome;
  for (const PlannedEvent& event : plan) {
    for (const PlannedSession& page : event.sessions) {
      const SessionPageInfo info{event.title, page.name, std::string(INDEX_NAME)};
      const std::wstring path = PathIn(folder, page.fileName);
      if (!WritePageFile(path,
                         [&](HtmlWriter& out) { WriteSessionPage(out, *page.session, info); })) {
        outcome.failedPages.push_back(path);
      }
    }
  }
  const std::wstring indexPath = PathIn(folder, INDEX_NAME);
  const std::string siteTitle = title ? *title : IndexTitle(plan);
  if (WritePageFile(indexPath, [&](HtmlWriter& out) { WriteIndexPage(out, plan, siteTitle); })) {
    outcome.indexPath = indexPath;
  } else {
    outcome.failedPages.push_back(indexPath);
  }
  return outcome;
}

}  // namespace pitboard
