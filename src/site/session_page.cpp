#include "site/session_page.h"

#include "site/detail_sections.h"
#include "site/detail_style.h"
#include "site/page_frame.h"
#include "site/page_style.h"
#include "site/session_sections.h"

namespace pitboard {
namespace {

constexpr std::string_view UNKNOWN = "unknown";

// "2006-11-04 21:14" from "2006-11-04T21:14:07"; else the date as the log writes it.
std::string DisplayDate(const Session& session) {
  constexpr std::size_t DATE_LENGTH = 10;
  constexpr std::size_t MINUTES_END = 16;
  if (session.isoDate) {
    const std::string& iso = *session.isoDate;
    if (iso.size() < MINUTES_END) return iso;
    return iso.substr(0, DATE_LENGTH) + " " +
           iso.substr(DATE_LENGTH + 1, MINUTES_END - DATE_LENGTH - 1);
  }
  return session.dateText ? *session.dateText : std::string(UNKNOWN);
}

std::string PageTitle(const Session& session, const SessionPageInfo& info) {
  std::string title = session.track ? *session.track : "Unknown track";
  title.append(" \xE2\x80\x93 ").append(info.sessionName);
  if (!info.siteTitle.empty()) title.append(" \xC2\xB7 ").append(info.siteTitle);
  return title;
}

void WriteFact(HtmlWriter& out, std::string_view term, std::string_view value) {
  out.Element("<div><dt>", term, "</dt>");
  out.Element("<dd>", value, "</dd></div>\n");
}

}  // namespace

std::string KindName(SessionKind kind) {
  switch (kind) {
    case SessionKind::Race:
      return "Race";
    case SessionKind::Qualifying:
      return "Qualifying";
    case SessionKind::Practice:
      return "Practice";
    case SessionKind::Warmup:
      return "Warm-up";
  }
  return "Session";
}

void WriteSessionPage(HtmlWriter& out, const Session& session, const SessionPageInfo& info) {
  WritePageStart(out, PageTitle(session, info), SessionPageCss(session), AccentOf(session.game));
  WriteSessionHeader(out, session, info);
  out.Markup("<main>\n");
  if (session.kind == SessionKind::Race) {
    WriteRaceClassification(out, session);
    WriteStewardsDecisions(out, info.decisions);
    WriteIncidents(out, session, info.decisions);
    WriteStartingGrid(out, session);
    WriteRaceCharts(out, session);
  } else {
    WriteTimedClassification(out, session);
    WriteStewardsDecisions(out, info.decisions);
    WriteIncidents(out, session, info.decisions);
  }
  WriteSectors(out, session);
  WriteStints(out, session);
  WriteLapTimes(out, session);
  out.Markup("</main>\n");
  WritePageEnd(out);
}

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
  out.Markup("</dl>\n</header>\n");
}

void OpenSection(HtmlWriter& out, std::string_view id, std::string_view heading) {
  out.Element("<section aria-labelledby=\"", id, "\">\n");
  out.Element("<h2 id=\"", id, "\">");
  out.Element("", heading, "</h2>\n");
}

void CloseSection(HtmlWriter& out) { out.Markup("</section>\n"); }

void OpenTable(HtmlWriter& out, std::string_view label, std::string_view caption) {
  out.Element("<div class=\"box\" tabindex=\"0\" role=\"region\" aria-label=\"", label, "\">\n");
  out.Element("<table>\n<caption>", caption, "</caption>\n");
}

void CloseTable(HtmlWriter& out) { out.Markup("</tbody>\n</table>\n</div>\n"); }

void WriteHeadings(HtmlWriter& out, std::initializer_list<Heading> headings) {
  WriteHeadings(out, std::vector<Heading>(headings));
}

void WriteHeadings(HtmlWriter& out, const std::vector<Heading>& headings) {
  out.Markup("<thead><tr>");
  for (const Heading& heading : headings) {
    if (heading.number) {
      out.Element("<th scope=\"col\" class=\"num\">", heading.text, "</th>");
    } else if (heading.text == "Driver") {
      out.Element("<th scope=\"col\" class=\"driver\">", heading.text, "</th>");
    } else {
      out.Element("<th scope=\"col\">", heading.text, "</th>");
    }
  }
  out.Markup("</tr></thead>\n<tbody>\n");
}

void WriteCell(HtmlWriter& out, std::string_view text, std::string_view cssClass) {
  if (cssClass.empty()) {
    out.Markup("<td>");
  } else {
    out.Element("<td class=\"", cssClass, "\">");
  }
  out.Element("", text, "</td>");
}

void WriteDriverCell(HtmlWriter& out, const DriverResult& driver, std::string_view band) {
  if (band.empty()) {
    out.Markup("<th scope=\"row\" class=\"driver\">");
  } else {
    out.Element("<th scope=\"row\" class=\"driver kb ", band, "\">");
  }
  out.Element("", driver.name, "</th>");
}

std::string OrEmpty(const std::optional<std::string>& text) { return text ? *text : std::string(); }

}  // namespace pitboard
