#include "site/folder_site.h"

#include <algorithm>
#include <set>
#include <functional>
#include <utility>

#include "formats/results_file.h"
#include "framework/folders.h"
#include "framework/wide_text.h"
#include "season/driver_book.h"
#include "season/track_records.h"
#include "session/events.h"
#include "site/hub_pages.h"
#include "site/index_page.h"
#include "site/page_inputs.h"
#include "site/session_page.h"

namespace pitboard {
namespace {

constexpr std::string_view INDEX_NAME = "index.html";
constexpr std::string_view NO_RESULTS_FILE =
    "No results file found in the folders given, nor in the folders within them.";
constexpr std::string_view CHANGED_WHILE_BUILT =
    "The log changed while the site was built; its pages were not written.";

// The pages of the sessions of `planned`, from `event`: the event the plan was
// made of, or the same event read again whole (same sessions, same order).
// `hub` gives each session's links into the drivers' and records' pages, by its place in `planned`.
void WriteEventPages(const std::wstring& folder, const PlannedEvent& planned, const Event& event,
                     SiteOutcome& outcome,
                     const std::function<SessionHubLinks(std::size_t)>& hub = nullptr) {
  for (std::size_t k = 0; k < planned.sessions.size() && k < event.sessions.size(); ++k) {
    const PlannedSession& page = planned.sessions[k];
    SessionPageInfo info{planned.title, page.name, std::string(INDEX_NAME)};
    if (hub) info.hub = hub(k);
    info.eventSessions = EventSessionLinks(planned.sessions, k);
    const Session& session = event.sessions[k];
    PutSiteFile(
        SitePath(folder, page.fileName),
        [&](PageSink& sink) {
          return WriteHtml(sink, [&](HtmlWriter& out) { WriteSessionPage(out, session, info); });
        },
        outcome);
  }
}

// index.html of `plan`, titled `title` when given.
void WriteIndex(const std::wstring& folder, const std::vector<PlannedEvent>& plan,
                const std::optional<std::string>& title, SiteOutcome& outcome,
                const DriverBook* book = nullptr) {
  const std::wstring path = SitePath(folder, INDEX_NAME);
  const std::string siteTitle = title ? *title : IndexTitle(plan);
  if (PutSiteFile(
          path,
          [&](PageSink& sink) {
            return WriteHtml(sink,
                             [&](HtmlWriter& out) { WriteIndexPage(out, plan, siteTitle, book); });
          },
          outcome)) {
    outcome.indexPath = path;
  }
}

// The logs named, each folder replaced by its logs and those of the folders
// within it (but not those of the site's own `output` folder, whose JSON files
// are no logs); a log named twice counts once. A folder that can't be listed is
// named in `outcome`, and sets `unread`.
std::vector<std::wstring> ExpandFolders(const std::vector<std::wstring>& paths,
                                        const std::wstring& output, SiteOutcome& outcome,
                                        bool& unread) {
  std::vector<std::wstring> logs;
  std::set<std::wstring> named;
  auto add = [&](const std::wstring& log) {
    if (named.insert(log).second) logs.push_back(log);
  };
  for (const std::wstring& path : paths) {
    if (!IsFolder(path)) {
      add(path);
      continue;
    }
    std::string problem;
    for (const std::wstring& log : ResultsFilesUnder(path, &problem)) {
      if (!IsWithinFolder(log, output)) add(log);
    }
    if (problem.empty()) continue;
    outcome.problems.push_back({path, "Can't read this folder: " + problem + "."});
    unread = true;
  }
  return logs;
}

// The sessions of the log at `path`, or none, named in `outcome`, when it can't
// be read; `opened` tells whether the file could be opened at all.
std::vector<Session> ReadLog(const std::wstring& path, const CodePage& fallback,
                             SiteOutcome& outcome, bool* opened = nullptr) {
  ResultsFile log = ReadResultsFile(path, fallback);
  if (log.status != ResultsStatus::Read) outcome.problems.push_back({path, log.problem});
  if (opened) *opened = log.status != ResultsStatus::NotOpened;
  return std::move(log.sessions);
}

// What the first pass keeps of a session: what groups it into its event and
// names its page, and the drivers the index names, without their laps; a copy
// of its own, so the rest of the log's memory is given back whole.
Session Outline(Session&& session) {
  Session outline;
  outline.kind = session.kind;
  outline.kindFromFileName = session.kindFromFileName;
  outline.file = std::move(session.file);
  outline.indexInFile = session.indexInFile;
  outline.eventInFile = session.eventInFile;
  outline.game = std::move(session.game);
  outline.dateText = std::move(session.dateText);
  outline.isoDate = std::move(session.isoDate);
  outline.track = std::move(session.track);
  for (const std::size_t place : DriversTheIndexNames(session)) {
    DriverResult& driver = outline.results.emplace_back(std::move(session.results[place]));
    driver.lapTimes = {};
    driver.drivers = {};
  }
  return outline;
}

// A folder site's season: the year of the session, or "" when undated.
std::string FolderSeason(const Session& session) {
  constexpr std::size_t YEAR_SIZE = 4;
  if (!session.isoDate || session.isoDate->size() < YEAR_SIZE) return {};
  return session.isoDate->substr(0, YEAR_SIZE);
}

// Adds every session of `plan` to `book`, each placed in the site, and gives
// the poles of its events; returns each session's place in the book.
std::map<const Session*, uint32_t> BookPlan(DriverBook& book,
                                            const std::vector<PlannedEvent>& plan) {
  std::map<const Session*, uint32_t> booked;
  for (const PlannedEvent& planned : plan) {
    std::vector<uint32_t> indices;
    for (std::size_t k = 0; k < planned.sessions.size(); ++k) {
      const Session& session = planned.event->sessions[k];
      indices.push_back(book.AddSession(session));
      book.PlaceSession(indices.back(), planned.sessions[k].fileName,
                        session.track.value_or("Unknown track"), planned.sessions[k].name,
                        FolderSeason(session));
      booked.emplace(&session, indices.back());
    }
    book.GiveEventPoles(indices);
  }
  return booked;
}

// The logs of `event` read again by `read`, in their order (`logOf` gives a
// session's file its place in the reading order and its path), and grouped as
// before (of a file of many events, the sessions of this one's); a log that
// changed in between is named in `outcome`.
std::vector<Event> ReadEventLogsAgain(
    const Event& event,
    const std::function<std::pair<std::size_t, std::wstring>(const std::string&)>& logOf,
    const std::function<std::vector<Session>(const std::wstring&)>& read, SiteOutcome& outcome) {
  std::vector<std::pair<std::size_t, std::wstring>> logs;
  std::set<std::pair<std::string, int>> eventsInFiles;
  for (const Session& session : event.sessions) {
    logs.push_back(logOf(session.file));
    eventsInFiles.emplace(session.file, session.eventInFile);
  }
  std::sort(logs.begin(), logs.end());
  logs.erase(std::unique(logs.begin(), logs.end()), logs.end());
  std::vector<Session> sessions;
  for (const auto& [order, path] : logs) {
    for (Session& session : read(path)) {
      if (eventsInFiles.count({session.file, session.eventInFile}) > 0) {
        sessions.push_back(std::move(session));
      }
    }
  }
  std::vector<Event> events = GroupEvents(std::move(sessions));
  if (events.size() != 1 || events[0].sessions.size() != event.sessions.size()) {
    for (const auto& [order, path] : logs) {
      outcome.problems.push_back({path, std::string(CHANGED_WHILE_BUILT)});
    }
  }
  return events;
}

// A session page's links into the hub as one text, to tell when they change.
std::string HubLinksText(const SessionHubLinks& links) {
  std::string text = links.recordsHref;
  for (const std::string& href : links.driverHrefs) text.append(1, '\0').append(href);
  text.append(1, '\0');
  for (const int place : links.recordPlaces) text.append(1, ' ').append(std::to_string(place));
  return text;
}

// What the watched site keeps of a session between rebuilds: all but its laps,
// which only its own page shows (read again for it), so that a site of
// thousands of logs holds their results, not every lap of them.
Session Summary(Session&& session) {
  for (DriverResult& result : session.results) {
    result.lapTimes.clear();
    result.lapTimes.shrink_to_fit();
  }
  return std::move(session);
}

// The site is built in two passes, so that memory stays flat however many logs
// there are: the first reads every log and keeps its sessions without their
// laps, enough to group them into events and plan the pages; the second reads
// the logs of one event at a time again, whole, and writes its pages.
class TwoPassBuild {
 public:
  TwoPassBuild(const CodePage& fallback, SiteOutcome& outcome)
      : m_fallback(fallback), m_outcome(outcome), m_book(DriverIdentity({})) {}

