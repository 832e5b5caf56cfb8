#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "cli/text_output.h"
#include "text/code_page.h"
#include "session/session.h"
#include "site/site_plan.h"
#include "site/site_writer.h"

namespace pitboard {

// A site kept up to date with the logs of a watched folder: told which logs
// were read anew or went away, it rebuilds what they touch.
class WatchedSite {
 public:
  virtual ~WatchedSite() = default;

  // The log at `path` reads as `sessions` now (it is new, or it changed).
  virtual void SetLog(const std::wstring& path, std::vector<Session> sessions) = 0;
  // The log at `path` is gone, or is no log any more.
  virtual void DropLog(const std::wstring& path) = 0;
  // Writes the pages the logs set and dropped since the last rebuild touch, and
  // every page on the first. Problems that aren't a page's go to `err`.
  virtual SiteOutcome Rebuild(TextOutput& err) = 0;
};

// The site of the events of a folder's logs, as `pitboard site -o DIR FOLDER`
// builds it. A rebuild builds again the pages of the events that hold a
// changed log and of those whose place in the site changed (name, title,
// sessions), and the index; of those, it writes only the pages whose bytes
// changed.
class FolderSite : public WatchedSite {
 public:
  FolderSite(std::wstring outputFolder, std::optional<std::string> title);

  void SetLog(const std::wstring& path, std::vector<Session> sessions) override;
  void DropLog(const std::wstring& path) override;
  SiteOutcome Rebuild(TextOutput& err) override;

 private:
  // True when a page of `event` has to be built again; notes its pages' inputs.
  bool IsTouched(const PlannedEvent& event);

  std::wstring m_outputFolder;
  std::optional<std::string> m_title;
  std::map<std::wstring, std::vector<Session>> m_logs;  // by path, as a folder lists them
  std::set<std::string> m_changedFiles;                 // Session::file of logs set or dropped
  std::map<std::string, std::string> m_builtInputs;     // page file name: its inputs when built
  bool m_built = false;
};

// The site of a league's season, as `pitboard site --league FILE -o DIR`
// builds it. The league file names its logs (in the watched folder or not), so
// a rebuild reads the league file and its logs again (a season reads in well
// under a second) and builds every page; of those, it writes only the pages
// whose bytes changed: the session pages of a changed log, the standings. A
// mistake in the league file or its logs goes to `err`, and nothing is written.
class LeagueSite : public WatchedSite {
 public:
  LeagueSite(std::wstring outputFolder, std::wstring leagueFile, const CodePage& fallback,
             std::optional<std::string> title);

  void SetLog(const std::wstring&, std::vector<Session>) override {}
  void DropLog(const std::wstring&) override {}
  SiteOutcome Rebuild(TextOutput& err) override;

 private:
  std::wstring m_outputFolder;
  std::wstring m_leagueFile;
  const CodePage& m_fallback;
  std::optional<std::string> m_title;
};

}  // namespace pitboard
