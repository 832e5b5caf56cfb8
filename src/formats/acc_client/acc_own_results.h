#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "formats/json_kit/record_stream.h"
#include "formats/server_json/acc_line.h"
#include "session/session.h"

namespace pitboard {

// Assetto Corsa Competizione's results as the game writes them on the player's
// computer, one session a file: `sessionDef` (its `sessionType`), `snapShot`
// (the leaderboard when the file was written, its lines as the servers write
// theirs), `laps` (every car's laps in the order they ended, each with the
// session clock `timestampMS` when it ended) and `points` (championship
// points, not read).
class AccOwnResults final : public RecordSink {
 public:
  std::span<const RecordPath> Paths() const override;
  void RootKey(std::string_view key) override;
  void Take(std::size_t path, std::span<const std::size_t> elements, Json value) override;

  // True when the document's root holds `snapShot`.
  bool Found() const { return m_found; }
  // The session, classified, when it has a car; `file` becomes Session::file.
  std::vector<Session> TakeSessions(std::string_view file);

 private:
  struct Lap {
    std::optional<int64_t> driverIndex;
    std::optional<int64_t> endMs;  // the session clock when it ended
    LapResult lap;
  };
  // When each lap of a car ended on the session clock, lap 1 first.
  using LapEnds = std::vector<std::optional<int64_t>>;

  void TakeLine(const Json& line);
  void TakeLap(const Json& lap);
  void AddLap(std::size_t car, Lap lap);

  bool m_found = false;
  Json m_sessionType;
  std::vector<AccLine> m_cars;                          // a car a leaderboard line, in its order
  std::vector<LapEnds> m_lapEnds;                       // of each of m_cars
  std::unordered_map<int64_t, std::size_t> m_carIndex;  // by `carId`
  // Laps of a `carId` whose line hasn't come yet.
  std::unordered_map<int64_t, std::vector<Lap>> m_waitingLaps;
};

}  // namespace pitboard