  // False when a log or folder named in `logs` couldn't be read at all (a
  // mistyped path, a folder without permission), or when they name no file at
  // all: then nothing is to be written.
  bool ReadAll(const std::vector<std::wstring>& logs, const std::wstring& output) {
    bool unread = false;
    const std::vector<std::wstring> files = ExpandFolders(logs, output, m_outcome, unread);
    m_noFiles = files.empty() && !unread;
    std::vector<Session> sessions;
    for (const std::wstring& path : files) {
      bool opened = true;
      for (Session& session : ReadLog(path, m_fallback, m_outcome, &opened)) {
        m_order.emplace(session.file, std::make_pair(m_order.size(), path));
        m_booked.emplace(std::make_pair(session.file, session.indexInFile),
                         m_book.AddSession(session));
        sessions.push_back(Outline(std::move(session)));
      }
      if (!opened && std::find(logs.begin(), logs.end(), path) != logs.end()) unread = true;
    }
    m_events = GroupEvents(std::move(sessions));
    return !unread && !m_noFiles;
  }

  // True when the logs named no results file at all, and no folder failed.
  bool NoFiles() const { return m_noFiles; }

  // Writes every event's pages and the index.
  void Write(const std::wstring& folder, const std::optional<std::string>& title) {
    const std::vector<PlannedEvent> plan = PlanSite(m_events, title);
    for (const PlannedEvent& planned : plan) PlaceEvent(planned);
    m_book.Finish();
    const TrackRecords records = ComputeTrackRecords(m_book);
    for (const PlannedEvent& planned : plan) {
      const std::vector<Event> whole = ReadEventAgain(*planned.event);
      if (whole.size() == 1 && whole[0].sessions.size() == planned.sessions.size()) {
        WriteEventPages(folder, planned, whole[0], m_outcome, [&](std::size_t k) {
          return HubLinksOf(m_book, records, BookIndex(planned.event->sessions[k]));
        });
      }
    }
    WriteHubPages(folder, m_book, records, title ? *title : IndexTitle(plan), m_outcome);
    WriteIndex(folder, plan, title, m_outcome, &m_book);
  }

