/*
 * Chooses the words for how a driver's session ended; the reason code counts only for a retirement
 * and is the index into REASON_TEXTS, so the order of that table must not change.
 */
#include "session/reason_text.h"

namespace pitboard {
namespace {

// The retirement reasons the games write, by their code.
constexpr std::string_view REASON_TEXTS[] = {
    "DNF",  // 0: no reason given
    "Engine failure",
    "Gearbox failure",
    "Clutch failure",
    "Suspension Failure",
    "Brake failure",
    "Damage from collision",
    "Engine stalled",
    "Electronics failure",
    "Run out of gas",
};
constexpr int REASON_COUNT = sizeof(REASON_TEXTS) / sizeof(REASON_TEXTS[0]);

}  // namespace

std::string_view StatusText(DriverStatus status, std::optional<int> reason) {
  switch (status) {
    case DriverStatus::Finished:
      return "Finished";
    case DriverStatus::Dq:
      return "DQ";
    case DriverStatus::Dnf:
      break;
  }
  // Both bounds guard the table: 3 gives "Clutch failure", while -1 and 10 fall through to "DNF".
  if (reason && *reason >= 0 && *reason < REASON_COUNT) return REASON_TEXTS[*reason];
  return REASON_TEXTS[0];
}

}  // namespace pitboard
