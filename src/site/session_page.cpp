/*
 * Puts together the HTML page of one session, from title and header to the closing tags.
 * WriteSessionPage first gathers the shared facts, then calls the section writers in the order
 * they appear on the page, all writing to the same HtmlWriter. The helpers here write the header
 * band and the driver links, and leave out parts whose links weren't supplied.
 */
#include "site/session_page.h"

#include "display/time_text.h"
#include "session/iso_date.h"
#include "site/classification_table.h"
#include "site/detail_sections.h"
#include "site/detail_style.h"
#include "site/lap_times_table.h"
#include "site/page_frame.h"
#include "site/page_style.h"
#include "site/race_chart_section.h"
#include "site/race_tables.h"
#include "site/section_parts.h"
#include "site/session_facts.h"

namespace pitboard {
namespace {

constexpr std::string_view UNKNOWN = "unknown";

// "2006-11-04 21:14" from "2006-11-04T21:14:07"; else the date as the log writes it.
std::string DisplayDate(const Session& session) {
  constexpr std::size_t MINUTES_END = 16;
  if (session.isoDate) {
    const std::string& iso = *session.isoDate;
    // A date too short to hold minutes is returned whole; the substr below could otherwise start
    // past its end and throw.
    if (iso.size() < MINUTES_END) return iso;
    // Skips the "T" after the date and takes 16 - 10 - 1 = 5 characters, "21:14", which drops the
    // seconds.
    return std::string(IsoDatePart(iso)) + " " +
           iso.substr(ISO_DATE_SIZE + 1, MINUTES_END - ISO_DATE_SIZE - 1);
  }
  return session.dateText ? *session.dateText : std::string(UNKNOWN);
}

std::string PageTitle(const Session& session, const SessionPageInfo& info) {
  std::string title = session.track ? *session.track : "Unknown track";
  title.append(" \xE2\x80\x93 ").append(info.sessionName);
  // The separator goes in together with the site's title, so an untitled site leaves none
  // dangling.
  if (!info.siteTitle.empty()) title.append(" \xC2\xB7 ").append(info.siteTitle);
  return title;
}

void WriteFact(HtmlWriter& out, std::string_view term, std::string_view value) {
  out.Element("<div><dt>", term, "</dt>");
  out.Element("<dd>", value, "</dd></div>\n");
}

// The laps of the session that set a track record when they were driven, and
// the link to the track's records.
void WriteRecordsSet(HtmlWriter& out, const Session& session, const SessionHubLinks& hub) {
  // The link decides for the whole block: without it, no record laps are written either.
  if (hub.recordsHref.empty()) return;
  for (const int place : hub.recordPlaces) {
    // Places start at 1, so place 1 is results[0]. A place outside the results makes at() throw
    // instead of reading past the list.
    const DriverResult& result = session.results.at(place - 1);
    if (!result.bestLapMs) continue;
    out.Element("<p>Track record: ", result.name, " ");
    out.Element("", FormatLapTime(*result.bestLapMs), " ");
    // The car's class is preferred; its vehicle stands in when it has none.
    out.Element("", result.carClass ? *result.carClass : OrEmpty(result.vehicle), "</p>\n");
  }
  out.Element("<p><a href=\"", hub.recordsHref, "\">Track records</a></p>\n");
}

// The sessions of its event, each linking to its page but its own.
void WriteEventSessions(HtmlWriter& out, const std::vector<EventSessionLink>& sessions) {
  // A lone session would only list itself, so the navigation needs at least two.
  if (sessions.size() < 2) return;
  out.Markup("<nav class=\"event\" aria-label=\"Sessions of this event\"><ul>\n");
  for (const EventSessionLink& sibling : sessions) {
    // An empty href marks the page's own session, as EventSessionLinks sets it; it is written as
    // plain text and flagged as the current page.
    if (sibling.href.empty()) {
      out.Element("<li aria-current=\"page\">", sibling.name, "</li>\n");
    } else {
      out.Element("<li><a href=\"", sibling.href, "\">");
      out.Element("", sibling.name, "</a></li>\n");
    }
  }
  out.Markup("</ul></nav>\n");
}

// The band: the site's title linking to the index, the track and session, the
// game, track, date and session as facts, and the other sessions of its event.
void WriteSessionHeader(HtmlWriter& out, const Session& session, const SessionPageInfo& info) {
  out.Markup("<header class=\"band\">\n");
  out.Element("<p><a href=\"", info.indexHref, "\">");
  out.Element("", info.siteTitle.empty() ? "All events" : info.siteTitle, "</a></p>\n");
  out.Element("<h1>", session.track ? *session.track : "Unknown track", " \xE2\x80\x93 ");
  out.Element("", info.sessionName, "</h1>\n<dl class=\"facts\">\n");
  WriteFact(out, "Game", session.game ? *session.game : UNKNOWN);
  WriteFact(out, "Track", session.track ? *session.track : UNKNOWN);
  WriteFact(out, "Date", DisplayDate(session));
  WriteFact(out, "Session", info.sessionName);
  out.Markup("</dl>\n");
  WriteEventSessions(out, info.eventSessions);
  WriteRecordsSet(out, session, info.hub);
  out.Markup("</header>\n");
}

// Each driver's name linked to his page, and the laps that set a track record.
void WriteDriverLinks(HtmlWriter& out, const Session& session, const SessionHubLinks& hub) {
  // Links are matched to drivers by index alone, so a list of another length is dropped whole
  // rather than linking names to the wrong pages.
  if (hub.driverHrefs.size() != session.results.size()) return;
  out.Markup("<section aria-labelledby=\"drivers\">\n<h2 id=\"drivers\">Drivers</h2>\n<ul class=\"name-list\">\n");
  for (std::size_t i = 0; i < session.results.size(); ++i) {
    const DriverResult& result = session.results[i];
    out.Element("<li><a href=\"", hub.driverHrefs[i], "\">");
    out.Element("", result.name, "</a></li>\n");
  }
  out.Markup("</ul>\n</section>\n");
}

}  // namespace

// Keeps the order of `sessions` and blanks the link of the current one. With three sessions and
// `current` 1, the first and third get their file names and the second an empty href, which
// WriteEventSessions takes as its sign.
std::vector<EventSessionLink> EventSessionLinks(const std::vector<PlannedSession>& sessions,
                                                std::size_t current) {
  std::vector<EventSessionLink> links;
  for (std::size_t k = 0; k < sessions.size(); ++k) {
    links.push_back({sessions[k].name, k == current ? std::string() : sessions[k].fileName});
  }
  return links;
}

void WriteSessionPage(HtmlWriter& out, const Session& session, const SessionPageInfo& info) {
  // Built before anything is written, because the style sheet at the top of the page already
  // depends on the details found. It refers to `session` and `info.decisions`, which both last for
  // the whole call.
  const SessionFacts facts(session, info.decisions);
  WritePageStart(out, PageTitle(session, info), SessionPageCss(facts.details),
                 AccentOf(session.game));
  WriteSessionHeader(out, session, info);
  out.Markup("<main>\n");
  WriteClassification(out, facts);
  WriteStewardsDecisions(out, info.decisions);
  // The starting grid and the charts are for races only; the other sections are called for every
  // kind of session.
  if (session.kind == SessionKind::Race) {
    WriteStartingGrid(out, session);
    WriteRaceCharts(out, session);
  }
  WriteIncidents(out, session, info.decisions);
  // Called without a condition, as WriteSectors itself writes nothing for a session without sector
  // times.
  WriteSectors(out, facts);
  WriteStints(out, facts);
  WriteLapTimes(out, session);
  WriteDriverSections(out, session);
  WriteDriverLinks(out, session, info.hub);
  // Closes the element opened before the classification, so new sections belong above this line.
  out.Markup("</main>\n");
  WritePageEnd(out);
}

}  // namespace pitboard
