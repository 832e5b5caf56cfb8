#pragma once

#include <string_view>
#include <vector>

#include "formats/json_kit/record_stream.h"
#include "session/session.h"

namespace pitboard {

// The reader of one server's results: it takes the values of its own keys
// while the document is read, then makes the sessions.
class GameResults : public RecordSink {
 public:
  // True when the document's root holds the key only this game's results have.
  virtual bool Found() const = 0;
  // Every session with a car, classified, in the file's order; `file` is the
  // file's path as given (its name may tell the date and the kind).
  virtual std::vector<Session> TakeSessions(std::string_view file) = 0;
};

}  // namespace pitboard
