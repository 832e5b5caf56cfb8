/*
 * Joins a track and its layout into one name; returning `track` unchanged covers both a missing
 * layout and a missing track.
 */
#include "formats/kit/words.h"

namespace pitboard {

std::optional<std::string> TrackWithLayout(const std::optional<std::string>& track,
                                           const std::optional<std::string>& layout) {
  if (!track || !layout) return track;
  return *track + " (" + *layout + ")";
}

}  // namespace pitboard
