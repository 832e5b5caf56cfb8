#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/json_kit/json_values.h"
#include "session/session.h"

namespace pitboard {

// What Assetto Corsa Competizione writes alike in a server's results and in the
// game's own: a leaderboard line a car, and the session type's number.

// Times are milliseconds; 2147483647 and above is no time (4294833851 occurs too).
inline constexpr int64_t ACC_NO_TIME_FROM = 2147483647;

// A car of the leaderboard, as its line gives it.
struct AccLine {
  // Its result: slot (the car's id), car model, number, team, class, cup, lap
  // count, best lap, `totalTime` as the race time, and a lone driver's account.
  DriverResult result;
  std::optional<int64_t> carId;
  bool lapCountGiven = false;     // result.laps is the line's own count
  std::vector<std::string> crew;  // its drivers' names, in the line's order
};

// The car of the leaderboard line `line` ("car", "currentDriver", "timing").
AccLine ReadAccLine(const Json& line);

// The kind the number `sessionType` names: 0 practice, 4 qualifying, 10 race.
std::optional<SessionKind> AccKindOfNumber(const Json& sessionType);

// The kind `sessionType` names: a word ("R", "Q", "FP"), else (a number) the
// file's name, else the number (0 practice, 4 qualifying, 10 race).
std::optional<SessionKind> AccKindOf(const Json& sessionType, std::string_view file);

}  // namespace pitboard
