#pragma once

#include <optional>
#include <string>
#include <vector>

#include "formats/json_kit/json_values.h"
#include "formats/server_json/game_results.h"

namespace pitboard {

// RaceRoom's dedicated server results: one file for every session of an event
// (`Sessions`, each with its `Type` and a result a player in `Players`, his
// laps in `RaceSessionLaps` and their `Incidents`), the event's `Time`,
// `Track` and `TrackLayout` once. Times are milliseconds; -1 and -1000 are no time.
class RaceRoomResults final : public GameResults {
 public:
  std::span<const RecordPath> Paths() const override;
  void RootKey(std::string_view key) override;
  void Take(std::size_t path, std::span<const std::size_t> elements, Json value) override;
  bool Found() const override { return m_found; }
  std::vector<Session> TakeSessions(std::string_view file) override;

 private:
  struct SessionBuild {
    std::optional<std::string> type;
    std::vector<DriverResult> results;
    std::vector<Incident> incidents;
  };

  SessionBuild& SessionAt(std::size_t index);
  void TakePlayer(const Json& player, SessionBuild& session);

  bool m_found = false;
  std::optional<std::string> m_time;
  std::optional<std::string> m_track;
  std::optional<std::string> m_trackLayout;
  std::vector<SessionBuild> m_sessions;  // by their index in `Sessions`
};

}  // namespace pitboard
