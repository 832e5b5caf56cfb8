#include "site/stewards_section.h"

#include "site/section_parts.h"

namespace pitboard {

void WriteStewardsDecisions(HtmlWriter& out, const std::vector<StewardsDecision>& decisions) {
  if (decisions.empty()) return;
  OpenSection(out, "stewards", "Stewards\xE2\x80\x99 decisions");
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
