/*
 * Writes one JSON document of several logs: their sessions are gathered in one list, grouped into
 * events, and written to standard output or to a file that is committed at the end. A log that
 * can't be read lowers the exit status but doesn't stop the others.
 */
#include "cli/json_command.h"

#include <memory>
#include <string_view>
#include <vector>

#include "cli/cli_host.h"
#include "cli/session_logs.h"
#include "cli/stream_sink.h"
#include "framework/wide_text.h"
#include "report/page_file.h"
#include "session/events.h"
#include "site/json_document.h"

namespace pitboard {
namespace {

constexpr int EXIT_WRITTEN = 0;
constexpr int EXIT_FAILED = 1;

// Writes the document to `path`, or to `out` for standard output.
bool WriteDocument(const std::vector<Event>& events, const std::optional<std::wstring>& path,
                   TextOutput& out, TextOutput& err) {
  if (!path || *path == STANDARD_OUTPUT) {
    StreamSink sink(out);
    return WriteEventsJson(events, sink) && sink.Commit();
  }
  const std::unique_ptr<PageFile> file = PageFile::Create(*path);
  if (!file || !WriteEventsJson(events, *file) || !file->Commit()) {
    ReportFile(err, *path, "Can't write the JSON file.");
    return false;
  }
  out << WideToUtf8(*path) << "\n";
  return true;
}

}  // namespace

int RunJsonCommand(const CommandLine& line, const CodePage& fallback, TextOutput& out,
                   TextOutput& err) {
  std::vector<Session> sessions;
  bool allRead = true;
  for (const std::wstring& path : line.logs) {
    // The call stands left of &&, so a log is read even after an earlier one failed.
    allRead = ReadLogSessions(path, fallback, sessions, err) && allRead;
  }
  // Without a single session this returns before PageFile::Create, so no document is begun.
  if (sessions.empty()) return EXIT_FAILED;
  const std::vector<Event> events = GroupEvents(std::move(sessions));
  const bool written = WriteDocument(events, line.output, out, err);
  return allRead && written ? EXIT_WRITTEN : EXIT_FAILED;
}

}  // namespace pitboard
