// The stewards' tables of a session: the incidents the game reported and the
// penalties it gave.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "site/class_groups.h"
#include "site/detail_sections.h"
#include "site/section_parts.h"
#include "display/time_text.h"

namespace pitboard {
namespace {

constexpr int HUNDREDTHS = 100;

// "92.09", "736", "0.5": to hundredths, without trailing zeros; games write
// strengths from fractions of one up to thousands.
std::string StrengthText(double strength) {
  const int64_t hundredths = std::llround(strength * HUNDREDTHS);
  const int64_t magnitude = hundredths < 0 ? -hundredths : hundredths;
  std::string text = hundredths < 0 ? "-" : "";
  text += std::to_string(magnitude / HUNDREDTHS);
  const int64_t fraction = magnitude % HUNDREDTHS;
  if (fraction != 0) {
    text.push_back('.');
    text.push_back(static_cast<char>('0' + fraction / 10));
    if (fraction % 10 != 0) text.push_back(static_cast<char>('0' + fraction % 10));
  }
  return text;
}

// The band of the result named `name`, where the cars race in classes.
std::string_view BandOfName(const Session& session, const ClassGroups& groups,
                            const std::string& name) {
  for (const DriverResult& driver : session.results) {
    if (driver.name == name) return groups.BandOf(driver);
  }
  return "";
}

void WriteCarCell(HtmlWriter& out, std::string_view band, const std::string& name) {
  if (band.empty()) {
    out.Markup("<td>");
  } else {
    out.Element("<td class=\"kb ", band, "\">");
  }
  out.Element("", name, "</td>");
}

bool AnswersAny(const std::vector<StewardsDecision>& decisions) {
  for (const StewardsDecision& decision : decisions) {
    if (decision.incident) return true;
  }
  return false;
}

// The decisions that answer incident `number`, "+5 s: Avoidable contact" each.
void WriteDecisionCell(HtmlWriter& out, const std::vector<StewardsDecision>& decisions,
                       int number) {
  out.Markup("<td>");
  bool first = true;
  for (const StewardsDecision& decision : decisions) {
    if (decision.incident != number) continue;
    if (!first) out.Markup("<br>");
    first = false;
    out.Element("<a href=\"#stewards\">", decision.driver, "</a>: ");
    out.Text(decision.decision);
    if (!decision.reason.empty()) out.Element(" (", decision.reason, ")");
  }
  out.Markup("</td>");
}

void WriteIncidentRow(HtmlWriter& out, const Session& session, const ClassGroups& groups,
                      const Incident& incident, int number, bool answered,
                      const std::vector<StewardsDecision>& decisions) {
  out.Markup("<tr id=\"incident-");
  out.Number(number);
  out.Markup("\"><th scope=\"row\" class=\"num\">");
  out.Number(number);
  out.Markup("</th>");
  WriteCell(out, incident.timeMs ? FormatRaceTime(*incident.timeMs) : std::string(), "num");
  WriteCell(out, incident.lap ? std::to_string(*incident.lap) : std::string(), "num");
  WriteCarCell(out, BandOfName(session, groups, incident.driver), incident.driver);
  if (incident.other) {
    WriteCarCell(out, BandOfName(session, groups, *incident.other), *incident.other);
  } else {
    WriteCell(out, "wall or object", "missing");
  }
  WriteCell(out, incident.strength ? StrengthText(*incident.strength) : std::string(), "num");
  WriteCell(out, std::to_string(incident.reports), "num");
  if (answered) WriteDecisionCell(out, decisions, number);
  out.Markup("</tr>\n");
}

void WriteGamePenalties(HtmlWriter& out, const Session& session) {
  OpenTable(out, "Penalties the game gave, scrolls sideways", "Penalties the game gave");
  WriteHeadings(out, {{"Driver"}, {"Time", true}, {"Penalty"}});
  for (const SessionPenalty& penalty : session.penalties) {
    out.Element("<tr><th scope=\"row\" class=\"driver\">", penalty.driver, "</th>");
    WriteCell(out, penalty.timeMs ? FormatRaceTime(*penalty.timeMs) : std::string(), "num");
    WriteCell(out, penalty.text);
    out.Markup("</tr>\n");
  }
  CloseTable(out);
}

}  // namespace

void WriteIncidents(HtmlWriter& out, const Session& session,
                    const std::vector<StewardsDecision>& decisions) {
  if (session.incidents.empty() && session.penalties.empty()) return;
  OpenSection(out, "incidents", "Incidents");
  if (!session.incidents.empty()) {
    const ClassGroups groups(session);
    const bool answered = AnswersAny(decisions);
    OpenTable(out, "Incidents, scrolls sideways", "Contacts the game reported");
    std::vector<Heading> headings = {{"No.", true}, {"Time", true},     {"Lap", true},    {"Car"},
                                     {"With"},      {"Strength", true}, {"Reports", true}};
    if (answered) headings.push_back({"Stewards\xE2\x80\x99 decision"});
    WriteHeadings(out, headings);
    for (std::size_t i = 0; i < session.incidents.size(); ++i) {
      WriteIncidentRow(out, session, groups, session.incidents[i], static_cast<int>(i + 1),
                       answered, decisions);
    }
    CloseTable(out);
    out.Markup(
        "<p class=\"note\">The game reports a contact many times: reports of the same cars "
        "within two seconds are one incident. Time: from the start of the session. Strength: the "
        "strongest report, in the game's own units. A league's penalty names an incident by its "
        "number.</p>\n");
  }
  if (!session.penalties.empty()) WriteGamePenalties(out, session);
  CloseSection(out);
}

}  // namespace pitboard
