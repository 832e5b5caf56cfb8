#include "cli/json_command.h"

#include <memory>
#include <string_view>
#include <vector>

#include "cli/cli_host.h"
#include "cli/stream_sink.h"
#include "framework/wide_text.h"
#include "report/page_file.h"
#include "session/events.h"
#include "session/session_reader.h"
#include "site/json_document.h"

namespace pitboard {
namespace {

constexpr int EXIT_WRITTEN = 0;
constexpr int EXIT_FAILED = 1;

void Report(std::ostream& err, const std::wstring& path, std::string_view message) {
  err << "pitboard: " << WideToUtf8(path) << ": " << message << "\n";
}

// Adds the sessions of the log at `path` to `sessions`; false, with a message,
// when it can't be read.
bool ReadLog(const std::wstring& path, const CodePage& fallback, std::vector<Session>& sessions,
             std::ostream& err) {
  SessionLog log = ReadSessionLog(path, fallback);
  switch (log.status) {
    case SessionLogStatus::NotOpened:
      Report(err, path, "Can't open this file.");
      return false;
    case SessionLogStatus::NoDriver:
      Report(err, path, "Not a result log: it has no driver section ([SlotNNN]).");
      return false;
    case SessionLogStatus::Read:
      break;
  }
  for (Session& session : log.sessions) sessions.push_back(std::move(session));
  return true;
}

// Writes the document to `path`, or to `out` for standard output.
bool WriteDocument(const std::vector<Event>& events, const std::optional<std::wstring>& path,
                   std::ostream& out, std::ostream& err) {
  if (!path || *path == STANDARD_OUTPUT) {
    StreamSink sink(out);
    return WriteEventsJson(events, sink) && sink.Commit();
  }
  const std::unique_ptr<PageFile> file = PageFile::Create(*path);
  if (!file || !WriteEventsJson(events, *file) || !file->Commit()) {
    Report(err, *path, "Can't write the JSON file.");
    return false;
  }
  out << WideToUtf8(*path) << "\n";
  return true;
}

}  // namespace

int RunJsonCommand(const CommandLine& line, const CodePage& fallback, std::ostream& out,
                   std::ostream& err) {
  std::vector<Session> sessions;
  bool allRead = true;
  for (const std::wstring& path : line.logs) {
    allRead = ReadLog(path, fallback, sessions, err) && allRead;
  }
  if (sessions.empty()) return EXIT_FAILED;
  const std::vector<Event> events = GroupEvents(std::move(sessions));
  const bool written = WriteDocument(events, line.output, out, err);
  return allRead && written ? EXIT_WRITTEN : EXIT_FAILED;
}

}  // namespace pitboard
