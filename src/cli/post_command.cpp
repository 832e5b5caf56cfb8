#include "cli/post_command.h"

#include <string_view>
#include <vector>

#include "framework/wide_text.h"
#include "post/post_writer.h"
#include "session/events.h"
#include "session/session_reader.h"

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

const PostMarkup& MarkupOf(PostFormat format) {
  switch (format) {
    case PostFormat::BBCode:
      return BBCODE_POST;
    case PostFormat::Text:
      return TEXT_POST;
    case PostFormat::Markdown:
      break;
  }
  return MARKDOWN_POST;
}

}  // namespace

int RunPostCommand(const CommandLine& line, const CodePage& fallback, std::ostream& out,
                   std::ostream& err) {
  std::vector<Session> sessions;
  bool allRead = true;
  for (const std::wstring& path : line.logs) {
    allRead = ReadLog(path, fallback, sessions, err) && allRead;
  }
  const std::vector<Event> events = GroupEvents(std::move(sessions));
  out << WriteEventPosts(events, MarkupOf(line.postFormat));
  out.flush();
  return allRead ? EXIT_WRITTEN : EXIT_FAILED;
}

}  // namespace pitboard
