#pragma once

#include <string>

namespace pitboard {

// A stats file of an Automobilista 2 server in the shape its addon writes it:
// two comment lines, then JSON indented by two spaces with " : " after keys.
// Its history holds `events` events, each with `cars` cars (AI among them)
// through a practice, a qualifying and a race of `laps` laps, every lap a Lap
// event with sectors, and State, CutTrackStart / CutTrackEnd and Impact events
// between them; a driver of each race leaves before the end (only in events),
// one retires. The same arguments always give the same bytes.
std::string GenerateSmsStats(int events, int cars, int laps);

}  // namespace pitboard
