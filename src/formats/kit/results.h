#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "session/session.h"

namespace pitboard {

// What a reader gives of one results file, and the entry hands on.

enum class ResultsStatus {
  Read,        // at least one session with a driver
  NotOpened,   // the file can't be opened
  NoDriver,    // a results file of a format read, without a driver in any session
  NotResults,  // no reader takes the file
};

struct ResultsFile {
  ResultsStatus status = ResultsStatus::NotOpened;
  // Every session of the file with at least one driver, in the file's order,
  // each with its kind and classified. Its number is 1: events number them.
  std::vector<Session> sessions;
  // Why the file gave no session, for the user: for NotResults it names the
  // formats read, for NoDriver what the file lacks, for NotOpened why, as
  // NotOpenedProblem gives it. Empty when read.
  std::string problem;
};

// A file that gave no session: `status` and why.
inline ResultsFile ResultsProblem(ResultsStatus status, std::string problem) {
  ResultsFile results;
  results.status = status;
  results.problem = std::move(problem);
  return results;
}

// A file of a format read: Read with its `sessions`, or NoDriver and
// `noDriver` when it has none.
inline ResultsFile ResultsOf(std::vector<Session> sessions, std::string_view noDriver) {
  if (sessions.empty()) return ResultsProblem(ResultsStatus::NoDriver, std::string(noDriver));
  ResultsFile results;
  results.status = ResultsStatus::Read;
  results.sessions = std::move(sessions);
  return results;
}

}  // namespace pitboard
