#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace pitboard {

// The servers' stats file starts with comment lines ("// Persistent data for
// addon 'sms_stats'..."), then holds JSON. Only whole lines that start with
// "//" are comments: names of servers and drivers hold "//" too.

struct StatsJson {
  std::string_view text;      // the JSON
  std::size_t firstLine = 1;  // the line of the file it starts on
};

// The JSON of the stats file `bytes`: a view into `bytes` when its comment
// lines all come first (as the servers write them), else into `storage`,
// which then holds the text with each later comment line left empty (so the
// lines keep their numbers).
StatsJson StatsJsonOf(std::string_view bytes, std::string& storage);

}  // namespace pitboard
