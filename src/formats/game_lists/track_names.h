#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pitboard {

// The names the games show for the track ids their results files write
// ("brands_hatch" is Brands Hatch), from data/acc-tracks.tsv and
// data/ac-tracks.tsv; nullopt for an id the list lacks, a mod's track.
std::optional<std::string_view> AccTrackName(std::string_view id);
std::optional<std::string_view> AcTrackName(std::string_view id);

// `id` by the name `lookup` gives it, else as it is; nullopt stays nullopt.
std::optional<std::string> NamedTrack(const std::optional<std::string>& id,
                                      std::optional<std::string_view> (*lookup)(std::string_view));

}  // namespace pitboard
