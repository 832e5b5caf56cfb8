/*
 * Turns a list of decisions into an HTML section, or into nothing when the list is empty. A look
 * over the whole list picks one of two layouts: plain rows handed to WriteResultsTable when no
 * decision names an incident, or a table written cell by cell, with a linked sixth column, when at
 * least one does. Both layouts spell out the same label, caption and first five columns, so a
 * change to these has to be made in both.
 */
#include "site/stewards_section.h"

#include <algorithm>

#include "site/section_parts.h"

namespace pitboard {
namespace {

// One decision with an incident is enough to give the whole table the extra column.
bool NamesIncidents(const std::vector<StewardsDecision>& decisions) {
  return std::any_of(decisions.begin(), decisions.end(), [](const StewardsDecision& decision) {
    return decision.incident.has_value();
  });
}

// "No. 3", linked to the incident's row in the incidents table.
void WriteIncidentLink(HtmlWriter& out, const std::optional<int>& incident) {
  // The empty cell keeps the row at six cells, one under each heading.
  if (!incident) return WriteCell(out, "", "num");
  const std::string number = std::to_string(*incident);
  // Incident 3 links to #incident-3 on the same page, so the incidents table has to give its rows
  // ids of this form.
  out.Element("<td class=\"num\"><a href=\"#incident-", number, "\">");
  out.Element("No. ", number, "</a></td>");
}

// The decisions with a column of the incidents they answer, linked.
void WriteDecisionsWithIncidents(HtmlWriter& out, const std::vector<StewardsDecision>& decisions) {
  OpenTable(out, "Stewards' decisions, scrolls sideways",
            "Penalties, applied to the classification above");
  WriteHeadings(out, {{DRIVER_HEADING},
                      {"Decision"},
                      {"Reason"},
                      {"Pos before", true},
                      {"Pos after", true},
                      {"Incident", true}});
  for (const StewardsDecision& decision : decisions) {
    out.Element("<tr><th scope=\"row\" class=\"driver\">", decision.driver, "</th>");
    WriteCell(out, decision.decision);
    WriteCell(out, decision.reason);
    WriteCell(out, std::to_string(decision.positionBefore), "num");
    WriteCell(out, std::to_string(decision.positionAfter), "num");
    WriteIncidentLink(out, decision.incident);
    out.Markup("</tr>\n");
  }
  CloseTable(out);
}

}  // namespace

void WriteStewardsDecisions(HtmlWriter& out, const std::vector<StewardsDecision>& decisions) {
  if (decisions.empty()) return;
  OpenSection(out, "stewards", "Stewards\xE2\x80\x99 decisions");
  if (NamesIncidents(decisions)) {
    WriteDecisionsWithIncidents(out, decisions);
    return CloseSection(out);
  }
  std::vector<TableRow> rows;
  for (const StewardsDecision& decision : decisions) {
    rows.push_back({{decision.driver, ""},
                    {decision.decision, ""},
                    {decision.reason, ""},
                    {std::to_string(decision.positionBefore), ""},
                    {std::to_string(decision.positionAfter), ""}});
  }
  WriteResultsTable(
      out, "Stewards' decisions, scrolls sideways",
      "Penalties, applied to the classification above",
      {{DRIVER_HEADING}, {"Decision"}, {"Reason"}, {"Pos before", true}, {"Pos after", true}},
      rows);
  CloseSection(out);
}

}  // namespace pitboard
