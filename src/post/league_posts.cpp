#include "post/league_posts.h"

#include "framework/files.h"
#include "framework/wide_text.h"
#include "post/post_summary.h"
#include "post/post_writer.h"
#include "season/standings.h"

namespace pitboard {
namespace {

// The standings after round `last` of `season`: those of a season whose later
// rounds haven't been raced yet (they count as missed, as they would then).
Standings StandingsAfter(const Season& season, std::size_t last) {
  std::vector<Round> rounds = season.rounds;
  for (std::size_t r = last + 1; r < rounds.size(); ++r) rounds[r].sessions.clear();
  return ComputeStandings(season.league, rounds);
}

}  // namespace

bool AppendLeaguePosts(const Season& season, const std::vector<PlannedRound>& plan,
                       const std::wstring& path, const PostMarkup& markup, std::string& posts) {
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
  return found;
}

}  // namespace pitboard
