#pragma once

#include <string>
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
  // formats read, for NoDriver what the file lacks; "Can't open this file."
  // for NotOpened. Empty when read.
  std::string problem;
};

}  // namespace pitboard
