/*
 * Plans the pages of a league's rounds, giving each session a display name and a file name. The
 * plan points into the season, which must outlive it and keep its rounds and sessions in place.
 */
#include "site/league_plan.h"

#include <cstdio>

#include "session/session_kind.h"
#include "site/session_page.h"

namespace pitboard {
namespace {

// Sizes an array indexed by SessionKind, so it must exceed the largest value of that enum.
constexpr int KIND_COUNT = 4;

std::string RoundStem(std::size_t index, const std::string& name) {
  char number[32];
  std::snprintf(number, sizeof number, "round%02d-", static_cast<int>(index + 1));
  return std::string(number).append(TrackSlug(name));
}

}  // namespace

std::vector<PlannedRound> PlanLeagueSite(const Season& season) {
  std::vector<PlannedRound> plan;
  for (std::size_t r = 0; r < season.rounds.size(); ++r) {
    const Round& round = season.rounds[r];
    int counts[KIND_COUNT] = {};
    // Counted ahead of the naming, because the first session of a kind must already know whether
    // another follows.
    for (const Session& session : round.sessions) ++counts[static_cast<int>(session.kind)];
    PlannedRound planned{&round, "round-" + std::to_string(r + 1), {}};
    for (const Session& session : round.sessions) {
      const std::string number = std::to_string(session.number);
      std::string name = KindName(session.kind);
      if (counts[static_cast<int>(session.kind)] > 1) name.append(" ").append(number);
      planned.sessions.push_back({&session, std::move(name),
                                  RoundStem(r, round.name) + "_" +
                                      std::string(KindWord(session.kind)) + number + ".html"});
    }
    plan.push_back(std::move(planned));
  }
  return plan;
}

}  // namespace pitboard
