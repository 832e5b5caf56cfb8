#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "season/driver_book.h"
#include "season/track_records.h"
#include "session/session.h"
#include "site/hub_pages.h"
#include "site/site_file.h"
#include "site/site_plan.h"
#include "site/watched_site.h"
#include "text/code_page.h"

namespace pitboard {

// The site of the events of a folder's logs: a page per session, and
// index.html. Texts that aren't UTF-8 are read by `fallback`.

// Builds the site of `logs` (a folder gives its logs and those of the folders
// within it, a log named twice counts once) into `folder`, made when missing;
// a mistake, and nothing written, when they name no file at all. Each page is
// called by `title` when given, else by its logs' folder. A log or folder of
// `logs` that can't be read at all (missing, a folder without permission) is
// named in the outcome and nothing is written: the site stays as it was. Memory stays flat however many logs there
// are: the logs are read once to plan the site, then an event's logs at a time
// again, whole, for its pages.
SiteOutcome BuildFolderSite(const std::vector<std::wstring>& logs, const std::wstring& folder,
                            const std::optional<std::string>& title, const CodePage& fallback);

// The same site kept in memory as the logs of a watched folder change: of
// each log, its sessions without their laps. A rebuild builds again the pages
// of the events that hold a changed log and of those whose place in the site
// changed (name, title, sessions, links to drivers and records), reading
// their logs again whole; the pages of their drivers, of the drivers of what
// a changed log held before and of those whose laps set a record or no longer
// do; the records, the documents and the index. Of those, it writes only the pages
// whose bytes changed.
class FolderSite : public WatchedSite {
 public:
  FolderSite(std::wstring outputFolder, std::optional<std::string> title, const CodePage& fallback);

  SiteOutcome Rebuild(const std::vector<ChangedLog>& changes) override;

 private:
  // Takes in the log `change` names, or leaves out one that went away or is
  // no log (then named in `outcome`).
  void TakeChange(const ChangedLog& change, SiteOutcome& outcome);
  // True when a page of `event` has to be built again; notes its pages' inputs
  // and, by its place in the event, each session's links into the hub.
  bool IsTouched(const PlannedEvent& event, const std::vector<std::string>& hubLinks);
  // Notes as changed the drivers of the laps that set a record, or no longer
  // do, since the last build: their pages mark them.
  void NoteRecordsChanged(const DriverBook& book, const TrackRecords& records);

  std::wstring m_outputFolder;
  std::optional<std::string> m_title;
  const CodePage& m_fallback;
  // By path, as a folder lists them: each log's sessions without their laps.
  std::map<std::wstring, std::vector<Session>> m_logs;
  std::set<std::string> m_changedFiles;  // Session::file of logs set or dropped
  // The keys of the drivers of what the logs set or dropped held before.
  std::set<std::string> m_changedDrivers;
  // The links to the results whose laps set a record when last built, and
  // their drivers' keys.
  std::map<std::string, std::string> m_recordSetters;
  DriverLines m_driverLines;                            // of drivers.json, as last written
  std::map<std::string, std::string> m_builtInputs;     // page file name: its inputs when built
  bool m_built = false;
};

}  // namespace pitboard
