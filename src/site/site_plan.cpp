/*
 * Works out the pages of a site, their titles and file names, before a page is written. PlanSite
 * names the events in the order given and then lists them newest first, while PlanLeagueSite keeps
 * the rounds in the season's order; both leave the sessions to PlanSessionPages. The plans hold
 * pointers into the events, rounds and sessions passed in, so these must outlive the plan and stay
 * where they are.
 */
#include "site/site_plan.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

#include "session/iso_date.h"
#include "session/session_kind.h"

namespace pitboard {
namespace {

constexpr std::string_view DEFAULT_TITLE = "Results";
constexpr std::size_t MAX_SLUG_LENGTH = 40;

std::string DateSlug(const Event& event) {
  // A date too short to hold yyyy-mm-dd counts as none.
  if (!event.isoDate || event.isoDate->size() < ISO_DATE_SIZE) return "undated";
  return std::string(IsoDatePart(*event.isoDate));
}

// The date and time events are ordered by; empty when unknown.
std::string_view WhenOf(const Event& event) {
  // The first session that has a date decides, even when sessions without one come before it.
  for (const Session& session : event.sessions) {
    if (session.isoDate) return *session.isoDate;
  }
  return {};
}

std::vector<const Event*> NewestFirst(const std::vector<Event>& events) {
  std::vector<const Event*> order;
  for (const Event& event : events) order.push_back(&event);
  // The dates are compared as text, which for ISO dates is also their order in time. An unknown
  // date is empty, less than any other text, and so goes last; the stable sort keeps equal ones as
  // given.
  std::stable_sort(order.begin(), order.end(),
                   [](const Event* a, const Event* b) { return WhenOf(*a) > WhenOf(*b); });
  return order;
}

std::string RoundStem(std::size_t index, const std::string& name) {
  char number[32];
  // Two digits at least, so names sort in round order up to 99: index 0 gives "round01-", index 99
  // "round100-".
  std::snprintf(number, sizeof number, "round%02d-", static_cast<int>(index + 1));
  return std::string(number).append(TrackSlug(name));
}

}  // namespace

std::vector<PlannedSession> PlanSessionPages(const std::vector<Session>& sessions,
                                             const std::string& stem) {
  std::map<SessionKind, int> perKind;
  // Counted before any page is named, since the first race is called "Race 1" only if another
  // follows.
  for (const Session& session : sessions) ++perKind[session.kind];
  std::vector<PlannedSession> planned;
  for (const Session& session : sessions) {
    PlannedSession page;
    page.session = &session;
    page.name = KindName(session.kind);
    if (perKind[session.kind] > 1) page.name.append(" ").append(std::to_string(session.number));
    // The file name has the number even when the kind doesn't repeat: "Qualifying" is still
    // "_qualifying1.html".
    page.fileName =
        stem + "_" + std::string(KindWord(session.kind)) + std::to_string(session.number) + ".html";
    planned.push_back(std::move(page));
  }
  return planned;
}

std::string TrackSlug(std::string_view track) {
  std::string slug;
  for (const char c : track) {
    // The limit comes before the trimming of dashes below, so a cut name can end up shorter than
    // this.
    if (slug.size() == MAX_SLUG_LENGTH) break;
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
      slug.push_back(c);
    } else if (c >= 'A' && c <= 'Z') {
      // Only ASCII letters are made small here; the bytes of other letters count as separators,
      // and a run of separators gives one dash.
      slug.push_back(static_cast<char>(c - 'A' + 'a'));
    } else if (!slug.empty() && slug.back() != '-') {
      slug.push_back('-');
    }
  }
  while (!slug.empty() && slug.back() == '-') slug.pop_back();
  return slug.empty() ? "track" : slug;
}

std::string FolderTitle(std::string_view file) {
  const std::size_t end = file.find_last_of("/\\");
  if (end == std::string_view::npos) return std::string(DEFAULT_TITLE);
  const std::string_view folders = file.substr(0, end);
  // The colon ends a drive's name: "C:\race.txt" leaves "C:", then an empty name, and so the
  // default title.
  const std::size_t start = folders.find_last_of("/\\:");
  const std::string_view name =
      start == std::string_view::npos ? folders : folders.substr(start + 1);
  if (name.empty() || name == "." || name == "..") return std::string(DEFAULT_TITLE);
  return std::string(name);
}

std::vector<PlannedEvent> PlanSite(const std::vector<Event>& events,
                                   const std::optional<std::string>& title) {
  // Names are given in the order the events were given, so adding a log to a
  // run renames no page of the others'.
  std::map<const Event*, std::string> stems;
  std::set<std::string> taken;
  for (const Event& event : events) {
    const std::string base = DateSlug(event) + "_" + TrackSlug(event.track.value_or(""));
    std::string stem = base;
    // insert refuses a stem already taken, so a third event of the same day and track tries "-2"
    // and then gets "-3".
    for (int copy = 2; !taken.insert(stem).second; ++copy) {
      stem = base + "-" + std::to_string(copy);
    }
    stems[&event] = stem;
  }
  std::vector<PlannedEvent> planned;
  for (const Event* event : NewestFirst(events)) {
    PlannedEvent page;
    page.event = event;
    page.title =
        title ? *title : FolderTitle(event->sessions.empty() ? "" : event->sessions[0].file);
    page.sessions = PlanSessionPages(event->sessions, stems[event]);
    planned.push_back(std::move(page));
  }
  return planned;
}

std::vector<PlannedRound> PlanLeagueSite(const Season& season, std::string_view prefix) {
  std::vector<PlannedRound> plan;
  for (std::size_t r = 0; r < season.rounds.size(); ++r) {
    const Round& round = season.rounds[r];
    plan.push_back(
        {&round, "round-" + std::to_string(r + 1),
         PlanSessionPages(round.sessions, std::string(prefix) + RoundStem(r, round.name))});
  }
  return plan;
}

}  // namespace pitboard
