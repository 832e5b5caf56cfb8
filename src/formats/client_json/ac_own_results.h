#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/json_kit/json_values.h"
#include "formats/json_kit/record_stream.h"
#include "session/session.h"

namespace pitboard {

// Assetto Corsa's own results, written on the player's computer
// (`Documents/Assetto Corsa/out/race_out.json`): `players[]`, whose index is
// the car, and `sessions[]`, each with its `type` (1 practice, hotlap or drift,
// 2 qualifying, 3 race), `laps[]` (car, 0-based lap, milliseconds, sectors,
// cuts, tyre), `lapstotal` by car and, for a race, `raceResult`. The best lap
// comes from the laps (the file's `bestLaps` can be wrong), or from `bestLaps`
// for a car without laps.
class AcOwnResults final : public RecordSink {
 public:
  std::span<const RecordPath> Paths() const override;
  void RootKey(std::string_view key) override;
  void Take(std::size_t path, std::span<const std::size_t> elements, Json value) override;

  // True when the document's root holds `number_of_sessions`.
  bool Found() const { return m_found; }
  // Every session with a car that took part, classified, in the file's order.
  std::vector<Session> TakeSessions(std::string_view file);

 private:
  struct Player {
    std::optional<std::string> name;
    std::optional<std::string> car;
  };
  struct Car {
    std::vector<LapResult> laps;
    std::optional<int32_t> bestLapMs;  // from `bestLaps`
    std::optional<int> lapsTotal;
    std::optional<int> cuts;
    bool inRaceResult = false;
  };
  struct SessionCars {
    std::optional<int64_t> type;
    std::map<int64_t, Car> cars;  // by index into players
  };

  SessionCars& SessionAt(std::span<const std::size_t> elements);
  static Car* CarOf(SessionCars& session, const Json* index);
  Session MakeSession(SessionCars& cars) const;

  bool m_found = false;
  std::optional<std::string> m_track;
  std::vector<Player> m_players;
  std::vector<SessionCars> m_sessions;
};

}  // namespace pitboard
