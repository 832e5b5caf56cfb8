/*
 * Turns a race session into chart figures, or into a note when it has no lap positions. The
 * session is converted once to a ChartRace, from which the lap chart and the gap chart are
 * computed; each geometry then goes through WriteFigure, which puts the SVG and its pins into one
 * scrolling box. The class charts come last in the same section and start from the session itself.
 */
#include "site/race_chart_section.h"

#include <algorithm>

#include "site/charts/chart_input.h"
#include "site/charts/gap_chart.h"
#include "site/charts/lap_chart.h"
#include "site/charts/svg_writer.h"
#include "site/detail_sections.h"
#include "site/section_parts.h"

namespace pitboard {

bool AnyGap(const ChartRace& race) {
  return std::any_of(race.drivers.begin(), race.drivers.end(), [](const ChartDriver& driver) {
    return std::any_of(driver.gapsMs.begin(), driver.gapsMs.end(),
                       [](const auto& gap) { return gap.has_value(); });
  });
}

namespace {

// Chooses between the two notes only: lap times may be known even where the crossings aren't.
bool AnyLapTime(const Session& race) {
  return std::any_of(race.results.begin(), race.results.end(), [](const DriverResult& driver) {
    return std::any_of(driver.lapTimes.begin(), driver.lapTimes.end(),
                       [](const LapResult& lap) { return lap.ms.has_value(); });
  });
}

}  // namespace

void WriteFigure(HtmlWriter& out, const ChartGeometry& chart, std::string_view id,
                 std::string_view caption) {
  out.Markup("<figure>\n");
  out.Element("<figcaption>", caption, "</figcaption>\n");
  out.Element("<div class=\"box\" tabindex=\"0\" role=\"region\" aria-label=\"", chart.title,
              ", scrolls sideways\">\n<div class=\"pins\">\n");
  WriteChartSvg(out, chart, id);
  WriteChartPins(out, chart);
  out.Markup("</div>\n</div>\n</figure>\n");
}

void WriteRaceCharts(HtmlWriter& out, const Session& race) {
  OpenSection(out, "charts", "Lap chart and gap chart");
  if (!HasLapPositions(race)) {
    out.Markup(AnyLapTime(race)
                   ? "<p class=\"note\">The log doesn't tell when the drivers crossed the line at "
                     "the end of their laps, so there is no lap chart and no gap chart.</p>\n"
                   : "<p class=\"note\">The log gives no lap times for this race, so there is "
                     "no lap chart and no gap chart.</p>\n");
    // The section is already open here, so the early return has to close it too.
    CloseSection(out);
    return;
  }
  const ChartRace chartRace = ChartRaceOf(race);
  WriteFigure(out, ComputeLapChart(chartRace), "lap-chart",
              HasGrid(chartRace) ? "Lap chart: position at the end of each lap, from the grid; "
                                   "\xC3\x97 marks a retirement"
                                 : "Lap chart: position at the end of each lap; \xC3\x97 marks a "
                                   "retirement");
  // Lap positions don't imply gaps; without a single gap the chart is left out and no note
  // replaces it.
  if (AnyGap(chartRace)) {
    WriteFigure(out, ComputeGapChart(chartRace), "gap-chart",
                "Gap chart: gap to the leader at the end of each lap");
  }
  WriteClassCharts(out, race);
  CloseSection(out);
}

}  // namespace pitboard
