#include "cli/post_command.h"

#include <string_view>
#include <vector>

#include "cli/report.h"
#include "post/league_posts.h"
#include "post/post_writer.h"
#include "season/season_loader.h"
#include "session/events.h"
#include "site/site_plan.h"

namespace pitboard {
namespace {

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

int RunLeaguePostCommand(const CommandLine& line, const CodePage& fallback, TextOutput& out,
                         TextOutput& err) {
  const SeasonLoad load = LoadSeason(*line.league, fallback);
  if (!load.season) {
    Report(err, load.error);
    return EXIT_FAILED;
  }
  const std::vector<PlannedRound> plan = PlanLeagueSite(*load.season);
  std::string posts;
  bool allFound = true;
  for (const std::wstring& path : line.logs) {
    if (!AppendLeaguePosts(*load.season, plan, path, MarkupOf(line.postFormat), posts)) {
      ReportFile(err, path, "This log is in no round of the league.");
      allFound = false;
    }
  }
  out << posts;
  out.Flush();
  return allFound ? EXIT_DONE : EXIT_FAILED;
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
  return allRead ? EXIT_DONE : EXIT_FAILED;
}

}  // namespace pitboard
