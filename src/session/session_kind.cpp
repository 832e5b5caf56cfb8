/*
 * Maps a session kind to its fixed word; the views point at string literals, so they stay valid.
 */
#include "session/session_kind.h"

namespace pitboard {

std::string_view KindWord(SessionKind kind) {
  switch (kind) {
    case SessionKind::Race:
      return "race";
    case SessionKind::Qualifying:
      return "qualifying";
    case SessionKind::Practice:
      return "practice";
    case SessionKind::Warmup:
      return "warmup";
  }
  // Reached only by a value outside the enumerators.
  return "session";
}

}  // namespace pitboard
