#pragma once

#include <optional>
#include <string>

namespace pitboard {

// How the session model words what files give in pieces, the same for every format.

// A track with its layout as one name, "Spa (GP)"; the track alone when the
// file names no layout, and no track when it names none.
std::optional<std::string> TrackWithLayout(const std::optional<std::string>& track,
                                           const std::optional<std::string>& layout);

}  // namespace pitboard
