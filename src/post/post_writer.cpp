/*
 * Renders post summaries as text, block by block, in the markup it is given. The block functions
 * append to one PostBuilder; each block after the heading opens with an empty line and is left out
 * when it has nothing to show, so no stray gaps appear. Only a race without retirements still gets
 * its block, saying "none".
 */
#include "post/post_writer.h"

#include <string_view>
#include <vector>

#include "site/site_plan.h"

namespace pitboard {
namespace {

constexpr std::string_view DOT = " \xC2\xB7 ";       // " · "
constexpr std::string_view DASH = " \xE2\x80\x94 ";  // " — "
constexpr std::string_view UNKNOWN_TRACK = "Unknown track";

// Collects the post's text. Apart from Plain, the methods append what they are given as it stands,
// so a log text has to go through Plain first or a "*" in a name would turn into markup. The
// markup is held by reference and must outlive the builder.
class PostBuilder {
 public:
  explicit PostBuilder(const PostMarkup& markup) : m_markup(markup) {}

  std::string Plain(std::string_view text) const { return m_markup.plain(text); }

  void Bold(std::string_view markup) {
    m_post.append(m_markup.boldOpen).append(markup).append(m_markup.boldClose);
  }
  void BoldLine(std::string_view markup) {
    Bold(markup);
    m_post.append("\n");
  }
  void Line(std::string_view markup) { m_post.append(markup).append("\n"); }
  // An empty line, between two blocks.
  void Blank() { m_post.append("\n"); }

  // A numbered list of `items` (markup), each with its number.
  void Numbered(const std::vector<std::pair<int, std::string>>& items) {
    m_post.append(m_markup.numberedOpen);
    for (const auto& [number, item] : items) {
      // For the item {2, "B"} Markdown gets "2. B" and BBCode "[*]B". In BBCode the number is
      // dropped and the forum counts the items from 1.
      if (m_markup.numbersItems) {
        m_post.append(std::to_string(number)).append(". ");
      } else {
        m_post.append(m_markup.bullet);
      }
      Line(item);
    }
    m_post.append(m_markup.numberedClose);
  }

  void Bullets(const std::vector<std::string>& items) {
    m_post.append(m_markup.bulletOpen);
    for (const std::string& item : items) m_post.append(m_markup.bullet).append(item).append("\n");
    m_post.append(m_markup.bulletClose);
  }

  // Moves the text out, so it is the last call on a builder.
  std::string Take() { return std::move(m_post); }

