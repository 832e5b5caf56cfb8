#include "cli/watch_command.h"

#include <chrono>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "cli/report.h"
#include "cli/settling_logs.h"
#include "formats/results_file.h"
#include "framework/files.h"
#include "framework/folder_watch.h"
#include "framework/folders.h"
#include "framework/wide_text.h"
#include "site/folder_site.h"
#include "site/league_site.h"

namespace pitboard {
namespace {

constexpr std::string_view UNFINISHED_PROBLEM =
    "The file stops before its end: the watch reads it once the game has written it whole.";

int64_t NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Reports at once: a watch runs until it is stopped.
void ReportNow(TextOutput& err, const std::wstring& path, std::string_view message) {
  ReportFile(err, path, message);
  err.Flush();
}

// The name of the file `path` names, without its folder.
std::wstring NameOf(const std::wstring& path) {
  const std::size_t separator = path.find_last_of(L"/\\");
  return separator == std::wstring::npos ? path : path.substr(separator + 1);
}

int WaitTimeout(std::optional<int64_t> untilCheckMs) {
  if (!untilCheckMs) return -1;
  return static_cast<int>(std::min<int64_t>(*untilCheckMs, std::numeric_limits<int>::max()));
}

class Watch {
 public:
  Watch(const std::wstring& folder, const std::wstring& output, WatchedSite& site, TextOutput& out,
        TextOutput& err)
      : m_folder(folder), m_output(output), m_site(site), m_out(out), m_err(err) {}

  // Builds the site of the folder's logs as they stand.
  void BuildFirst() {
    std::vector<ChangedLog> changes;
    std::string problem;
    for (const std::wstring& listed : ResultsFilesInFolder(m_folder, &problem)) {
      const std::wstring path = JoinPath(m_folder, NameOf(listed));
      std::string why;
      std::optional<std::string> bytes = ReadWholeFile(path, &why);
      if (!bytes) {
        ReportNow(m_err, path, NotOpenedProblem(why));
        continue;
      }
      const std::string file = WideToUtf8(path);
      if (!IsWholeResultsFile(*bytes, file) && !MayStayUnfinished(*bytes, file)) {
        m_settling.Notice(path, NowMs());  // being written: read once whole
        continue;
      }
      m_known.insert(path);
      changes.push_back({path, std::move(bytes)});
    }
    if (!problem.empty()) ReportNow(m_err, m_folder, "Can't read this folder: " + problem + ".");
    Publish(m_site.Rebuild(changes));
  }

  // Rebuilds after each log that changes, until a stop is requested.
  int Run(FolderWatch& watch) {
    for (;;) {
      const FolderChanges changes = watch.Wait(WaitTimeout(m_settling.TimeToNextCheck(NowMs())));
      if (changes.stopRequested) return EXIT_DONE;
      if (changes.folderGone) {
        ReportNow(m_err, m_folder, "The watched folder is gone.");
        return EXIT_FAILED;
      }
      Notice(changes, NowMs());
      std::vector<ChangedLog> changed;
      for (const SettlingLogs::Due& due : m_settling.TakeDue(NowMs())) Check(due, changed);
      if (!changed.empty()) Publish(m_site.Rebuild(changed));
    }
  }

 private:
  void Notice(const FolderChanges& changes, int64_t nowMs) {
    for (const std::wstring& name : changes.names) {
      if (IsResultsFileName(name)) m_settling.Notice(JoinPath(m_folder, name), nowMs);
    }
    if (!changes.overflowed) return;
    for (const std::wstring& listed : ResultsFilesInFolder(m_folder)) {
      m_settling.Notice(JoinPath(m_folder, NameOf(listed)), nowMs);
    }
    for (const std::wstring& path : m_known) m_settling.Notice(path, nowMs);
  }

  // Reads a log whose check is due; adds it to `changed` when the site has to
  // be rebuilt for it: it settled, or it went away.
  void Check(const SettlingLogs::Due& due, std::vector<ChangedLog>& changed) {
    // Only a regular file is a log: opening a FIFO would wait for a writer for good.
    const bool regular = IsRegularFile(due.path);
    std::string why;
    std::optional<std::string> bytes;
    if (regular) bytes = ReadWholeFile(due.path, &why);
    const bool givenUp = NowMs() - due.lastChangeMs >= GIVE_UP_MS;
    if (!bytes && regular) {
      // Locked by the game on Windows while it writes, or not readable at all.
      if (!givenUp) {
        m_settling.TryAgain(due, NowMs());
        return;
      }
      ReportNow(m_err, due.path, NotOpenedProblem(why));
    }
    if (!bytes) {
      if (m_known.erase(due.path) > 0) changed.push_back({due.path, std::nullopt});
      return;
    }
    const std::string file = WideToUtf8(due.path);
    if (!IsWholeResultsFile(*bytes, file)) {
      if (!givenUp) {
        m_settling.WaitForRest(due);
        return;
      }
      if (!MayStayUnfinished(*bytes, file)) {
        // Checked again when it changes; the pages of its earlier copy stay.
        ReportNow(m_err, due.path, UNFINISHED_PROBLEM);
        return;
      }
    }
    m_known.insert(due.path);
    changed.push_back({due.path, std::move(bytes)});
  }

  void Publish(const SiteOutcome& outcome) {
    for (const std::wstring& page : outcome.writtenPages) m_out << WideToUtf8(page) << "\n";
    m_out.Flush();
    ReportSiteProblems(outcome, m_output, m_err);
    m_err.Flush();
  }

  const std::wstring& m_folder;
  const std::wstring& m_output;
  WatchedSite& m_site;
  TextOutput& m_out;
  TextOutput& m_err;
  SettlingLogs m_settling;
  std::set<std::wstring> m_known;  // the files handed to the site
};

}  // namespace

int RunWatchCommand(const CommandLine& line, const CodePage& fallback, TextOutput& out,
                    TextOutput& err) {
  const std::wstring& folder = *line.watchFolder;
  const std::wstring& output = *line.output;
  if (!MakeFolder(output)) {
    ReportFile(err, output, "Can't make the folder of the site.");
    return EXIT_FAILED;
  }
  // Watching starts before the first build, so that nothing written meanwhile
  // is missed, and a Ctrl-C during it ends the watch cleanly after it.
  const std::unique_ptr<FolderWatch> watch = IsFolder(folder) ? WatchFolder(folder) : nullptr;
  if (!watch) {
    ReportFile(err, folder, "Can't watch this folder.");
    return EXIT_FAILED;
  }
  std::optional<std::string> title;
  if (line.title) title = WideToUtf8(*line.title);
  std::unique_ptr<WatchedSite> site;
  if (line.league) {
    site = std::make_unique<LeagueSite>(std::vector<std::wstring>{*line.league}, output, title,
                                        fallback);
  } else {
    site = std::make_unique<FolderSite>(output, title, fallback);
  }
  Watch session(folder, output, *site, out, err);
  session.BuildFirst();
  return session.Run(*watch);
}

}  // namespace pitboard
