#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "formats/json_kit/json_values.h"
#include "formats/json_kit/record_stream.h"
#include "session/session.h"

namespace pitboard {

// iRacing's results of one subsession: the members site's download
// (`{"type": "event_result", "data": {...}}`) or the data API's bare `data`
// object. `session_results[]` holds each session (practice, qualifying, race)
// with every registered entrant, also those who never drove; a team event's row
// is a team with its `driver_results[]`. Times are 1/10000 s, -1 none; the file
// holds no laps and no race time, only each car's `interval` to the winner.
class IracingResults final : public RecordSink {
 public:
  std::span<const RecordPath> Paths() const override;
  void RootKey(std::string_view key) override;
  void Take(std::size_t path, std::span<const std::size_t> elements, Json value) override;

  // True when the document is iRacing's results, in either form.
  bool Found() const;
  // Every session held, classified, in the order they ran.
  std::vector<Session> TakeSessions(std::string_view file);

 private:
  // A row as read, with what the session needs once every row is in.
  struct Row {
    DriverResult result;
    std::optional<int64_t> classId;    // where the row names no class
    std::optional<int64_t> reasonOut;  // reason_out_id
    std::optional<std::string> reasonText;
    std::optional<int> grid;  // 1-based
  };
  struct SessionRows {
    std::optional<int64_t> number;        // simsession_number: -2, -1, 0 in the order run
    std::optional<int64_t> type;          // simsession_type
    std::optional<std::string> name;      // simsession_name ("RACE")
    std::optional<std::string> typeName;  // simsession_type_name ("Lone Qualifying")
    std::vector<Row> rows;
  };

  // True for a race with an entrant, and for another session where one drove.
  static bool Held(const SessionRows& rows);
  SessionRows& SessionAt(std::span<const std::size_t> elements);
  void TakeRow(SessionRows& session, const Json& row);
  Session MakeSession(SessionRows& rows) const;

  bool m_bare = false;     // the root holds `session_results`
  bool m_wrapped = false;  // the root holds `data`, and `type` says "event_result"
  std::optional<std::string> m_startTime;
  std::optional<std::string> m_track;
  std::unordered_map<int64_t, std::string> m_classNames;  // by car_class_id
  std::vector<SessionRows> m_sessions;                    // in the file's order
};

}  // namespace pitboard
