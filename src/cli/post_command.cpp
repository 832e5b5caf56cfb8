#include "cli/post_command.h"

#include <string_view>
#include <vector>

#include "cli/session_logs.h"
#include "framework/files.h"
#include "framework/folders.h"
#include "framework/wide_text.h"
#include "post/post_summary.h"
#include "post/post_writer.h"
#include "season/season_loader.h"
#include "season/standings.h"
#include "session/events.h"
#include "site/league_plan.h"
#include "site/standings_page.h"

namespace pitboard {
namespace {

constexpr int EXIT_WRITTEN = 0;
constexpr int EXIT_FAILED = 1;

const PostMarkup& MarkupOf(PostFormat format) {
  switch (format) {
    case PostFormat::BBCode:
      return BBCODE_POST;
    case PostFormat::Text:
      return TEXT_POST;
    case PostFormat::Markdown:
      break;
  }
  return MARKDOWN_POST;
}

// The standings after round `last` of `season`: those of a season whose later
// rounds haven't been raced yet (they count as missed, as they would then).
Standings StandingsAfter(const Season& season, std::size_t last) {
  std::vector<Round> rounds = season.rounds;
  for (std::size_t r = last + 1; r < rounds.size(); ++r) rounds[r].sessions.clear();
  return ComputeStandings(season.league, rounds);
}

// The posts of the sessions of the log at `path` in a round of `season`, with
// the penalties applied and the standings after that round; false, with a
// message, when no round of the league holds it.
bool WriteLeaguePosts(const Season& season, const std::vector<PlannedRound>& plan,
                      const std::wstring& path, const PostMarkup& markup, std::string& posts,
                      TextOutput& err) {
  const std::string title = LeagueTitle(season.league);
  bool found = false;
  for (std::size_t r = 0; r < plan.size(); ++r) {
    for (const PlannedSession& page : plan[r].sessions) {
      if (!IsSameFile(Utf8ToWide(page.session->file), path)) continue;
      const std::string& round = plan[r].round->name;
      PostSummary summary =
          SummarizeSession(*page.session, title, round + " \xC2\xB7 " + page.name);
      AddStandings(summary, StandingsAfter(season, r), round);
      if (!posts.empty()) posts.append("\n");
      posts.append(WritePost(summary, markup));
      found = true;
    }
  }
  if (!found) ReportFile(err, path, "This log is in no round of the league.");
  return found;
}

int RunLeaguePostCommand(const CommandLine& line, const CodePage& fallback, TextOutput& out,
                         TextOutput& err) {
  const SeasonLoad load = LoadSeason(*line.league, fallback);
  if (!load.season) {
    err << "pitboard: " << load.error << "\n";
    return EXIT_FAILED;
  }
  const std::vector<PlannedRound> plan = PlanLeagueSite(*load.season);
  std::string posts;
  bool allFound = true;
  for (const std::wstring& path : line.logs) {
    allFound = WriteLeaguePosts(*load.season, plan, path, MarkupOf(line.postFormat), posts, err) &&
               allFound;
  }
  out << posts;
  out.Flush();
  return allFound ? EXIT_WRITTEN : EXIT_FAILED;
}

}  // namespace

int RunPostCommand(const CommandLine& line, const CodePage& fallback, TextOutput& out,
                   TextOutput& err) {
  if (line.league) return RunLeaguePostCommand(line, fallback, out, err);
  std::vector<Session> sessions;
  bool allRead = true;
  for (const std::wstring& path : line.logs) {
    allRead = ReadLogSessions(path, fallback, sessions, err) && allRead;
  }
  const std::vector<Event> events = GroupEvents(std::move(sessions));
  out << WriteEventPosts(events, MarkupOf(line.postFormat));
  out.Flush();
  return allRead ? EXIT_WRITTEN : EXIT_FAILED;
}

}  // namespace pitboard
