#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pitboard {

// The dedicated servers whose results files the generator writes.
enum class ServerFormat { Acc, Ac, RaceRoom };

// The format a name names: "acc", "ac" or "raceroom".
std::optional<ServerFormat> ServerFormatNamed(std::string_view name);

// A race's results file in the shape the server writes it: ACC's in UTF-16 LE
// with a byte order mark, indented by four spaces; AC's in UTF-8 indented by
// tabs; RaceRoom's on one line. `cars` cars race for `minutes` minutes and the
// lap the leader is on when they are up: sectors, cut laps, a pit stop each,
// two retirements, shared cars (ACC), unused slots and collisions (AC), incident
// points (RaceRoom) and penalties (ACC). The same arguments always give the same bytes.
std::string GenerateServerJson(ServerFormat format, int cars, int minutes);

}  // namespace pitboard
