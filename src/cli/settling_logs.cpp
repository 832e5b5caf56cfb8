/*
 * Keeps one pending check per path, with the time of its last change and the time to look again. A
 * log taken as due leaves the map, and the caller puts it back if it has to wait longer.
 */
#include "cli/settling_logs.h"

#include <algorithm>

namespace pitboard {
void SettlingLogs::Notice(const std::wstring& path, int64_t nowMs) {
  m_waiting[path] = {nowMs, nowMs + QUIET_MS};
}

void SettlingLogs::WaitForRest(const Due& due) {
  // `emplace` keeps an entry already there, so a newer change noticed since the log was taken
  // wins.
  m_waiting.emplace(due.path, Waiting{due.lastChangeMs, due.lastChangeMs + GIVE_UP_MS});
}

void SettlingLogs::TryAgain(const Due& due, int64_t nowMs) {
  m_waiting.emplace(due.path, Waiting{due.lastChangeMs, nowMs + QUIET_MS});
}

std::vector<SettlingLogs::Due> SettlingLogs::TakeDue(int64_t nowMs) {
  std::vector<Due> due;
  for (auto log = m_waiting.begin(); log != m_waiting.end();) {
    if (log->second.checkAtMs > nowMs) {
      ++log;
      continue;
    }
    due.push_back({log->first, log->second.lastChangeMs});
    log = m_waiting.erase(log);
  }
  return due;
}

std::optional<int64_t> SettlingLogs::TimeToNextCheck(int64_t nowMs) const {
  std::optional<int64_t> next;
  for (const auto& [path, log] : m_waiting) {
    // An overdue check gives 0, never a negative wait.
    const int64_t wait = std::max<int64_t>(0, log.checkAtMs - nowMs);
    if (!next || wait < *next) next = wait;
  }
  return next;
}

}  // namespace pitboard
