// The race page's charts of each class on its own: its cars placed among
// themselves, their gaps to the class's leader. Each class's pair is folded
// under its name, so the page opens on the whole field's charts and a reader
// unfolds the class he races in; no script needed.
#include <string>

#include "site/class_groups.h"
#include "site/classification_extras.h"
#include "site/detail_sections.h"
#include "site/charts/gap_chart.h"
#include "site/charts/lap_chart.h"
#include "site/charts/chart_input.h"
#include "site/race_chart_section.h"
#include "site/section_parts.h"

namespace pitboard {

void WriteClassCharts(HtmlWriter& out, const Session& race) {
  const ClassGroups groups(race);
  if (!groups.Grouped()) return;
  const std::string word = groups.ByCategory() ? "category" : "class";
  for (std::size_t group = 0; group < groups.Names().size(); ++group) {
    const GroupSession own = SessionOfGroup(race, groups, group);
    if (!HasLapPositions(own.session)) continue;
    const std::string name = groups.Names()[group];
    const std::string id = "class-" + std::to_string(group + 1);
    out.Markup("<details>\n<summary>");
    WriteBadge(out, groups, group);
    out.Element(" ", word, ": lap chart and gap chart</summary>\n");
    const ChartRace chartRace = ChartRaceOf(own.session);
    ChartGeometry lapChart = ComputeLapChart(chartRace);
    lapChart.title = "Lap chart of " + word + " " + name;
    WriteFigure(out, lapChart, id + "-lap-chart",
                "Lap chart of " + word + " " + name + ": place in the " + word +
                    " at the end of each lap" + (HasGrid(chartRace) ? ", from its grid" : ""));
    if (AnyGap(chartRace)) {
      ChartGeometry gapChart = ComputeGapChart(chartRace);
      gapChart.title = "Gap chart of " + word + " " + name;
      WriteFigure(
          out, gapChart, id + "-gap-chart",
          "Gap chart of " + word + " " + name + ": gap to its leader at the end of each lap");
    }
    out.Markup("</details>\n");
  }
}

}  // namespace pitboard
