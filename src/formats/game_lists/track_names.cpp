/*
 * Replaces a track id with the name a given lookup finds, keeping ids the lookup doesn't know.
 */
#include "formats/game_lists/track_names.h"

namespace pitboard {

std::optional<std::string> NamedTrack(const std::optional<std::string>& id,
                                      std::optional<std::string_view> (*lookup)(std::string_view)) {
  if (!id) return id;
  const std::optional<std::string_view> name = lookup(*id);
  return name ? std::string(*name) : *id;
}

}  // namespace pitboard
