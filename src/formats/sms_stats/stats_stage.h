#pragma once

#include <optional>
#include <string_view>

#include "formats/json_kit/json_values.h"
#include "formats/sms_stats/sms_lists.h"
#include "session/session.h"

namespace pitboard {

// One entry of the stats file's history: an event the server ran, with the
// members who joined it, its participants (cars, AI ones too), its setup and
// its stages (practice1, qualifying, race1, ...).
struct StatsEntry {
  const Json& entry;
  SmsGame game;
  const SmsList& lists;
};

// The session of the stage `stage` of `entry`, named `name` ("race1"), as
// read (not yet classified); nullopt when no car has a result or a lap in it. Its cars are
// those of the stage's results and those that only ran laps (who left before
// it ended: a DNF in a race).
std::optional<Session> SessionOfStage(const StatsEntry& entry, std::string_view name,
                                      const Json& stage);

// The kind a stage's name tells: "practice1", "qualifying", "warmup", "race2".
SessionKind KindOfStage(std::string_view name);

}  // namespace pitboard
