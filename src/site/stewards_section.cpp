#include "site/stewards_section.h"

#include "site/section_parts.h"

namespace pitboard {

void WriteStewardsDecisions(HtmlWriter& out, const std::vector<StewardsDecision>& decisions) {
  if (decisions.empty()) return;
  OpenSection(out, "stewards", "Stewards\xE2\x80\x99 decisions");
  OpenTable(out, "Stewards' decisions, scrolls sideways",
            "Penalties, applied to the classification above");
  WriteHeadings(out,
                {{"Driver"}, {"Decision"}, {"Reason"}, {"Pos before", true}, {"Pos after", true}});
  for (const StewardsDecision& decision : decisions) {
    out.Element("<tr><th scope=\"row\" class=\"driver\">", decision.driver, "</th>");
    WriteCell(out, decision.decision);
    WriteCell(out, decision.reason);
    WriteCell(out, std::to_string(decision.positionBefore), "num");
    WriteCell(out, std::to_string(decision.positionAfter), "num");
    out.Markup("</tr>\n");
  }
  CloseTable(out);
  CloseSection(out);
}

}  // namespace pitboard
