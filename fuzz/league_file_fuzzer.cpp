// The league file's reading over any bytes: a league, or a mistake with a
// message and a line inside the text. A league read has a name, rounds with
// names and logs, places' points, and shares from 0 to 1.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "season/league_toml.h"

namespace pitboard::fuzz {
namespace {

void CheckRead(std::string_view text, const LeagueFileRead& read) {
  if (!read.league) {
    FUZZ_CHECK(!read.error.message.empty());
    const auto lines = std::count(text.begin(), text.end(), '\n') + 1;
    FUZZ_CHECK(read.error.line >= 0 && read.error.line <= lines + 1);
    return;
  }
  const League& league = *read.league;
  FUZZ_CHECK(!league.name.empty());
  FUZZ_CHECK(!league.rounds.empty());
  FUZZ_CHECK(!league.points.places.empty());
  FUZZ_CHECK(league.dropWorst >= 0);
  if (league.points.minLapsShare) {
    FUZZ_CHECK(*league.points.minLapsShare >= 0 && *league.points.minLapsShare <= 1);
  }
  for (const RoundSpec& round : league.rounds) FUZZ_CHECK(!round.name.empty() && !round.logs.empty());
}

}  // namespace
}  // namespace pitboard::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view text = pitboard::fuzz::AsBytes(data, size);
  pitboard::fuzz::CheckRead(text, pitboard::ParseLeagueFile(text));
  return 0;
}
