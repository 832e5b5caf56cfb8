#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pitboard {

// The game writes a results file over a second or more. A file is read once it
// has been still for QUIET_MS and is whole as its format tells
// (IsWholeResultsFile). A text log that never gets whole is read as it stands
// once it has been still for GIVE_UP_MS (the reader then tells what it lacks);
// a file of another format is then named as unfinished, and waits for its end
// (MayStayUnfinished).
inline constexpr int64_t QUIET_MS = 500;
inline constexpr int64_t GIVE_UP_MS = 5000;

// The logs a watch has been told of, waiting until they have been still long
// enough to be checked. Times are milliseconds on one steady clock.
class SettlingLogs {
 public:
  // A log due for a check: how long it has been still.
  struct Due {
    std::wstring path;
    int64_t lastChangeMs = 0;
  };

  // `path` changed at `nowMs`: its check waits until it has been still for QUIET_MS.
  void Notice(const std::wstring& path, int64_t nowMs);
  // Checked and found unfinished: checked again when it has been still for
  // GIVE_UP_MS, unless it changes before.
  void WaitForRest(const Due& due);
  // Checked and found locked (the game holds it open): checked again after
  // QUIET_MS, its last change kept.
  void TryAgain(const Due& due, int64_t nowMs);
  // The logs whose check is due at `nowMs`, taken out of the waiting.
  std::vector<Due> TakeDue(int64_t nowMs);
  // Milliseconds from `nowMs` to the next check; nullopt when no log waits.
  std::optional<int64_t> TimeToNextCheck(int64_t nowMs) const;

 private:
  struct Waiting {
    int64_t lastChangeMs = 0;
    int64_t checkAtMs = 0;
  };
  std::map<std::wstring, Waiting> m_waiting;
};

}  // namespace pitboard
