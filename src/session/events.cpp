#include "session/events.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "session/grid.h"
#include "session/iso_date.h"

namespace pitboard {
namespace {

constexpr int KIND_COUNT = 4;

// What sessions of one event share.
struct EventKey {
  std::string folder;
  std::optional<std::string> day;
  std::optional<std::string> track;

  bool operator<(const EventKey& other) const {
    return std::tie(folder, day, track) < std::tie(other.folder, other.day, other.track);
  }
};

std::string FolderOf(const std::string& file) {
  const std::size_t separator = file.find_last_of("/\\");
  return separator == std::string::npos ? std::string() : file.substr(0, separator + 1);
}

EventKey KeyOf(const Session& session) {
  std::optional<std::string> day = session.dateText;
  if (session.isoDate) day = std::string(IsoDatePart(*session.isoDate));
  return {FolderOf(session.file), day, session.track};
}

// By date and time; equal ones as given (a stable sort keeps that order). The
// sessions of an event all have an ISO date, or none has.
bool RunBefore(const Session& a, const Session& b) {
  return a.isoDate.value_or(std::string()) < b.isoDate.value_or(std::string());
}

void NumberSessions(Event& event) {
  int counts[KIND_COUNT] = {};
  for (Session& session : event.sessions) {
    session.number = ++counts[static_cast<int>(session.kind)];
  }
}

void SetGridsFromQualifying(Event& event) {
  const Session* qualifying = nullptr;
  for (Session& session : event.sessions) {
    if (session.kind == SessionKind::Qualifying) qualifying = &session;
    if (session.kind == SessionKind::Race && qualifying && !HasOwnGrid(session)) {
      SetGridFromQualifying(session, *qualifying);
    }
  }
}

Event StartEvent(const Session& first) {
  Event event;
  event.game = first.game;
  event.track = first.track;
  event.dateText = first.dateText;
  if (first.isoDate) event.isoDate = std::string(IsoDatePart(*first.isoDate));
  return event;
}

}  // namespace

std::vector<Event> GroupEvents(std::vector<Session> sessions) {
  std::vector<Event> events;
  std::map<EventKey, std::size_t> indexes;
  // The sessions of an event of a file go with its first, even when they run
  // past midnight.
  std::map<std::pair<std::string, int>, EventKey> keysOfFiles;
  for (Session& session : sessions) {
    const EventKey& key =
        keysOfFiles.emplace(std::pair(session.file, session.eventInFile), KeyOf(session))
            .first->second;
    const auto [found, added] = indexes.emplace(key, events.size());
    if (added) events.push_back(StartEvent(session));
    events[found->second].sessions.push_back(std::move(session));
  }
  for (Event& event : events) {
    std::stable_sort(event.sessions.begin(), event.sessions.end(), RunBefore);
    NumberSessions(event);
    SetGridsFromQualifying(event);
  }
  return events;
}

}  // namespace pitboard
