/*
 * Turns a league file into a Season in three stages: parse the text, read each round's logs, then
 * place and apply the penalties. The order matters, because a penalty is looked up by round,
 * session number and driver among results already read. Helpers report failure as a Mistake
 * carrying a league file line, and the first one ends the load. The season is built in a local and
 * handed over only at the end, so a failed load gives an error and no partial season.
 */
#include "season/season_loader.h"

#include <algorithm>
#include <set>

#include "formats/results_file.h"
#include "framework/files.h"
#include "framework/wide_text.h"
#include "season/driver_identity.h"
#include "season/league_toml.h"
#include "season/log_glob.h"
#include "season/session_names.h"
#include "season/wildcard.h"
#include "session/events.h"

namespace pitboard {
namespace {

// Sizes the counters in NumberSessions, which are indexed by the kind's integer value, so each
// SessionKind must be below it. Adding a kind means raising this too.
constexpr int KIND_COUNT = 4;

// A mistake found on `line` of the league file (0: the file as a whole).
struct Mistake {
  int line = 0;
  std::string problem;
};

// Built by appending, which g++ 12 doesn't misread as overlapping copies.
std::string Quoted(std::string_view text) {
  std::string quoted(1, '"');
  return quoted.append(text).append(1, '"');
}

// The files of a round's log entries, each once, in the order the entries give them.
std::vector<std::wstring> RoundFiles(const RoundSpec& round, const std::wstring& folder,
                                     std::optional<Mistake>& mistake) {
  std::vector<std::wstring> files;
  std::set<std::wstring> seen;
  for (const std::string& pattern : round.logs) {
    const LogPatternFiles found = FindLogFiles(folder, pattern);
    // An entry that finds nothing is a mistake even when the round's other entries find files. The
    // empty list returned then means nothing by itself, so the caller has to test `mistake`.
    if (!found.problem.empty() || found.paths.empty()) {
      const std::string problem = !found.problem.empty() ? found.problem
                                  : HasWildcard(pattern) ? "matches no file"
                                                         : "no such file";
      mistake = Mistake{round.logsLine, "round " + Quoted(round.name) + ": log " + Quoted(pattern) +
                                            ": " + problem};
      return {};
    }
    for (const std::wstring& path : found.paths) {
      if (seen.insert(path).second) files.push_back(path);
    }
  }
  return files;
}

// Numbers the sessions of a round within their kind, in the order they were run.
void NumberSessions(std::vector<Session>& sessions) {
  int counts[KIND_COUNT] = {};
  // Counting starts at 1 and is separate for each kind: qualifying, race, race become qualifying
  // 1, race 1, race 2. The sessions must already be in their final order.
  for (Session& session : sessions) session.number = ++counts[static_cast<int>(session.kind)];
}

std::optional<Round> ReadRound(const RoundSpec& spec, const std::wstring& folder,
                               const CodePage& fallback, std::optional<Mistake>& mistake) {
  const std::vector<std::wstring> files = RoundFiles(spec, folder, mistake);
  if (mistake) return std::nullopt;
  std::vector<Session> sessions;
  for (const std::wstring& file : files) {
    ResultsFile log = ReadResultsFile(file, fallback);
    if (log.status != ResultsStatus::Read) {
      mistake = Mistake{spec.logsLine, "round " + Quoted(spec.name) + ": " + WideToUtf8(file) +
                                           ": " + log.problem};
      return std::nullopt;
    }
    for (Session& session : log.sessions) sessions.push_back(std::move(session));
  }
  Round round{spec.name, {}};
  // Sessions of all the round's files are grouped together before any is numbered, so a number
  // counts within the round and not within one log.
  for (Event& event : GroupEvents(std::move(sessions))) {
    for (Session& session : event.sessions) round.sessions.push_back(std::move(session));
  }
  NumberSessions(round.sessions);
  return round;
}

std::string SessionList(const Round& round) {
  std::string list;
  for (const Session& session : round.sessions) {
    list.append(list.empty() ? "" : ", ").append(SessionName(session));
  }
  return list;
}

// Finds where a penalty falls: its round, session and driver's slot.
std::optional<Mistake> PlacePenalty(const Penalty& penalty, const std::vector<Round>& rounds,
                                    const DriverIdentity& identity, std::size_t& roundIndex,
                                    std::size_t& sessionIndex, int& slot) {
  // The name must match exactly. The parser refuses a second round of the same name, so the first
  // match is the only one.
  const auto round = std::find_if(rounds.begin(), rounds.end(),
                                  [&](const Round& r) { return r.name == penalty.round; });
  if (round == rounds.end())
    return Mistake{penalty.line, "penalty: no round named " + Quoted(penalty.round)};
  const auto session =
      std::find_if(round->sessions.begin(), round->sessions.end(),
                   [&](const Session& s) { return NamesSession(penalty.session, s); });
  if (session == round->sessions.end()) {
    return Mistake{penalty.line, "penalty: round " + Quoted(round->name) + " has no session " +
                                     Quoted(penalty.session) + " (it has " + SessionList(*round) +
                                     ")"};
  }
  // Only a time penalty is tied to races; a disqualification or lost points may fall on any kind
  // of session.
  if (penalty.timeMs != 0 && session->kind != SessionKind::Race) {
    return Mistake{penalty.line, "penalty: seconds are added to a race time, and " +
                                     Quoted(penalty.session) + " is not a race"};
  }
  const auto driver = std::find_if(
      session->results.begin(), session->results.end(),
      [&](const DriverResult& d) { return identity.NamesAnyoneOf(penalty.driver, d); });
  if (driver == session->results.end()) {
    return Mistake{penalty.line, "penalty: no driver " + Quoted(penalty.driver) + " in round " +
                                     Quoted(round->name) + ", " + SessionName(*session)};
  }
  // Checked last, since it needs both the session and the driver found above.
  if (penalty.incident) {
    if (const auto problem = IncidentProblem(*session, *driver, *penalty.incident)) {
      return Mistake{penalty.line, "penalty: round " + Quoted(round->name) + ", " +
                                       SessionName(*session) + ": " + *problem};
    }
  }
  // The outputs are written only once every check has passed; on a mistake they keep the caller's
  // values.
  roundIndex = static_cast<std::size_t>(round - rounds.begin());
  sessionIndex = static_cast<std::size_t>(session - round->sessions.begin());
  slot = driver->slot;
  return std::nullopt;
}

std::optional<Mistake> ApplyLeaguePenalties(Season& season) {
  DriverIdentity identity(season.league.aliases);
  // Must come before the first PlacePenalty call, which uses `identity` to match drivers, and
  // after the rounds are read, as it learns from them.
  identity.LearnAccounts(season.rounds);
  std::vector<std::vector<std::vector<PenaltyOrder>>> orders(season.rounds.size());
  for (std::size_t r = 0; r < season.rounds.size(); ++r)
    orders[r].resize(season.rounds[r].sessions.size());
  // All penalties are placed before any is applied, so a mistake in the last one stops the load
  // before ApplyPenalties has run at all. Orders for one session stay in the league file's order.
  for (const Penalty& penalty : season.league.penalties) {
    std::size_t round = 0;
    std::size_t session = 0;
    int slot = 0;
    if (auto mistake = PlacePenalty(penalty, season.rounds, identity, round, session, slot))
      return mistake;
    orders[round][session].push_back({slot, penalty});
  }
  season.decisions.resize(season.rounds.size());
  for (std::size_t r = 0; r < season.rounds.size(); ++r) {
    for (std::size_t s = 0; s < season.rounds[r].sessions.size(); ++s) {
      // Runs for sessions without orders too, so that `decisions` gets an entry for each session
      // and its indexes keep matching those of `rounds`.
      season.decisions[r].push_back(ApplyPenalties(season.rounds[r].sessions[s], orders[r][s]));
    }
  }
  return std::nullopt;
}

std::string Located(const std::wstring& path, const Mistake& mistake) {
  std::string text = WideToUtf8(path);
  if (mistake.line > 0) text.append(":").append(std::to_string(mistake.line));
  return text.append(": ").append(mistake.problem);
}

}  // namespace

SeasonLoad LoadSeason(const std::wstring& path, const CodePage& fallback) {
  SeasonLoad load;
  const std::optional<std::string> text = ReadWholeFile(path);
  if (!text) {
    load.error = Located(path, {0, "Can't open this file."});
    return load;
  }
  LeagueFileRead read = ParseLeagueFile(*text);
  if (!read.league) {
    load.error = Located(path, {read.error.line, read.error.message});
    return load;
  }
  Season season;
  season.league = std::move(*read.league);
  const std::wstring folder = FolderOfPath(path);
  std::optional<Mistake> mistake;
  for (const RoundSpec& spec : season.league.rounds) {
    std::optional<Round> round = ReadRound(spec, folder, fallback, mistake);
    // ReadRound returns nothing only after setting `mistake`, so leaving the loop is enough; the
    // check below skips the penalties, which need all rounds present.
    if (!round) break;
    season.rounds.push_back(std::move(*round));
  }
  if (!mistake) mistake = ApplyLeaguePenalties(season);
  if (mistake) {
    load.error = Located(path, *mistake);
    return load;
  }
  load.season = std::move(season);
  return load;
}

}  // namespace pitboard
