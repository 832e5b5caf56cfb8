/*
 * Replays the starts of the book in date order and appends a lap to a record's history when it
 * beats the last one there, so the end of each history is the current record. Every lap that
 * counts is tried twice, against the all-time record and against that of its season. Laps are kept
 * as indexes into the book's starts, not as copies.
 */
#include "season/track_records.h"

#include <algorithm>
#include <limits>
#include <map>
#include <numeric>
#include <tuple>
#include <utility>

namespace pitboard {
namespace {

using RecordKey = std::tuple<std::optional<std::string>, std::string, std::string, RecordKind>;

std::optional<RecordKind> KindOf(SessionKind kind) {
  if (kind == SessionKind::Race) return RecordKind::Race;
  if (kind == SessionKind::Qualifying) return RecordKind::Qualifying;
  return std::nullopt;
}

}  // namespace

// Splits at the last " (", so "a (b) (c)" gives "a (b)" and "c". For "monza (gp)", 10 long with
// the bracket's space at 5, the layout is 10 - 5 - 3 = 2 bytes from 7. An empty name returns
// before back() is called.
std::pair<std::string, std::optional<std::string>> SplitLayout(const std::string& track) {
  const std::size_t open = track.rfind(" (");
  if (open == std::string::npos || open == 0 || track.back() != ')') return {track, std::nullopt};
  return {track.substr(0, open), track.substr(open + 2, track.size() - open - 3)};
}

TrackRecords ComputeTrackRecords(const DriverBook& book) {
  const std::vector<BookStart>& starts = book.starts();
  const std::vector<BookSession>& sessions = book.sessions();
  std::vector<uint32_t> order(starts.size());
  std::iota(order.begin(), order.end(), 0);
  // Sessions by date, and the laps of one session fastest first: they were
  // driven side by side, so only the session's fastest can take a record, and
  // the slower ones never held it, whatever the classification's order.
  std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
    const BookStart& first = starts[a];
    const BookStart& second = starts[b];
    if (first.session != second.session) {
      if (SessionBefore(sessions[first.session], sessions[second.session])) return true;
      if (SessionBefore(sessions[second.session], sessions[first.session])) return false;
      // Sessions level by date go by index, which keeps the laps of each together.
      return first.session < second.session;
    }
    // Starts without a lap sort last in their session; equal laps go by index.
    constexpr int64_t NO_LAP = std::numeric_limits<int64_t>::max();
    return std::make_pair(first.bestLapMs.value_or(NO_LAP), a) <
           std::make_pair(second.bestLapMs.value_or(NO_LAP), b);
  });
  // Keys sort nullopt before any season, which puts the all-time records first in the result.
  std::map<RecordKey, TrackRecord> byKey;
  TrackRecords result;
  for (const uint32_t index : order) {
    const BookStart& start = starts[index];
    const BookSession& session = sessions[start.session];
    const std::optional<RecordKind> kind = KindOf(session.kind);
    if (!kind || !start.bestLapMs || session.track.empty()) continue;
    const std::string& carClass = start.carClass.empty() ? start.vehicle : start.carClass;
    for (const std::optional<std::string>& season :
         {std::optional<std::string>(), std::optional<std::string>(session.season)}) {
      TrackRecord& record = byKey[{season, session.track, carClass, *kind}];
      // Laps of 61000, 60500, 60500 and 60000 in successive sessions leave the first, second and
      // fourth in the history.
      if (!record.history.empty() && *starts[record.history.back()].bestLapMs <= *start.bestLapMs)
        continue;
      if (record.history.empty()) record = {session.track, carClass, *kind, season, {}};
      record.history.push_back(index);
      if (!season) result.setters.insert(index);
    }
  }
  for (auto& [key, record] : byKey) result.records.push_back(std::move(record));
  return result;
}

}  // namespace pitboard