 private:
  const PostMarkup& m_markup;
  std::string m_post;
};

std::string Points(int points) {
  // Only exactly 1 takes the singular: 0 gives "0 points".
  return std::to_string(points) + (points == 1 ? " point" : " points");
}

void WriteHeading(PostBuilder& post, const PostSummary& summary) {
  post.BoldLine(post.Plain(summary.eventTitle) + std::string(DOT) +
                post.Plain(summary.sessionName));
  std::string where;
  for (const std::optional<std::string>& part : {summary.track, summary.date, summary.game}) {
    // A part that is missing or empty is skipped along with its dot.
    if (!part || part->empty()) continue;
    // The dot goes in front of a part only when another stands before it, so the line neither
    // starts nor ends with one.
    if (!where.empty()) where.append(DOT);
    where.append(post.Plain(*part));
  }
  // With all three parts missing there is no second line at all, not an empty one.
  if (!where.empty()) post.Line(where);
}

void WriteTop(PostBuilder& post, const PostSummary& summary) {
  if (summary.top.empty()) return;
  post.Blank();
  post.BoldLine(summary.isRace ? "Podium" : "Top three");
  std::vector<std::pair<int, std::string>> items;
  for (const PostPlace& place : summary.top) {
    items.push_back({place.position, post.Plain(place.name) + std::string(DASH) + place.time});
  }
  post.Numbered(items);
}

void WriteFastestLapLine(PostBuilder& post, const std::optional<PostFastestLap>& fastest) {
  if (!fastest) return;
  const PostFastestLap& lap = *fastest;
  // The space parts the name from the bold label, which is written without a line end: "**Fastest
  // lap:** Ann, 1:45.123 (lap 7)".
  std::string line = " ";
  line.append(post.Plain(lap.name)).append(", ").append(lap.time);
  if (lap.lapNumber) line.append(" (lap ").append(std::to_string(*lap.lapNumber)).append(")");
  post.Bold("Fastest lap:");
  post.Line(line);
}

void WriteFastestLap(PostBuilder& post, const PostSummary& summary) {
  // Tested here as well as in the line's own function, since otherwise the empty line would be
  // written without a text to follow.
  if (!summary.fastestLap) return;
  post.Blank();
  WriteFastestLapLine(post, summary.fastestLap);
}

// Each class's podium (or top three) and fastest lap, under the class's name.
void WriteClasses(PostBuilder& post, const PostSummary& summary) {
  for (const PostClass& carClass : summary.classes) {
    post.Blank();
    post.BoldLine(post.Plain(carClass.name) + (summary.isRace ? ": podium" : ": top three"));
    std::vector<std::pair<int, std::string>> items;
    for (const PostPlace& place : carClass.top) {
      items.push_back({place.position, post.Plain(place.name) + std::string(DASH) + place.time});
    }
    post.Numbered(items);
    // No empty line before it, so it stays in the class's block right under the list. Outside a
    // race the class has no fastest lap and nothing is written.
    WriteFastestLapLine(post, carClass.fastestLap);
  }
}

void WriteRetirements(PostBuilder& post, const PostSummary& summary) {
  // A qualifying post says nothing of retirements, rather than "none".
  if (!summary.isRace) return;
  post.Blank();
  if (summary.retirements.empty()) {
    post.Bold("Retirements:");
    post.Line(" none");
    return;
  }
  post.BoldLine("Retirements:");
  std::vector<std::string> items;
  for (const PostRetirement& retirement : summary.retirements) {
    // Gives "Ann: Engine failure, after 1 lap", or "after 0 laps" for a driver who completed none.
    items.push_back(post.Plain(retirement.name) + ": " + post.Plain(retirement.reason) +
                    ", after " + std::to_string(retirement.laps) +
                    (retirement.laps == 1 ? " lap" : " laps"));
  }
  post.Bullets(items);
}

void WriteStandingList(PostBuilder& post, const std::string& heading,
                       const std::vector<PostStanding>& standings) {
  // Keeps a post without a league free of both standings headings, and one without shared cars
  // free of the second.
  if (standings.empty()) return;
  post.Blank();
  post.BoldLine(heading);
  std::vector<std::pair<int, std::string>> items;
  for (const PostStanding& standing : standings) {
    items.push_back({standing.position,
                     post.Plain(standing.name) + std::string(DASH) + Points(standing.points)});
  }
  post.Numbered(items);
}

void WriteStandings(PostBuilder& post, const PostSummary& summary) {
  // The round's name is escaped once for both headings; the colon is added afterwards so that it
  // gets no backslash.
  const std::string after = post.Plain(summary.standingsAfter) + ":";
  WriteStandingList(post, "Standings after " + after, summary.standings);
  WriteStandingList(post, "Cars after " + after, summary.cars);
}

}  // namespace

std::string WritePost(const PostSummary& summary, const PostMarkup& markup) {
  PostBuilder post(markup);
  // Comes first because it alone opens without an empty line.
  WriteHeading(post, summary);
  WriteTop(post, summary);
  WriteFastestLap(post, summary);
  WriteClasses(post, summary);
  WriteRetirements(post, summary);
  WriteStandings(post, summary);
  return post.Take();
}

std::string WriteEventPosts(const std::vector<Event>& events, const PostMarkup& markup) {
  std::string posts;
  for (const PlannedEvent& event : PlanSite(events, std::nullopt)) {
    for (const PlannedSession& page : event.sessions) {
      // A post already ends in a line end, so one more makes the empty line between two posts.
      // Nothing goes before the first.
      if (!posts.empty()) posts.append("\n");
      // Titled as the site titles its page: track and session.
      PostSummary summary = SummarizeSession(
          *page.session, page.session->track.value_or(std::string(UNKNOWN_TRACK)), page.name);
      // The title already names the track, so the line under it keeps only the date and the game.
      summary.track.reset();
      posts.append(WritePost(summary, markup));
    }
  }
  return posts;
}

}  // namespace pitboard
