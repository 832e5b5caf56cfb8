#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "formats/json_kit/json_values.h"
#include "formats/server_json/acc_line.h"
#include "formats/server_json/game_results.h"

namespace pitboard {

// Assetto Corsa Competizione's server results, one session a file
// ("results/191003_235558_R.json"): `sessionType`, `trackName`, a leaderboard
// line a car, the laps of every car linked to it by `carId`, and two penalty
// lists. Times are milliseconds; 2147483647 and above is no time.
class AccResults final : public GameResults {
 public:
  std::span<const RecordPath> Paths() const override;
  void RootKey(std::string_view key) override;
  void Take(std::size_t path, std::span<const std::size_t> elements, Json value) override;
  bool Found() const override { return m_found; }
  std::vector<Session> TakeSessions(std::string_view file) override;

 private:
  struct Lap {
    std::optional<int64_t> driverIndex;
    LapResult lap;
  };
  struct Penalty {
    std::optional<int64_t> carId;
    std::string text;
    bool disqualifies = false;
  };

  void TakeLine(const Json& line);
  void TakeLap(const Json& lap);
  void TakePenalty(const Json& penalty, bool afterRace);
  void AddLap(AccLine& car, Lap lap);
  void AddPenalties(Session& session);

  bool m_found = false;
  Json m_sessionType;
  std::optional<std::string> m_track;
  std::vector<AccLine> m_cars;                          // a car a leaderboard line, in its order
  std::unordered_map<int64_t, std::size_t> m_carIndex;  // by `carId`
  // Laps of a `carId` whose line hasn't come yet.
  std::unordered_map<int64_t, std::vector<Lap>> m_waitingLaps;
  std::vector<Penalty> m_penalties;
};

}  // namespace pitboard
