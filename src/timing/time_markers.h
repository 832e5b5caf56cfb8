#pragma once

#include <string_view>

namespace pitboard {

// The texts a log and the model put where a time would stand: a disqualified
// driver, one who did not finish, no time at all.
inline constexpr std::string_view DQ_TEXT = "DQ";
inline constexpr std::string_view DNF_TEXT = "DNF";
inline constexpr std::string_view NO_TIME_TEXT = "--";

enum TimeMarker : unsigned { MARKER_DQ = 1, MARKER_DNF = 2, MARKER_NO_TIME = 4 };

// The markers found anywhere in `text`, one bit each, in one pass. Inline: the
// time comparison asks it of both texts when they are not two plain times.
inline unsigned FindMarkers(std::string_view text) {
  unsigned found = 0;
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    const char next = text[i + 1];
    if (text[i] == 'D') {
      if (next == 'Q') found |= MARKER_DQ;
      if (next == 'N' && i + 2 < text.size() && text[i + 2] == 'F') found |= MARKER_DNF;
    } else if (text[i] == '-' && next == '-') {
      found |= MARKER_NO_TIME;
    }
  }
  return found;
}

}  // namespace pitboard
