#include "site/site_writer.h"

#include "site/html_writer.h"
#include "site/index_page.h"
#include "site/site_file.h"
#include "site/session_page.h"
#include "site/site_plan.h"

namespace pitboard {
namespace {

constexpr std::string_view INDEX_NAME = "index.html";

// Builds one page with `write` and puts it at `path` unless the file holds it
// already; records what became of it in `outcome`. False when it failed.
template <typename WritePage>
bool WritePageFile(const std::wstring& path, WritePage write, SiteOutcome& outcome) {
  StringSink page;
  HtmlWriter out(page);
  write(out);
  out.Flush();
  switch (ReplaceSiteFile(path, page.bytes())) {
    case SiteFileWrite::Written:
      outcome.writtenPages.push_back(path);
      return true;
    case SiteFileWrite::Unchanged:
      return true;
    case SiteFileWrite::Failed:
      break;
  }
  outcome.failedPages.push_back(path);
  return false;
}

}  // namespace

SiteOutcome WriteSite(const std::wstring& folder, const std::vector<Event>& events,
                      const std::optional<std::string>& title, const PagePick& pick) {
  const std::vector<PlannedEvent> plan = PlanSite(events, title);
  SiteOutcome outcome;
  for (const PlannedEvent& event : plan) {
    for (const PlannedSession& page : event.sessions) {
      if (pick && !pick(event, page)) continue;
      const SessionPageInfo info{event.title, page.name, std::string(INDEX_NAME)};
      WritePageFile(SitePath(folder, page.fileName),
                    [&](HtmlWriter& out) { WriteSessionPage(out, *page.session, info); }, outcome);
    }
  }
  const std::wstring indexPath = SitePath(folder, INDEX_NAME);
  const std::string siteTitle = title ? *title : IndexTitle(plan);
  if (WritePageFile(indexPath, [&](HtmlWriter& out) { WriteIndexPage(out, plan, siteTitle); },
                    outcome)) {
    outcome.indexPath = indexPath;
  }
  return outcome;
}

}  // namespace pitboard
