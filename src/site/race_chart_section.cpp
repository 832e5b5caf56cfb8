// The race page's pictures: the lap chart and the gap chart.
#include <algorithm>

#include "site/detail_sections.h"
#include "site/gap_chart.h"
#include "site/lap_chart.h"
#include "site/race_charts.h"
#include "site/session_sections.h"
#include "site/svg_writer.h"

namespace pitboard {

bool AnyGap(const ChartRace& race) {
  return std::any_of(race.drivers.begin(), race.drivers.end(), [](const ChartDriver& driver) {
    return std::any_of(driver.gapsMs.begin(), driver.gapsMs.end(),
                       [](const auto& gap) { return gap.has_value(); });
  });
}

void WriteFigure(HtmlWriter& out, const ChartGeometry& chart, std::string_view id,
                 std::string_view caption) {
  out.Markup("<figure>\n");
  out.Element("<figcaption>", caption, "</figcaption>\n");
  out.Element("<div class=\"box\" tabindex=\"0\" role=\"region\" aria-label=\"", chart.title,
              ", scrolls sideways\">\n");
  WriteChartSvg(out, chart, id);
  out.Markup("</div>\n</figure>\n");
}

void WriteRaceCharts(HtmlWriter& out, const Session& race) {
  OpenSection(out, "charts", "Lap chart and gap chart");
  if (!HasLapPositions(race)) {
    out.Markup(
        "<p class=\"note\">The log gives no lap times for this race, so there is no lap chart "
        "and no gap chart.</p>\n");
    CloseSection(out);
    return;
  }
  const ChartRace chartRace = ChartRaceOf(race);
  WriteFigure(out, ComputeLapChart(chartRace), "lap-chart",
              "Lap chart: position at the end of each lap, from the grid; \xC3\x97 marks a "
              "retirement");
  if (AnyGap(chartRace)) {
    WriteFigure(out, ComputeGapChart(chartRace), "gap-chart",
                "Gap chart: gap to the leader at the end of each lap");
  }
  WriteClassCharts(out, race);
  CloseSection(out);
}

}  // namespace pitboard