 private:
  std::vector<Event> ReadEventAgain(const Event& event) {
    return ReadEventLogsAgain(
        event, [&](const std::string& file) { return m_order.at(file); },
        [&](const std::wstring& path) { return ReadLog(path, m_fallback, m_outcome); }, m_outcome);
  }

  uint32_t BookIndex(const Session& session) const {
    return m_booked.at({session.file, session.indexInFile});
  }

  // Where the sessions of `planned` stand in the book, and the poles of its races.
  void PlaceEvent(const PlannedEvent& planned) {
    std::vector<uint32_t> indices;
    for (std::size_t k = 0; k < planned.sessions.size(); ++k) {
      const Session& session = planned.event->sessions[k];
      indices.push_back(BookIndex(session));
      m_book.PlaceSession(indices.back(), planned.sessions[k].fileName,
                          session.track.value_or("Unknown track"), planned.sessions[k].name,
                          FolderSeason(session));
    }
    m_book.GiveEventPoles(indices);
  }

  const CodePage& m_fallback;
  SiteOutcome& m_outcome;
  bool m_noFiles = false;
  DriverBook m_book;
  // Each session's place in the book, by its file and its place in the file.
  std::map<std::pair<std::string, int>, uint32_t> m_booked;
  // Each log's place in the reading order and its path, by its sessions' file.
  std::map<std::string, std::pair<std::size_t, std::wstring>> m_order;
  std::vector<Event> m_events;
};

}  // namespace

SiteOutcome BuildFolderSite(const std::vector<std::wstring>& logs, const std::wstring& folder,
                            const std::optional<std::string>& title, const CodePage& fallback) {
  SiteOutcome outcome;
  TwoPassBuild build(fallback, outcome);
  if (!build.ReadAll(logs, folder)) {
    if (build.NoFiles()) outcome.mistake = std::string(NO_RESULTS_FILE);
    return outcome;
  }
  if (!MakeFolder(folder)) {
    outcome.noFolder = true;
    return outcome;
  }
  build.Write(folder, title);
  return outcome;
}

FolderSite::FolderSite(std::wstring outputFolder, std::optional<std::string> title,
                       const CodePage& fallback)
    : m_outputFolder(std::move(outputFolder)), m_title(std::move(title)), m_fallback(fallback) {}

void FolderSite::TakeChange(const ChangedLog& change, SiteOutcome& outcome) {
  const auto known = m_logs.find(change.path);
  if (known != m_logs.end()) {
    // The drivers of what it held: their pages change as it goes.
    const DriverIdentity identity({});
    for (const Session& session : known->second) {
      for (const DriverResult& result : session.results) {
        m_changedDrivers.insert(identity.KeyOf(result));
      }
    }
  }
  if (change.bytes) {
    ResultsFile log = ReadResultsBytes(*change.bytes, WideToUtf8(change.path), m_fallback);
    if (log.status == ResultsStatus::Read) {
      std::vector<Session>& kept = m_logs[change.path];
      kept.clear();
      for (Session& session : log.sessions) kept.push_back(Summary(std::move(session)));
      m_changedFiles.insert(WideToUtf8(change.path));
      return;
    }
    outcome.problems.push_back({change.path, log.problem});
  }
  if (m_logs.erase(change.path) > 0) m_changedFiles.insert(WideToUtf8(change.path));
}

bool FolderSite::IsTouched(const PlannedEvent& event, const std::vector<std::string>& hubLinks) {
  bool touched = !m_built;
  for (std::size_t k = 0; k < event.sessions.size(); ++k) {
    const PlannedSession& page = event.sessions[k];
    std::string inputs = PageInputs(event, page);
    if (k < hubLinks.size()) inputs.append(1, '\0').append(hubLinks[k]);
    std::string& built = m_builtInputs[page.fileName];
    if (built != inputs) touched = true;
    built = std::move(inputs);
  }
  for (const Session& session : event.event->sessions) {
    if (m_changedFiles.count(session.file) > 0) touched = true;
  }
  return touched;
}

void FolderSite::NoteRecordsChanged(const DriverBook& book, const TrackRecords& records) {
  std::map<std::string, std::string> setters;
  for (const uint32_t index : records.setters) {
    const BookStart& start = book.starts()[index];
    setters.emplace(ResultLink(book, start), book.drivers()[start.driver].key);
  }
  for (const auto* ones : {&setters, &m_recordSetters}) {
    const auto* others = ones == &setters ? &m_recordSetters : &setters;
    for (const auto& [link, key] : *ones) {
      if (others->count(link) == 0) m_changedDrivers.insert(key);
    }
  }
  m_recordSetters = std::move(setters);
}

SiteOutcome FolderSite::Rebuild(const std::vector<ChangedLog>& changes) {
  SiteOutcome outcome;
  // The logs that changed are read again for their pages from the bytes the
  // watch read, the others from their files.
  std::map<std::wstring, const std::string*> fresh;
  for (const ChangedLog& change : changes) {
    TakeChange(change, outcome);
    if (change.bytes) fresh[change.path] = &*change.bytes;
  }
  // A site folder removed since the last build is made again, with every page.
  if (!IsFolder(m_outputFolder)) m_built = false;
  if (!MakeFolder(m_outputFolder)) {
    outcome.noFolder = true;
    return outcome;
  }
  std::vector<Session> sessions;
  std::map<std::string, std::pair<std::size_t, std::wstring>> order;
  for (const auto& [path, logSessions] : m_logs) {
    order.emplace(WideToUtf8(path), std::make_pair(order.size(), path));
    sessions.insert(sessions.end(), logSessions.begin(), logSessions.end());
  }
  const std::vector<Event> events = GroupEvents(std::move(sessions));
  const std::vector<PlannedEvent> plan = PlanSite(events, m_title);
  DriverBook book{DriverIdentity({})};
  const std::map<const Session*, uint32_t> booked = BookPlan(book, plan);
  book.Finish();
  const TrackRecords records = ComputeTrackRecords(book);
  const auto read = [&](const std::wstring& path) {
    const auto given = fresh.find(path);
    if (given == fresh.end()) return ReadLog(path, m_fallback, outcome);
    ResultsFile log = ReadResultsBytes(*given->second, WideToUtf8(path), m_fallback);
    if (log.status != ResultsStatus::Read) outcome.problems.push_back({path, log.problem});
    return std::move(log.sessions);
  };
  NoteRecordsChanged(book, records);
  std::set<uint32_t> drivers;  // those whose pages change
  for (const PlannedEvent& event : plan) {
    std::vector<SessionHubLinks> hub;
    std::vector<std::string> hubTexts;
    for (const Session& session : event.event->sessions) {
      hub.push_back(HubLinksOf(book, records, booked.at(&session)));
      hubTexts.push_back(HubLinksText(hub.back()));
    }
    if (!IsTouched(event, hubTexts)) continue;
    const std::vector<Event> whole = ReadEventLogsAgain(
        *event.event, [&](const std::string& file) { return order.at(file); }, read, outcome);
    if (whole.size() == 1 && whole[0].sessions.size() == event.sessions.size()) {
      WriteEventPages(m_outputFolder, event, whole[0], outcome,
                      [&](std::size_t k) { return hub.at(k); });
    }
    for (const Session& session : event.event->sessions) {
      const std::vector<uint32_t>& field = book.sessions()[booked.at(&session)].field;
      drivers.insert(field.begin(), field.end());
    }
  }
  for (uint32_t driver = 0; driver < book.drivers().size(); ++driver) {
    if (m_changedDrivers.count(book.drivers()[driver].key) > 0) drivers.insert(driver);
  }
  WriteHubPages(m_outputFolder, book, records, m_title ? *m_title : IndexTitle(plan), outcome,
                m_built ? &drivers : nullptr, &m_driverLines);
  WriteIndex(m_outputFolder, plan, m_title, outcome, &book);
  m_changedFiles.clear();
  m_changedDrivers.clear();
  // A page that couldn't be written is built again next time, with all the rest.
  m_built = outcome.failedPages.empty();
  return outcome;
}

}  // namespace pitboard
