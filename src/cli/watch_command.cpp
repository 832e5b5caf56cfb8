#include "cli/watch_command.h"

#include <chrono>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "cli/settling_logs.h"
#include "cli/watched_site.h"
#include "framework/files.h"
#include "framework/folder_watch.h"
#include "framework/folders.h"
#include "framework/wide_text.h"
#include "formats/results_file.h"

namespace pitboard {
namespace {

constexpr int EXIT_STOPPED = 0;
constexpr int EXIT_FAILED = 1;
constexpr std::string_view NOT_OPENED = "Can't open this file.";

int64_t NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void Report(TextOutput& err, const std::wstring& path, std::string_view message) {
  err << "pitboard: " << WideToUtf8(path) << ": " << message << "\n";
  err.Flush();
}

// The name of the file `path` names, without its folder.
std::wstring NameOf(const std::wstring& path) {
  const std::size_t separator = path.find_last_of(L"/\\");
  return separator == std::wstring::npos ? path : path.substr(separator + 1);
}

std::wstring JoinPath(const std::wstring& folder, const std::wstring& name) {
  if (folder.empty() || folder.back() == L'/' || folder.back() == L'\\') return folder + name;
  return folder + L'/' + name;
}

int WaitTimeout(std::optional<int64_t> untilCheckMs) {
  if (!untilCheckMs) return -1;
  return static_cast<int>(std::min<int64_t>(*untilCheckMs, std::numeric_limits<int>::max()));
}

class Watch {
 public:
  Watch(const std::wstring& folder, const CodePage& fallback, WatchedSite& site, TextOutput& out,
        TextOutput& err)
      : m_folder(folder), m_fallback(fallback), m_site(site), m_out(out), m_err(err) {}

  // Builds the site of the folder's logs as they stand.
  void BuildFirst() {
    for (const std::wstring& listed : LogsInFolder(m_folder)) {
      const std::wstring path = JoinPath(m_folder, NameOf(listed));
      const std::optional<std::string> bytes = ReadWholeFile(path);
      if (!bytes) {
        Report(m_err, path, NOT_OPENED);
        continue;
      }
      TakeLog(path, *bytes);
    }
    Publish(m_site.Rebuild(m_err));
  }

  // Rebuilds after each log that changes, until a stop is requested.
  int Run(FolderWatch& watch) {
    for (;;) {
      const FolderChanges changes = watch.Wait(WaitTimeout(m_settling.TimeToNextCheck(NowMs())));
      if (changes.stopRequested) return EXIT_STOPPED;
      if (changes.folderGone) {
        Report(m_err, m_folder, "The watched folder is gone.");
        return EXIT_FAILED;
      }
      Notice(changes, NowMs());
      bool changed = false;
      for (const SettlingLogs::Due& due : m_settling.TakeDue(NowMs()))
        changed = Check(due) || changed;
      if (changed) Publish(m_site.Rebuild(m_err));
    }
  }

 private:
  void Notice(const FolderChanges& changes, int64_t nowMs) {
    for (const std::wstring& name : changes.names) {
      if (HasLogExtension(name)) m_settling.Notice(JoinPath(m_folder, name), nowMs);
    }
    if (!changes.overflowed) return;
    for (const std::wstring& listed : LogsInFolder(m_folder)) {
      m_settling.Notice(JoinPath(m_folder, NameOf(listed)), nowMs);
    }
    for (const std::wstring& path : m_known) m_settling.Notice(path, nowMs);
  }

  // Reads a log whose check is due; true when the site has to be rebuilt.
  bool Check(const SettlingLogs::Due& due) {
    const std::optional<std::string> bytes = ReadWholeFile(due.path);
    const bool givenUp = NowMs() - due.lastChangeMs >= GIVE_UP_MS;
    if (!bytes && PathExists(due.path)) {
      // Locked by the game on Windows while it writes, or not readable at all.
      if (!givenUp) {
        m_settling.TryAgain(due, NowMs());
        return false;
      }
      Report(m_err, due.path, NOT_OPENED);
    }
    if (!bytes) return Forget(due.path);
    if (!EndsAsWholeLog(*bytes) && !givenUp) {
      m_settling.WaitForRest(due);
      return false;
    }
    return TakeLog(due.path, *bytes);
  }

  // Hands the log to the site, or reports it and takes it out when it is no log.
  bool TakeLog(const std::wstring& path, const std::string& bytes) {
    ResultsFile log = ReadResultsBytes(bytes, WideToUtf8(path), m_fallback);
    if (log.status != ResultsStatus::Read) {
      Report(m_err, path, log.problem);
      return Forget(path);
    }
    m_site.SetLog(path, std::move(log.sessions));
    m_known.insert(path);
    return true;
  }

  bool Forget(const std::wstring& path) {
    if (m_known.erase(path) == 0) return false;
    m_site.DropLog(path);
    return true;
  }

  void Publish(const SiteOutcome& outcome) {
    for (const std::wstring& page : outcome.writtenPages) m_out << WideToUtf8(page) << "\n";
    m_out.Flush();
    for (const std::wstring& page : outcome.failedPages) {
      Report(m_err, page, "Can't write this page.");
    }
  }

  const std::wstring& m_folder;
  const CodePage& m_fallback;
  WatchedSite& m_site;
  TextOutput& m_out;
  TextOutput& m_err;
  SettlingLogs m_settling;
  std::set<std::wstring> m_known;  // the logs the site holds
};

}  // namespace

int RunWatchCommand(const CommandLine& line, const CodePage& fallback, TextOutput& out,
                    TextOutput& err) {
  const std::wstring& folder = *line.watchFolder;
  const std::wstring& output = *line.output;
  if (!MakeFolder(output)) {
    Report(err, output, "Can't make the folder of the site.");
    return EXIT_FAILED;
  }
  // Watching starts before the first build, so that nothing written meanwhile
  // is missed, and a Ctrl-C during it ends the watch cleanly after it.
  const std::unique_ptr<FolderWatch> watch = IsFolder(folder) ? WatchFolder(folder) : nullptr;
  if (!watch) {
    Report(err, folder, "Can't watch this folder.");
    return EXIT_FAILED;
  }
  std::optional<std::string> title;
  if (line.title) title = WideToUtf8(*line.title);
  std::unique_ptr<WatchedSite> site;
  if (line.league) {
    site = std::make_unique<LeagueSite>(output, *line.league, fallback, title);
  } else {
    site = std::make_unique<FolderSite>(output, title);
  }
  Watch session(folder, fallback, *site, out, err);
  session.BuildFirst();
  return session.Run(*watch);
}

}  // namespace pitboard
