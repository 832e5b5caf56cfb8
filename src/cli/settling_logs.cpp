#include "cli/settling_logs.h"

#include <algorithm>

namespace pitboard {
namespace {

constexpr std::string_view END_MARK = "[END]";
constexpr std::string_view TRAILING_BLANKS = " \t\r\n";

}  // namespace

bool EndsAsWholeLog(std::string_view bytes) {
  const std::size_t last = bytes.find_last_not_of(TRAILING_BLANKS);
  if (last == std::string_view::npos) return false;
  bytes = bytes.substr(0, last + 1);
  return bytes.size() >= END_MARK.size() &&
         bytes.substr(bytes.size() - END_MARK.size()) == END_MARK;
}

void SettlingLogs::Notice(const std::wstring& path, int64_t nowMs) {
  m_waiting[path] = {nowMs, nowMs + QUIET_MS};
}

void SettlingLogs::WaitForRest(const Due& due) {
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
    const int64_t wait = std::max<int64_t>(0, log.checkAtMs - nowMs);
    if (!next || wait < *next) next = wait;
  }
  return next;
}

}  // namespace pitboard
