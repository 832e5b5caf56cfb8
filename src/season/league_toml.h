#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "season/league.h"

namespace pitboard {

// A mistake in a league file: the line it is on (0 when it is the file's as a
// whole) and what is wrong, in the file's own terms.
struct LeagueFileError {
  int line = 0;
  std::string message;
};

// A league file read: the league, or the first mistake found.
struct LeagueFileRead {
  std::optional<League> league;
  LeagueFileError error;
};

// Reads the TOML text of a league file, as docs/league.md gives its keys. Only
// the file's own content is checked here: its logs and the penalties' rounds
// and drivers are checked against the logs when they are read.
LeagueFileRead ParseLeagueFile(std::string_view text);

}  // namespace pitboard
