# Writes OUT, the C++ table of one game's track names, from LIST (data/acc-tracks.tsv
# or data/ac-tracks.tsv: the id the game's results write, and the name, separated
# by a tab; the heading line and lines starting with "#" skipped). The lookup is
# named after the list: AccTrackName, AcTrackName.
#
#   cmake -DLIST=data/acc-tracks.tsv -DOUT=acc_tracks.cpp -P make_track_names.cmake
get_filename_component(stem "${LIST}" NAME_WE)
if(stem STREQUAL "acc-tracks")
  set(lookup AccTrackName)
elseif(stem STREQUAL "ac-tracks")
  set(lookup AcTrackName)
else()
  message(FATAL_ERROR "${LIST}: no lookup is declared for this list in track_names.h")
endif()
file(STRINGS "${LIST}" lines ENCODING UTF-8)
set(rows "")
foreach(line IN LISTS lines)
  if(line MATCHES "^#" OR line MATCHES "^id\t")
    continue()
  endif()
  string(REPLACE "\t" ";" fields "${line}")
  list(LENGTH fields count)
  if(NOT count EQUAL 2)
    message(FATAL_ERROR "${LIST}: not an id and a name: ${line}")
  endif()
  list(GET fields 0 id)
  list(GET fields 1 name)
  foreach(text IN ITEMS "${id}" "${name}")
    if(text MATCHES "[\"\\\\]")
      message(FATAL_ERROR "${LIST}: quote or backslash in: ${line}")
    endif()
  endforeach()
  list(APPEND rows "${id}|    {\"${id}\", \"${name}\"},")
endforeach()
# By id, as lower_bound wants them.
list(SORT rows)
set(table "")
foreach(row IN LISTS rows)
  string(REGEX REPLACE "^[^|]*\\|" "" row "${row}")
  string(APPEND table "${row}\n")
endforeach()

file(WRITE "${OUT}.tmp" "// Generated at build time by make_track_names.cmake from data/${stem}.tsv.
// A new track is a new line in the list.
#include \"formats/game_lists/track_names.h\"

#include <algorithm>
#include <iterator>

namespace pitboard {
namespace {

struct TrackName {
  std::string_view id;
  std::string_view name;
};

// By id.
constexpr TrackName TRACKS[] = {
${table}};

}  // namespace

std::optional<std::string_view> ${lookup}(std::string_view id) {
  const auto found = std::lower_bound(
      std::begin(TRACKS), std::end(TRACKS), id,
      [](const TrackName& track, std::string_view wanted) { return track.id < wanted; });
  if (found == std::end(TRACKS) || found->id != id) return std::nullopt;
  return found->name;
}

}  // namespace pitboard
")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.tmp")
