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
  return "session";
}

std::string KindName(SessionKind kind) {
  switch (kind) {
    case SessionKind::Race:
      return "Race";
    case SessionKind::Qualifying:
      return "Qualifying";
    case SessionKind::Practice:
      return "Practice";
    case SessionKind::Warmup:
      return "Warm-up";
  }
  return "Session";
}

}  // namespace pitboard
