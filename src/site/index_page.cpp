/*
 * Writes the index of the results site as HTML and works out which drivers that index names.
 * WriteIndexPage frames the page, counts events and sessions for the header and hands each event
 * to WriteEvent, which goes through WriteSessionLinks to WriteOutcome and WritePodium for the line
 * beside a link. DriversTheIndexNames repeats those podium and fastest lap choices without writing
 * anything, sharing PODIUM_PLACES, so a change to who gets named has to be made in both.
 */
#include "site/index_page.h"

#include <algorithm>

#include "display/time_text.h"
#include "session/fastest_lap.h"
#include "session/iso_date.h"
#include "site/class_groups.h"
#include "site/hub_pages.h"
#include "site/page_css.h"
#include "site/page_frame.h"
#include "site/page_style.h"

namespace pitboard {
namespace {

constexpr std::string_view DEFAULT_TITLE = "Results";

// The game of every event, when they share one.
std::optional<std::string> CommonGame(const std::vector<PlannedEvent>& plan) {
  // Needed before front(), which is undefined on an empty vector.
  if (plan.empty()) return std::nullopt;
  const std::optional<std::string>& game = plan.front().event->game;
  for (const PlannedEvent& event : plan) {
    // An event without a game differs from one that has it, so a partly known plan also gives
    // nullopt.
    if (event.event->game != game) return std::nullopt;
  }
  return game;
}

std::string EventDate(const Event& event) {
  if (event.isoDate) return std::string(IsoDatePart(*event.isoDate));
  return event.dateText.value_or("undated");
}

// "won by NAME", "fastest: NAME"; empty for a session without drivers.
std::string Outcome(const Session& session) {
  if (session.results.empty()) return {};
  // Takes the order of the results as it stands: the first entry is the winner or the fastest, and
  // no lap times are compared here.
  const std::string& first = session.results.front().name;
  return session.kind == SessionKind::Race ? "won by " + first : "fastest: " + first;
}

constexpr std::size_t PODIUM_PLACES = 3;

// A race's first three and its fastest lap, "won by Ann, then Bo, Cy; fastest
// lap: Bo 1:45.123". A session of another kind: who set its fastest lap, and the time.
void WritePodium(HtmlWriter& out, const Session& session) {
  const std::optional<FastestLap> fastest = FastestLapOf(session);
  if (session.kind != SessionKind::Race) {
    if (!fastest) return;
    out.Element("fastest: ", fastest->driver->name, " ");
    out.Text(FormatLapTime(fastest->ms));
    return;
  }
  // Stops at the shorter of field and podium, so a race with two drivers reads "won by Ann, then
  // Bo" and a third would follow after a plain comma.
  for (std::size_t place = 0; place < session.results.size() && place < PODIUM_PLACES; ++place) {
    out.Markup(place == 0 ? "won by " : place == 1 ? ", then " : ", ");
    out.Text(session.results[place].name);
  }
  if (!fastest) return;
  out.Element("; fastest lap: ", fastest->driver->name, " ");
  out.Text(FormatLapTime(fastest->ms));
}

// Who did best: a race's podium and fastest lap, another session's fastest.
// Where the cars race in classes, the overall winner (or fastest), then each
// class's on a line of its own.
void WriteOutcome(HtmlWriter& out, const Session& session) {
  const std::vector<NamedGroupSession> groups = GroupSessionsOf(session);
  out.Markup("<span class=\"note\">");
  // The podium goes inside the span, but the class list has to wait until the span is closed,
  // because a span may not contain a ul.
  if (groups.empty()) {
    WritePodium(out, session);
  } else {
    out.Text(Outcome(session));
  }
  out.Markup("</span>");
  if (groups.empty()) return;
  out.Markup("\n<ul class=\"podiums\">\n");
  for (const NamedGroupSession& group : groups) {
    out.Element("<li><b>", group.name, "</b> ");
    WritePodium(out, group.session);
    out.Markup("</li>\n");
  }
  out.Markup("</ul>\n");
}

void WriteEvent(HtmlWriter& out, const PlannedEvent& planned) {
  const Event& event = *planned.event;
  out.Markup("<li>\n");
  // The heading is opened here and closed by the next call, with a UTF-8 middle dot between track
  // and date.
  out.Element("<h2>", event.track.value_or("Unknown track"), " \xC2\xB7 ");
  out.Element("", EventDate(event), "</h2>\n");
  out.Element("<p class=\"note\">", event.game.value_or("Unknown game"), "</p>\n");
  WriteSessionLinks(out, planned.sessions);
  out.Markup("</li>\n");
}

}  // namespace

void WriteSessionLinks(HtmlWriter& out, const std::vector<PlannedSession>& sessions) {
  out.Markup("<ul class=\"sessions\">\n");
  for (const PlannedSession& session : sessions) {
    out.Element("<li><a href=\"", session.fileName, "\">");
    out.Element("", session.name, "</a> ");
    WriteOutcome(out, *session.session);
    out.Markup("</li>\n");
  }
  out.Markup("</ul>\n");
}

std::vector<std::size_t> DriversTheIndexNames(const Session& session) {
  const ClassGroups groups(session);
  const std::size_t field = groups.Names().size();  // the whole field's count, after the groups'
  // Slots 0 to field - 1 belong to the classes and slot field to everyone; without classes just
  // that last slot is left.
  std::vector<std::size_t> counted(field + 1, 0);
  std::vector<std::optional<std::size_t>> fastest(field + 1);
  std::vector<std::size_t> places;
  for (std::size_t k = 0; k < session.results.size(); ++k) {
    const DriverResult& driver = session.results[k];
    // A driver counts towards the whole field and, if he has one, his class, so the same place may
    // be pushed several times.
    std::vector<std::size_t> among = {field};
    if (const std::optional<std::size_t> group = groups.GroupOf(driver)) among.push_back(*group);
    for (const std::size_t in : among) {
      // The count is compared before it grows, so the values 0, 1 and 2 let a driver in and 3
      // shuts him out.
      if (counted[in]++ < PODIUM_PLACES) places.push_back(k);
      std::optional<std::size_t>& best = fastest[in];
      // The strict comparison keeps the earlier driver when times tie. Reading the best driver's
      // lap is sound because best is set just for drivers who have one.
      if (driver.bestLapMs && (!best || *driver.bestLapMs < *session.results[*best].bestLapMs)) {
        best = k;
      }
    }
  }
  for (const std::optional<std::size_t>& best : fastest) {
    if (best) places.push_back(*best);
  }
  // unique drops neighbouring duplicates alone, so the sort must come first. With class A at
  // places 0 to 3, class B at 4 and the fastest lap at 3, the result is 0, 1, 2, 3, 4.
  std::sort(places.begin(), places.end());
  places.erase(std::unique(places.begin(), places.end()), places.end());
  return places;
}

std::string IndexTitle(const std::vector<PlannedEvent>& plan) {
  if (plan.empty()) return std::string(DEFAULT_TITLE);
  for (const PlannedEvent& event : plan) {
    if (event.title != plan.front().title) return std::string(DEFAULT_TITLE);
  }
  return plan.front().title;
}

void WriteHubLinks(HtmlWriter& out, const DriverBook& book) {
  out.Element("<p><a href=\"", RECORDS_PAGE, "\">Track records</a></p>\n");
  out.Markup("<details class=\"drivers\"><summary>Drivers (");
  out.Number(static_cast<int64_t>(book.drivers().size()));
  out.Markup(")</summary>\n<ul class=\"name-list\">\n");
  // DriversByName gives indices into drivers(), so the link and the name come from the same entry.
  for (const uint32_t driver : book.DriversByName()) {
    out.Element("<li><a href=\"", DriverPageFile(book.drivers()[driver]), "\">");
    out.Element("", book.drivers()[driver].name, "</a></li>\n");
  }
  out.Markup("</ul>\n</details>\n");
}

void WriteIndexPage(HtmlWriter& out, const std::vector<PlannedEvent>& plan,
                    const std::string& siteTitle, const DriverBook* book) {
  // Events of different games make CommonGame return nullopt, and the accent is then chosen
  // without a game.
  WritePageStart(out, siteTitle, INDEX_PAGE_CSS, AccentOf(CommonGame(plan)));
  out.Element("<header class=\"band\">\n<h1>", siteTitle, "</h1>\n");
  std::size_t sessions = 0;
  for (const PlannedEvent& event : plan) sessions += event.sessions.size();
  out.Markup("<p>");
  out.Number(static_cast<int64_t>(plan.size()));
  out.Markup(plan.size() == 1 ? " event, " : " events, ");
  out.Number(static_cast<int64_t>(sessions));
  // The words promise an order that nothing here produces: events are written as the plan holds
  // them, so the caller must pass it newest first.
  out.Markup(sessions == 1 ? " session, newest first</p>\n" : " sessions, newest first</p>\n");
  out.Markup("</header>\n<main>\n");
  if (book) WriteHubLinks(out, *book);
  out.Markup("<ul class=\"events\">\n");
  for (const PlannedEvent& event : plan) WriteEvent(out, event);
  out.Markup("</ul>\n</main>\n");
  WritePageEnd(out);
}

}  // namespace pitboard
