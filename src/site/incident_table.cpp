// The stewards' tables of a session: the incidents the game reported and the
// penalties it gave.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "display/time_text.h"
#include "site/class_groups.h"
#include "site/detail_sections.h"
#include "site/incident_summary.h"
#include "site/section_parts.h"

namespace pitboard {
namespace {

constexpr int HUNDREDTHS = 100;
// Hundredths of a strength from this on no longer fit int64; no game's is near.
constexpr double LARGEST_STRENGTH = 1e15;

// "92.09", "736", "0.5": to hundredths, without trailing zeros; games write
// strengths from fractions of one up to thousands. One no game can give
// (1e17, or not a number at all) is written as none.
std::string StrengthText(double strength) {
  // Written as a negated "less than" because every comparison with NaN is false: NaN ends up here
  // too, as do both infinities. It has to come before llround, whose result is unspecified for
  // values that don't fit.
  if (!(std::fabs(strength) < LARGEST_STRENGTH)) return std::string();
  // Whole hundredths from here on, so the digits come from integer division: 92.09 becomes 9209,
  // then "92", "0" and "9".
  const int64_t hundredths = std::llround(strength * HUNDREDTHS);
  const int64_t magnitude = hundredths < 0 ? -hundredths : hundredths;
  // Kept apart from the digits, as the whole part of -0.5 is 0 and carries no sign.
  std::string text = hundredths < 0 ? "-" : "";
  text += std::to_string(magnitude / HUNDREDTHS);
  const int64_t fraction = magnitude % HUNDREDTHS;
  if (fraction != 0) {
    text.push_back('.');
    // The tens digit is written even when it is 0, so that 0.05 doesn't read as 0.5. The last
    // digit goes when it is 0: a fraction of 50 gives ".5".
    text.push_back(static_cast<char>('0' + fraction / 10));
    if (fraction % 10 != 0) text.push_back(static_cast<char>('0' + fraction % 10));
  }
  return text;
}

// The band of the result named `name`, where the cars race in classes.
std::string_view BandOfName(const Session& session, const ClassGroups& groups,
                            const std::string& name) {
  // The first result of that name decides. A car without a result gets an empty band, which
  // WriteCarCell writes as a plain cell.
  for (const DriverResult& driver : session.results) {
    if (driver.name == name) return groups.BandOf(driver);
  }
  return "";
}

// The band becomes a second class beside "kb". Both it and the name go through Element, so they
// are escaped.
void WriteCarCell(HtmlWriter& out, std::string_view band, const std::string& name) {
  if (band.empty()) {
    out.Markup("<td>");
  } else {
    out.Element("<td class=\"kb ", band, "\">");
  }
  out.Element("", name, "</td>");
}

// One decision that names an incident is enough to give the whole list a decision column.
bool AnswersAny(const std::vector<StewardsDecision>& decisions) {
  for (const StewardsDecision& decision : decisions) {
    if (decision.incident) return true;
  }
  return false;
}

// The decisions that answer incident `number`, "+5 s: Avoidable contact" each.
void WriteDecisionCell(HtmlWriter& out, const std::vector<StewardsDecision>& decisions,
                       int number) {
  // The cell is written even when no decision matches, so the row keeps as many cells as there are
  // headings.
  out.Markup("<td>");
  bool first = true;
  for (const StewardsDecision& decision : decisions) {
    // Skips decisions on other incidents and those that name none.
    if (decision.incident != number) continue;
    // The break goes before each decision but the first, so the cell doesn't end in an empty line.
    if (!first) out.Markup("<br>");
    first = false;
    // The link needs an element with the id "stewards" on the same page.
    out.Element("<a href=\"#stewards\">", decision.driver, "</a>: ");
    out.Text(decision.decision);
    if (!decision.reason.empty()) out.Element(" (", decision.reason, ")");
  }
  out.Markup("</td>");
}

// The columns of the full list that some incident fills.
struct IncidentColumns {
  bool time = false;
  bool lap = false;
  bool strength = false;
  bool points = false;
  bool reports = false;
  bool answered = false;
};

// Looks through every incident before anything is written, because the headings come first and all
// rows must have the same columns. The result is shared by the headings, the rows and the notes
// below the table.
IncidentColumns ColumnsOf(const Session& session, const std::vector<StewardsDecision>& decisions) {
  IncidentColumns columns;
  for (const Incident& incident : session.incidents) {
    columns.time = columns.time || incident.timeMs.has_value();
    columns.lap = columns.lap || incident.lap.has_value();
    columns.strength = columns.strength || incident.strength.has_value();
    columns.points = columns.points || incident.points.has_value();
    // A single report is the plain case, so the column appears only once some incident gathers two
    // or more.
    columns.reports = columns.reports || incident.reports > 1;
  }
  columns.answered = AnswersAny(decisions);
  return columns;
}

// "Off track"; a kind the reader doesn't know keeps the game's number: "Other (7)".
std::string KindText(const Incident& incident) {
  std::string text(IncidentKindName(incident.kind));
  if (incident.kind == IncidentKind::Other && incident.kindCode) {
    text.append(" (").append(std::to_string(*incident.kindCode)).append(")");
  }
  return text;
}

// Writes the cells in the order of IncidentHeadings and under the same flags; a change to one has
// to be made in the other, or cells slip under the wrong heading. The row's id, "incident-3" for
// the third, lets links lead to it.
void WriteIncidentRow(HtmlWriter& out, const Session& session, const ClassGroups& groups,
                      const Incident& incident, int number, const IncidentColumns& columns,
                      const std::vector<StewardsDecision>& decisions) {
  out.Markup("<tr id=\"incident-");
  out.Number(number);
  out.Markup("\"><th scope=\"row\" class=\"num\">");
  out.Number(number);
  out.Markup("</th>");
  if (columns.time) {
    // The column exists because some incident has a time. One without still gets its cell, empty,
    // to keep the later cells in place.
    WriteCell(out, incident.timeMs ? FormatRaceTime(*incident.timeMs) : std::string(), "num");
  }
  if (columns.lap) WriteCell(out, incident.lap ? std::to_string(*incident.lap) : "", "num");
  WriteCarCell(out, BandOfName(session, groups, incident.driver), incident.driver);
  WriteCell(out, KindText(incident));
  // The "With" column holds the other car when there is one, else the object that was hit, else
  // nothing.
  if (incident.other) {
    WriteCarCell(out, BandOfName(session, groups, *incident.other), *incident.other);
  } else {
    WriteCell(out, OrEmpty(incident.object));
  }
  if (columns.strength) {
    WriteCell(out, incident.strength ? StrengthText(*incident.strength) : std::string(), "num");
  }
  if (columns.points) {
    WriteCell(out, incident.points ? std::to_string(*incident.points) : std::string(), "num");
  }
  if (columns.reports) WriteCell(out, std::to_string(incident.reports), "num");
  if (columns.answered) WriteDecisionCell(out, decisions, number);
  out.Markup("</tr>\n");
}

// Car, kind and "With" are in every list; the others depend on the flags. The order is the one
// WriteIncidentRow follows.
std::vector<Heading> IncidentHeadings(const IncidentColumns& columns) {
  std::vector<Heading> headings = {{"No.", true}};
  if (columns.time) headings.push_back({"Time", true});
  if (columns.lap) headings.push_back({"Lap", true});
  headings.insert(headings.end(), {{"Car"}, {"Kind"}, {"With"}});
  if (columns.strength) headings.push_back({"Strength", true});
  if (columns.points) headings.push_back({"Points", true});
  if (columns.reports) headings.push_back({"Reports", true});
  if (columns.answered) headings.push_back({"Stewards\xE2\x80\x99 decision"});
  return headings;
}

// The list of every incident, folded: the summary is what most readers want.
void WriteIncidentList(HtmlWriter& out, const Session& session,
                       const std::vector<StewardsDecision>& decisions) {
  // Made once here and handed to each row, as it is built from the whole session.
  const ClassGroups groups(session);
  const IncidentColumns columns = ColumnsOf(session, decisions);
  out.Markup("<details>\n<summary>Every incident (");
  out.Number(static_cast<int64_t>(session.incidents.size()));
  out.Markup(")</summary>\n");
  OpenTable(out, "Incidents, scrolls sideways", "Incidents the game reported");
  WriteHeadings(out, IncidentHeadings(columns));
  for (std::size_t i = 0; i < session.incidents.size(); ++i) {
    // Numbers start at 1 and follow the session's own order. Decisions refer to incidents by this
    // number, so sorting or leaving out rows here must not renumber them.
    WriteIncidentRow(out, session, groups, session.incidents[i], static_cast<int>(i + 1), columns,
                     decisions);
  }
  CloseTable(out);
  out.Markup("<p class=\"note\">");
  // Each note explains a column, so it is written only when that column is shown.
  if (columns.time) {
    out.Markup(
        "The game reports a contact many times: reports of the same cars within two seconds are "
        "one incident. Time: from the start of the session. ");
  }
  if (columns.strength) {
    out.Markup("Strength: the strongest report, in the game's own units. ");
  }
  // Closes both the note and the folded block, so it has to be written whatever columns there are.
  out.Markup("A league's penalty names an incident by its number.</p>\n</details>\n");
}

void WriteGamePenalties(HtmlWriter& out, const Session& session) {
  // One penalty with a time is enough for the column; the rows of the others then get an empty
  // cell.
  const bool timed = std::any_of(session.penalties.begin(), session.penalties.end(),
                                 [](const SessionPenalty& penalty) { return penalty.timeMs; });
  OpenTable(out, "Penalties the game gave, scrolls sideways", "Penalties the game gave");
  if (timed) {
    WriteHeadings(out, {{"Driver"}, {"Time", true}, {"Penalty"}});
  } else {
    WriteHeadings(out, {{"Driver"}, {"Penalty"}});
  }
  for (const SessionPenalty& penalty : session.penalties) {
    out.Element("<tr><th scope=\"row\" class=\"driver\">", penalty.driver, "</th>");
    if (timed) {
      WriteCell(out, penalty.timeMs ? FormatRaceTime(*penalty.timeMs) : std::string(), "num");
    }
    WriteCell(out, penalty.text);
    out.Markup("</tr>\n");
  }
  CloseTable(out);
}

}  // namespace

void WriteIncidents(HtmlWriter& out, const Session& session,
                    const std::vector<StewardsDecision>& decisions) {
  // Without incidents or penalties there is no section at all, not even an empty heading, whatever
  // `decisions` holds.
  if (session.incidents.empty() && session.penalties.empty()) return;
  OpenSection(out, "incidents", "Incidents");
  // Either half can be missing: a session with penalties alone gets the section with only their
  // table.
  if (!session.incidents.empty()) {
    WriteIncidentSummary(out, session);
    WriteIncidentList(out, session, decisions);
  }
  if (!session.penalties.empty()) WriteGamePenalties(out, session);
  CloseSection(out);
}

}  // namespace pitboard
