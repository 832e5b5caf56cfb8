#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/json_kit/json_values.h"
#include "formats/json_kit/record_stream.h"
#include "session/session.h"

namespace pitboard {

// Second Monitor's JSON export of one session (Automobilista 2 and other
// games): `SessionType`, `Simulator`, `SessionRunTime`, `TrackInfo`,
// `IsMultiClass`, and `Drivers[]`, each with his laps. Times are .NET time
// spans ("00:01:09.0130000").
class SecondMonitorExport final : public RecordSink {
 public:
  std::span<const RecordPath> Paths() const override;
  void RootKey(std::string_view key) override;
  void Take(std::size_t path, std::span<const std::size_t> elements, Json value) override;

  // True when the document's root holds `Drivers` and `Simulator`.
  bool Found() const { return m_drivers && m_simulator; }
  // The session, when it has a driver; `file` becomes Session::file.
  std::vector<Session> TakeSessions(std::string_view file);

 private:
  void TakeDriver(const Json& driver);

  bool m_drivers = false;
  bool m_simulator = false;
  Session m_session;
  std::optional<std::string> m_sessionType;
  bool m_multiClass = false;
  // Each driver's `GapToPlayerRelative`, in the file's order; the player's is 0.
  std::vector<std::optional<int64_t>> m_gapsToPlayer;
};

}  // namespace pitboard
