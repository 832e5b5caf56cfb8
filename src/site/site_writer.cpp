#include "site/site_writer.h"

#include <memory>

#include "framework/wide_text.h"
#include "report/page_file.h"
#include "site/html_writer.h"
#include "site/index_page.h"
#include "site/session_page.h"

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

void WriteEventPages(const std::wstring& folder, const PlannedEvent& planned, const Event& event,
                     std::vector<std::wstring>& failedPages) {
  for (std::size_t k = 0; k < planned.sessions.size() && k < event.sessions.size(); ++k) {
    const PlannedSession& page = planned.sessions[k];
    const SessionPageInfo info{planned.title, page.name, std::string(INDEX_NAME)};
    const std::wstring path = PathIn(folder, page.fileName);
    const Session& session = event.sessions[k];
    if (!WritePageFile(path, [&](HtmlWriter& out) { WriteSessionPage(out, session, info); })) {
      failedPages.push_back(path);
    }
  }
}

std::optional<std::wstring> WriteIndex(const std::wstring& folder,
                                       const std::vector<PlannedEvent>& plan,
                                       const std::string& siteTitle,
                                       std::vector<std::wstring>& failedPages) {
  const std::wstring path = PathIn(folder, INDEX_NAME);
  if (WritePageFile(path, [&](HtmlWriter& out) { WriteIndexPage(out, plan, siteTitle); })) {
    return path;
  }
  failedPages.push_back(path);
  return std::nullopt;
}

}  // namespace pitboard
