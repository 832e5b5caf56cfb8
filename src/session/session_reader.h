#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "text/code_page.h"
#include "session/session.h"

namespace pitboard {

enum class SessionLogStatus {
  Read,       // at least one session with a driver
  NotOpened,  // the file can't be opened
  NoDriver,   // not a result log: no driver section at all
};

struct SessionLog {
  SessionLogStatus status = SessionLogStatus::NotOpened;
  // Every session of the file with at least one driver, in the file's order,
  // each with its kind and classified. Its number is 1: events number them.
  std::vector<Session> sessions;
};

// Reads every session of the result log at `path`. Texts that aren't UTF-8 are
// read by `fallback`. Session::file is the path as UTF-8.
SessionLog ReadSessionLog(const std::wstring& path, const CodePage& fallback);

// The same over the bytes of a log; `file` names it (its suffix may tell the
// sessions' kind) and becomes Session::file.
SessionLog ReadSessionLogBytes(std::string_view bytes, std::string_view file,
                               const CodePage& fallback);

}  // namespace pitboard
