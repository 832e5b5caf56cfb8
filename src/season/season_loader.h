#pragma once

#include <optional>
#include <string>
#include <vector>

#include "text/code_page.h"
#include "season/league.h"
#include "season/stewarding.h"

namespace pitboard {

// A league and its season as raced: every round's sessions read, classified
// and stewarded.
struct Season {
  League league;
  std::vector<Round> rounds;  // one per league round, in its order
  // What the stewards' decisions did: [round][session], beside `rounds`.
  std::vector<std::vector<std::vector<PenaltyNote>>> decisions;
};

struct SeasonLoad {
  std::optional<Season> season;
  // The first mistake: "FILE:LINE: PROBLEM" (FILE as UTF-8, LINE left out when
  // it is the file's as a whole).
  std::string error;
};

// Reads the league file at `path`, then the logs of its rounds (relative to
// its folder; texts that aren't UTF-8 by `fallback`), then applies its
// penalties. Any mistake stops it: a key the file can't have, a value of the
// wrong kind, a log entry that names no file, a log that can't be read, a
// penalty whose round, session or driver isn't there.
SeasonLoad LoadSeason(const std::wstring& path, const CodePage& fallback);

}  // namespace pitboard
